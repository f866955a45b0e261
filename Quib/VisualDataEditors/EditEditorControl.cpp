/*
 * Puts a text edit inside a value editor and routes its keys to the shared commit or revert
 * handling. GetTextPtr gives the base class the edit's own text, so loading and storing need no
 * code here. The two derived classes add only their registration.
 */
#include "Quib/VisualDataEditors/EditEditorControl.h"

#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CEditEditorControl);
OBJ_WITH_PROPS_CPP_DECL(CFloatVarEditorControl);
OBJ_WITH_PROPS_CPP_DECL(CStringEditorControl);

void CEditEditorControl::Register() {
    REGISTER_CLASS_INTERNAL(CEditEditorControl, CUncknownVarEditorControl, ECIF_GUI_TOOL);
    OfferAsEditor(kClassName, TypeKind::String);
}

int CEditEditorControl::InitInstance() {
    if (const int error = CUncknownVarEditorControl::InitInstance()) return error;
    // A failure here ends the setup, so derived classes can rely on the edit once this method
    // returns 0.
    if (!(edit = CreateChild<CEdit>())) return -1;
    edit->SetAlign(TAlign::client);
    edit->RegisterExternalHandler(EV_THIS_CONTROL_KEY_PRESS, &CEditEditorControl::OnEditKeyPress, this);
    return 0;
}

void CEditEditorControl::SetFocus(bool focus) {
    // Without an edit the control takes the focus itself.
    edit ? edit->SetFocus(focus) : CBaseControl::SetFocus(focus);
}

void CFloatVarEditorControl::Register() {
    REGISTER_CLASS_INTERNAL(CFloatVarEditorControl, CEditEditorControl, ECIF_GUI_TOOL).Palette(kEditorsPalette);
    OfferAsEditor(kClassName, TypeKind::Float);
}

void CStringEditorControl::Register() {
    REGISTER_CLASS_INTERNAL(CStringEditorControl, CEditEditorControl, ECIF_GUI_TOOL).Palette(kEditorsPalette);
    OfferAsEditor(kClassName, TypeKind::String);
}
