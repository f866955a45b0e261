/*
 * Hosts a combo box that fills the editor and serves as its text source. Choosing an item commits
 * through EditorToValue, and the combo box's keys go to the shared commit or revert handling.
 * Derived classes fill the list, using GetList for the window and GetNamedValues for the names.
 */
#include "Quib/VisualDataEditors/ComboBoxVarEditorControl.h"

#include "Quib/PropSystem/EnumTypes.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Color.h"

OBJ_WITH_PROPS_CPP_DECL(CComboBoxVarEditorControl);

void CComboBoxVarEditorControl::Register() {
    REGISTER_CLASS_INTERNAL(CComboBoxVarEditorControl, CUncknownVarEditorControl, ECIF_GUI_TOOL);
}

int CComboBoxVarEditorControl::InitInstance() {
    if (const int error = CUncknownVarEditorControl::InitInstance()) return error;
    combo = CreateChild<CComboBox>();
    if (!combo) return -1;
    combo->SetAlign(TAlign::client);
    CBaseControl* list = GetList();
    // Derived classes add their items to this window, so an editor without it fails to start.
    if (!list) return -1;
    list->abilities.Set(Ability::system_control);
    list->window_color = WithAlphaByte(list->window_color, 0xff);

    combo->RegisterExternalHandler(EV_THIS_CONTROL_ITEM_SELECTED, &CComboBoxVarEditorControl::OnItemSelected, this);
    combo->RegisterExternalHandler(EV_THIS_CONTROL_KEY_PRESS, &CComboBoxVarEditorControl::OnComboKeyPress, this);
    return 0;
}

void CComboBoxVarEditorControl::SetFocus(bool focus) {
    combo ? combo->SetFocus(focus) : CBaseControl::SetFocus(focus);
}

CBaseControl* CComboBoxVarEditorControl::GetList() const {
    return combo ? combo->popup.Get() : nullptr;
}

const CEnumValueList* CComboBoxVarEditorControl::GetNamedValues() const {
    // The cast gives null both for a null type and for a type without named values, so callers
    // need only one test.
    const auto* type = dynamic_cast<const CNamedValuesVariableType*>(var_type);
    return type ? &type->GetValues() : nullptr;
}
