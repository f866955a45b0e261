#pragma once

#include "Quib/Controls/PopUpMenu.h"

class CBaseForm;

/// The menu bar along the top of a form. A click on an item drops its sub-menu down and opens the bar; while the bar is
/// open, the drop-down follows the mouse from item to item.
class CMenu : public CPopUpMenu {
    OBJ_WITH_PROPS_DECL(CMenu);

    CMenu();

    CMenuItem* AddItem(const char* itemCaption, TEventCode code,
                       TImageListImageID image = TImageListImageID::invalid) override;
    /// Minimizes the bar while it has no visible item.
    void UpdateVisibility();
    void ToggleDropDown();
    /// The parent, when that is a form.
    CBaseForm* GetForm() const;

    void SelectItem(CMenuItem* item) override;
    int DispatchItemClick(CMouseEvent* event) override;
    int OnItemMouseEnter(CBaseEvent* event) override;
    int OnItemMouseLeave(CBaseEvent* event) override;
    void Close() override;
    void UpdateLayout() override;

private:
    bool m_isOpen = false;
};
