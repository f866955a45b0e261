/*
 * Runs the dialog that edits the world's selected entity. InitInstance loads the layout, binds the
 * controls by name and connects their handlers; SetEntity then fills the fields and both lists
 * from the world. The entity is not kept here: each handler asks the world again for its
 * selection. Model and animation take effect as soon as they are chosen, while name, free text and
 * effect are written only by OnOk. A console variable is switched on while the form is in use and
 * off when it is destroyed.
 */
#include "cl/Quib/GameEditor/EntityPropertysForm.h"

#include <span>
#include <string_view>

#include "Quib/Controls/AdvEdit.h"
#include "Quib/Controls/Button.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/Controls/ComboBoxPopUpWindow.h"
#include "Quib/PropSystem/Registration.h"
#include "cl/Quib/GameEditor/BindControl.h"
#include "cl/Quib/GameEditor/EditorFileDialog.h"
#include "cl/Quib/GameEditor/GameWorld.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "engine/IEngineAllocator.h"
#include "engine/IEngineCvars.h"

OBJ_WITH_PROPS_CPP_DECL(CEntityPropertysForm);

namespace {

constexpr const char kEditorSwitch[] = "cl_show_ui_editor";
constexpr const char kUnnamed[] = "UNNAMED";

// The pointer belongs to the control's own text, so it is good only until that text changes or the
// control goes.
const char* TextOf(const CBaseControl* control) {
    return control ? control->text.text.c_str() : "";
}

}  // namespace

void CEntityPropertysForm::Register() {
    REGISTER_TOOL_CLASS(CEntityPropertysForm, CBaseForm, ECIF_GUI_DEFAULT);
}

int CEntityPropertysForm::InitInstance() {
    // A non-zero result means failure and is passed on. The form file has to be read before
    // BindControls, which looks for the controls that it creates.
    if (const int result = CBaseForm::InitInstance()) return result;
    if (const int result = ReadControlState(kFormFile)) return result;
    // A window of the developer's tools, which keeps its clicks in design mode.
    abilities.Set(Ability::system_control);
    // Without a world the caption and every handler would have nothing to ask, so the form is not made.
    IGameWorld* world = CurrentWorld();
    if (!world || !BindControls()) return -1;

    // BindControls has succeeded by now, so the controls are used from here on without null
    // checks.
    bt_browse->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CEntityPropertysForm::OnBrowseModel, this);
    bt_cancel->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CEntityPropertysForm::OnCloseButton, this);
    bt_ok->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CEntityPropertysForm::OnOk, this);
    cb_animation->RegisterExternalHandler(EV_THIS_CONTROL_ITEM_SELECTED, &CEntityPropertysForm::OnAnimationSelected,
                                          this);
    bt_test_effect->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CEntityPropertysForm::OnTestEffect, this);
    bt_stop_effect->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CEntityPropertysForm::OnStopEffect, this);

    if (const char* title = world->GetSelectedEntityCaption()) caption.text = title;
    for (CComboBox* list : {cb_animation.Get(), cb_effect.Get()}) {
        list->combo_box_flags.Set(ComboBoxFlag::drop_down | ComboBoxFlag::alpha_sort);
    }
    return 0;
}

bool CEntityPropertysForm::BindControls() {
    // The chain stops at the first control that is not found and leaves the later references null;
    // InitInstance then fails as a whole.
    return (base_control = BindControl<CBaseControl>(*this, "BaseControl1")) &&
           (bt_ok = BindControl<CButton>(*this, "OkButton")) &&
           (bt_cancel = BindControl<CButton>(*this, "CancelButton")) &&
           (bt_browse = BindControl<CImageButton>(*this, "BrowseButton")) &&
           (ed_text = BindControl<CAdvEdit>(*this, "TextAdvEdit")) && (ed_name = BindControl<CEdit>(*this, "Name")) &&
           (cb_animation = BindControl<CComboBox>(*this, "CBAnim")) &&
           (cb_effect = BindControl<CComboBox>(*this, "CBEffect")) &&
           (bt_test_effect = BindControl<CButton>(*this, "TestEffectBtn")) &&
           (bt_stop_effect = BindControl<CButton>(*this, "StopEffectBtn"));
}

void CEntityPropertysForm::OnDestroy() {
    // Undoes the switch that SetEntity turns on, whichever way the form comes to its end.
    if (gm->pCvars->GetInt(kEditorSwitch) != 0) gm->pCvars->SetInt(kEditorSwitch, 0);
    CBaseForm::OnDestroy();
}

void CEntityPropertysForm::SetEntity() {
    IGameWorld* world = CurrentWorld();
    if (!world || !world->HasSelectedEntity()) {
        OnCloseButton();
        return;
    }
    if (gm->pCvars->GetInt(kEditorSwitch) == 0) gm->pCvars->SetInt(kEditorSwitch, 1);
    Show(true);
    if (ed_text) ed_text->SetFocus(true);

    WorldEntity* entity = world->GetSelectedEntity();
    // Without a name, the form file's text stays, so that "OK" leaves an unnamed entity as it is.
    const std::string_view name = WorldText(world->GetEntityName(entity));
    // The placeholder name counts as no name, so it is not shown as if someone had given it to the
    // entity.
    if (!name.empty() && name != kUnnamed && ed_name) ed_name->text.text = name;
    if (const char* freeText = world->GetSelectedEntityText(); freeText && ed_text) ed_text->text.text = freeText;
    FillAnimations();
    FillEffects();
}

void CEntityPropertysForm::FillAnimations() {
    FillList(cb_animation, &IGameWorld::GetEntityAnimations);
}

void CEntityPropertysForm::FillEffects() {
    FillList(cb_effect, &IGameWorld::GetEntityEffects);
}

void CEntityPropertysForm::FillList(CComboBox* list, NameList nameList) {
    IGameWorld* world = CurrentWorld();
    if (!world || !list) return;
    const char** names = nullptr;
    const char* current = nullptr;
    // The world hands over an array of names, which this method must free, and the current name,
    // which may be null.
    const int32_t count = (world->*nameList)(world->GetSelectedEntity(), &names, &current);
    list->ClearItems();
    // A null array or a count of zero or less becomes an empty span: the list is then just cleared
    // and nothing is selected.
    const std::span<const char*> listed(names, names && count > 0 ? static_cast<size_t>(count) : 0);
    CBaseControl* chosen = nullptr;
    for (const char* name : listed) {
        CBaseControl* item = list->AddItem(name);
        // With "idle" and "walk" listed, a current name of "walk" picks the second item and a null
        // one picks "idle", the first in the world's order whatever the list's sorting. A current
        // name that is not listed selects nothing.
        const bool isCurrent = current ? std::string_view(WorldText(name)) == current : chosen == nullptr;
        if (item && !chosen && isCurrent) chosen = item;
    }
    // Selecting tells the list's handler, so that the entity plays its current animation once more.
    if (chosen) list->SelectItem(chosen);
    // Freed last, because the loop reads the names through this array.
    if (names) gm->pAllocator->Free(static_cast<void*>(names));
}

void CEntityPropertysForm::OnAnimationSelected() {
    IGameWorld* world = CurrentWorld();
    const CBaseControl* item = cb_animation ? cb_animation->GetSelectedItem() : nullptr;
    // The selection handler of the animation list, so it runs for the user's choice and also when
    // FillList selects an item.
    if (world && item) world->PlayEntityAnimation(world->GetSelectedEntity(), item->caption.text.c_str());
}

void CEntityPropertysForm::OnOk() {
    IGameWorld* world = CurrentWorld();
    if (!world) return;
    // Text, name and effect are read from the controls before OnCloseButton, which ends the form.
    // The animation is not written here, since choosing it has already played it.
    world->SetSelectedEntityText(TextOf(ed_text));
    WorldEntity* entity = world->GetSelectedEntity();
    world->SetEntityName(entity, TextOf(ed_name));
    world->SetEntityEffect(entity, TextOf(cb_effect));
    OnCloseButton();
}

void CEntityPropertysForm::OnTestEffect() {
    // The effect's name is the list's text and not its selected item, and nothing is stored in the
    // entity until OnOk.
    if (IGameWorld* world = CurrentWorld()) world->TestEntityEffect(world->GetSelectedEntity(), TextOf(cb_effect));
}

void CEntityPropertysForm::OnStopEffect() {
    if (IGameWorld* world = CurrentWorld()) world->StopEntityEffect(world->GetSelectedEntity(), TextOf(cb_effect));
}

void CEntityPropertysForm::OnBrowseModel() {
    ShowFileDialog(this, {.mask = "*.mif", .description = "Model File (*.mif)"},
                   &CEntityPropertysForm::OnModelFileChosen);
}

void CEntityPropertysForm::OnModelFileChosen(CObjWithProps* sender, CDialogResultEvent* event) {
    auto* dialog = dynamic_cast<COpenFileDialog*>(sender);
    if (!dialog || !event) return;
    if (event->result == COpenFileDialog::kResultOk) {
        // The folder is remembered even if the file field turns out to be empty.
        RememberDialogFolder(*dialog);
        IGameWorld* world = CurrentWorld();
        // An empty file field leaves the model as it is, and the dialog still closes.
        if (world && *dialog->GetSelectedFileText()) {
            world->SetSelectedEntityModel(dialog->GetFileName());
            // The animations depend on the model, so the list is asked for again; selecting in it
            // also starts an animation on the new model.
            FillAnimations();
        }
    }
    // Reached for every result, so a cancelled dialog is closed too, unless it is already gone.
    if (dialog->IsAlive()) dialog->OnCloseButton();
}
