#pragma once

#include <array>

#include "Quib/Forms/BaseForm.h"
#include "cl/Quib/GameEditor/RefreshTimer.h"

class CButton;
class CCheckBox;
class CCvarCheckBox;

/// Switches the engine's debug drawing of entities on and off and chooses by type which entities it covers, through
/// the variables "game_debugentities" and "game_debugentitiesfilter". Every type of the enumeration "TEntityType" owns
/// the bits of its number in the filter and has a check box, made when a refresh first sees it.
class CEntDebugPanel : public CBaseForm {
    OBJ_WITH_PROPS_DECL(CEntDebugPanel);

    static constexpr int kMaxTypes = 32;

    /// The tags of the three buttons.
    enum FilterButton : int32_t { kSelectAll = 0, kDeselectAll = 1, kToggleAll = 2 };

    int InitInstance() override;
    void Update() override;

    void RefreshFilterChecks();
    void OnFilterCheckChanged(CCheckBox* box);
    int OnFilterButton(CBaseControl* sender);

    std::array<WeakRef<CCheckBox>, kMaxTypes> type_checks;
    WeakRef<CCvarCheckBox> chb_show;
    WeakRef<CButton> bt_select_all;
    WeakRef<CButton> bt_deselect_all;
    WeakRef<CButton> bt_toggle_all;

private:
    RefreshTimer m_Refresh;
    bool m_bRefreshing = false;
};

/// The same panel opened on its own by the console command "fltent": closing it destroys it and leaves the toolkit.
class CEntDebugPanelEx : public CEntDebugPanel {
    OBJ_WITH_PROPS_DECL(CEntDebugPanelEx);

    int InitInstance() override;
    int Close() override;
};
