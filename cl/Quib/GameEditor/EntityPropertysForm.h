#pragma once

#include "Quib/Forms/BaseForm.h"
#include "engine/IGameWorld.h"

class CAdvEdit;
class CButton;
class CComboBox;
class CDialogResultEvent;
class CEdit;
class CImageButton;

/// A dialog for the entity that the world has selected: its name, a free text that the world keeps for it, its
/// model, its animation and its effect. The console command "propent" makes a new one each time; closing it destroys
/// it. While it lives the toolkit has the mouse and the keys.
class CEntityPropertysForm : public CBaseForm {
    OBJ_WITH_PROPS_DECL(CEntityPropertysForm);

    static constexpr const char* kFormFile = "scripts/gui/EntityPropertysForm.cff";

    int InitInstance() override;

    /// Fills the form for the world's selected entity and shows it; without one the form closes.
    void SetEntity();
    void FillAnimations();
    void FillEffects();

    void OnBrowseModel();
    void OnModelFileChosen(CObjWithProps* sender, CDialogResultEvent* event);
    void OnOk();
    void OnAnimationSelected();
    void OnTestEffect();
    void OnStopEffect();

    WeakRef<CBaseControl> base_control;
    WeakRef<CButton> bt_ok;
    WeakRef<CButton> bt_cancel;
    WeakRef<CImageButton> bt_browse;
    WeakRef<CAdvEdit> ed_text;
    WeakRef<CEdit> ed_name;
    WeakRef<CComboBox> cb_animation;
    WeakRef<CComboBox> cb_effect;
    WeakRef<CButton> bt_test_effect;
    WeakRef<CButton> bt_stop_effect;

protected:
    void OnDestroy() override;

private:
    bool BindControls();
    /// Fills a list from one of the world's name lists and selects the current name, or else the first.
    using NameList = int32_t (IGameWorld::*)(WorldEntity*, const char***, const char**);
    void FillList(CComboBox* list, NameList names);
};
