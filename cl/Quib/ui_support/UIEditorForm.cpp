#include "cl/Quib/ui_support/UIEditorForm.h"

#include "Quib/PropSystem/Registration.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/ui_support/UIEditorControl.h"
#include "cl/ui/base/CControl.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCvars.h"

OBJ_WITH_PROPS_CPP_DECL(CUIEditorForm);

namespace {

constexpr TPoint2D kFormSize{360, 560};

}  // namespace

void CUIEditorForm::Register() {
    REGISTER_TOOL_CLASS(CUIEditorForm, CBaseForm, ECIF_GUI_TOOL)
        .Handler(EV_UI_CONTROL_ADDED, &CUIEditorForm::OnUIControlAdded)
        .Handler(EV_UI_CONTROL_REMOVED, &CUIEditorForm::OnUIControlRemoved)
        .Handler(EV_UI_FORM_CLEARED, &CUIEditorForm::OnUIFormCleared)
        .Handler(EV_UI_FORM_READ, &CUIEditorForm::OnUIFormRead)
        .Handler(EV_UI_CONTROLS_CLEARED, &CUIEditorForm::OnUIControlsCleared)
        .Handler(EV_UI_FORM_SHOWN, &CUIEditorForm::OnUIFormShown);
}

CUIEditorForm::CUIEditorForm() {
    // A window of the developer's tools, over which the design mode opens no menu.
    abilities.Set(Ability::system_control);
    caption.text = "UI Inspector";
    size = kFormSize;
    close_action = TBaseFormCloseAction::hide;
}

int CUIEditorForm::InitInstance() {
    if (const int result = CBaseForm::InitInstance()) return result;
    // Without its panel the window still stands, empty; every handler asks for the panel first.
    if ((editor_panel = CreateChild<CUIEditorControl>())) editor_panel->SetAlignValue(TAlign::client);
    return 0;
}

void CUIEditorForm::OnCloseButton() {
    // The desktop shows the inspector again in the next frame unless the variable says otherwise.
    gm->pCvars->SetInt("cl_show_vkr_ui_inspector", 0);
    CBaseForm::OnCloseButton();
}

IDesignEditor* CUIEditorForm::GetDesignEditor() {
    return editor_panel.Get();
}

void CUIEditorForm::ClearSelection() {
    if (editor_panel) editor_panel->ClearSelection();
}

int CUIEditorForm::OnUIFormShown(CNotice<CForm>* notice) {
    if (editor_panel && notice) editor_panel->OnFormShown(notice->subject);
    return 0;
}

int CUIEditorForm::OnUIControlAdded(CNotice<CControl>* notice) {
    // A control that another one makes for itself is not listed.
    if (editor_panel && notice && notice->subject && !notice->subject->dependent) {
        editor_panel->AddControlNode(notice->subject);
    }
    return 0;
}

int CUIEditorForm::OnUIControlRemoved(CNotice<CControl>* notice) {
    if (editor_panel && notice) editor_panel->RemoveControlNodes(notice->subject);
    return 0;
}

int CUIEditorForm::OnUIFormCleared(CNotice<CForm>* notice) {
    if (editor_panel && notice) editor_panel->OnFormReread(notice->subject);
    return 0;
}

int CUIEditorForm::OnUIFormRead(CNotice<CForm>* notice) {
    if (editor_panel && notice) editor_panel->OnFormReread(notice->subject);
    return 0;
}

int CUIEditorForm::OnUIControlsCleared(CNotice<CForm>* /*notice*/) {
    if (editor_panel) editor_panel->ClearPendingSelection();
    return 0;
}
