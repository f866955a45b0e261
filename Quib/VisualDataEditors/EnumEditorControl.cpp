/*
 * Offers the names of an enumeration in a drop-down list. InitInstance prepares the combo box, and
 * each SetVarType call rebuilds the list from the new type's values.
 */
#include "Quib/VisualDataEditors/EnumEditorControl.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/EnumTypes.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CEnumVarEditorControl);

void CEnumVarEditorControl::Register() {
    REGISTER_CLASS_INTERNAL(CEnumVarEditorControl, CComboBoxVarEditorControl, ECIF_GUI_TOOL).Palette(kEditorsPalette);
    OfferAsEditor(kClassName, TypeKind::Enum);
}

int CEnumVarEditorControl::InitInstance() {
    if (const int error = CComboBoxVarEditorControl::InitInstance()) return error;
    // The base class returns an error when it has no combo box, so no test is needed.
    combo->state_flags.Set(ControlState::read_only);
    combo->combo_box_flags.Set(ComboBoxFlag::drop_down);
    return 0;
}

void CEnumVarEditorControl::SetVarType(const CBaseVariableType* type) {
    CComboBoxVarEditorControl::SetVarType(type);
    if (!GetList()) return;
    // Old items go first, or a second type's names would be added after the first's.
    GetList()->DestroyChildren(CComboBoxPopUpWindowItem::kClassName);
    if (type && !IsEditing(TypeKind::Enum)) {
        // Reporting does not end the call: a type with named values still fills the list.
        ReportToolkitError("Can't set '%s' Base Variable Type to Enum Editor Control", type->GetName().c_str());
    }
    if (const CEnumValueList* values = GetNamedValues()) {
        for (const CEnumValueList::Entry& value : *values) combo->AddItem(value.name.c_str());
    }
}
