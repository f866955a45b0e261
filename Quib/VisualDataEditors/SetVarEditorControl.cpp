/*
 * Edits a set through one check box per flag in the drop-down list. SetVarType builds the boxes
 * and has to run before ValueToEditor, which loads their states from the bound entries. A click
 * stores its one flag and then reloads all boxes. In path mode changes are written as property
 * text, otherwise the flags are set directly in the values that the entries point to.
 */
#include "Quib/VisualDataEditors/SetVarEditorControl.h"

#include "Quib/Controls/CheckBox.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/EnumTypes.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CSetVarEditorControl);

namespace {

constexpr TPoint2D kBoxSize{100, 18};

}  // namespace

void CSetVarEditorControl::Register() {
    REGISTER_CLASS_INTERNAL(CSetVarEditorControl, CComboBoxVarEditorControl, ECIF_GUI_TOOL).Palette(kEditorsPalette);
    OfferAsEditor(kClassName, TypeKind::Set);
}

int CSetVarEditorControl::InitInstance() {
    if (const int error = CComboBoxVarEditorControl::InitInstance()) return error;
    combo->state_flags.Set(ControlState::read_only);
    return 0;
}

const CSetVariableType* CSetVarEditorControl::GetSetType() const {
    return dynamic_cast<const CSetVariableType*>(var_type);
}

void CSetVarEditorControl::SetVarType(const CBaseVariableType* type) {
    CComboBoxVarEditorControl::SetVarType(type);
    if (!GetList()) return;
    // The boxes of the previous type go first, or its flags would stand among the new ones.
    GetList()->DestroyChildren(CCheckBox::kClassName);
    if (type && !IsEditing(TypeKind::Set)) {
        ReportToolkitError("Can't set '%s' Base Variable Type to Set Editor Control", type->GetName().c_str());
    }
    if (const CEnumValueList* flags = GetNamedValues()) {
        for (const CEnumValueList::Entry& flag : *flags) {
            // Starting over without a type removes the boxes made so far, so no list that lacks
            // some flags is left behind.
            if (!AddFlagBox(flag.name)) return SetVarType(nullptr);
        }
    }
}

bool CSetVarEditorControl::AddFlagBox(const TSmartStr& name) {
    auto* box = GetList()->CreateChild<CCheckBox>();
    if (!box) return false;
    box->check_box_flags.Set(CheckBoxFlag::allow_grayed);
    box->SetSize(kBoxSize.x, kBoxSize.y);
    box->RegisterExternalHandler(EV_THIS_CONTROL_CHECK_STATE_CHANGED, &CSetVarEditorControl::OnFlagCheckChanged, this);
    // The caption is also the key: loading and storing find the flag by this text, so it must stay
    // the name from the type.
    box->caption.text = name;
    return true;
}

int CSetVarEditorControl::ValueToEditor() {
    if (var_type && !objects.IsEmpty()) {
        if (!GetSetType() || !GetList()) return -1;
        for (CCheckBox* box : GetList()->ChildrenOf<CCheckBox>(ChildOrder::LastToFirst)) LoadFlag(*box);
    }
    return CComboBoxVarEditorControl::ValueToEditor();
}

// Needs at least one entry, which ValueToEditor checks. If the flag is set in the first two
// entries and clear in the third, the state starts as checked and ends as grayed; a single entry
// never gives grayed.
void CSetVarEditorControl::LoadFlag(CCheckBox& box) {
    const auto stateIn = [&](int index) {
        // A flag that cannot be tested counts as set.
        const bool isSet = GetSetType()->IsFlagSet(box.caption.text, GetActualVarPtr(index)) != 0;
        return isSet ? TCheckBoxState::checked : TCheckBoxState::unchecked;
    };
    TCheckBoxState state = stateIn(0);
    for (int index = 1; index < objects.Count(); ++index) {
        if (stateIn(index) != state) {
            state = TCheckBoxState::grayed;
            break;
        }
    }
    box.check_box_state = state;
}

int CSetVarEditorControl::EditorToValue() {
    if (var_type && owner_class_info) {
        if (!GetSetType() || !GetList()) return -1;
        if (IsPathMode()) {
            StoreTextInProperties();
        } else {
            for (CCheckBox* box : GetList()->ChildrenOf<CCheckBox>(ChildOrder::LastToFirst)) StoreFlagInValues(*box);
        }
    }
    return CComboBoxVarEditorControl::EditorToValue();
}

void CSetVarEditorControl::StoreTextInProperties() {
    const TSmartStr& text = *GetTextPtr();
    for (void* entry : objects) {
        // Writing through an object that has died would touch freed memory; the base step reports it.
        if (GetClassOf(entry)) owner_class_info->SetPropertyText(entry, property_path, text);
    }
}

void CSetVarEditorControl::OnFlagCheckChanged(CCheckBox* box) {
    if (!GetSetType()) return;
    IsPathMode() ? StoreFlagInProperties(*box) : StoreFlagInValues(*box);
    // Reads the entries back, so that the boxes show what was really stored.
    ValueToEditor();
}

void CSetVarEditorControl::StoreFlagInValues(const CCheckBox& box) {
    // A gray box stands for entries that differ, so each keeps its own flag when the other boxes
    // are stored.
    if (box.GetCheckState() == TCheckBoxState::grayed) return;
    const auto mode = box.IsChecked() ? CSetVariableType::FlagMode::On : CSetVariableType::FlagMode::Off;
    for (void* value : objects) GetSetType()->SetFlag(box.caption.text, value, mode);
}

// As text, so that the property's setter runs. A plain structure shown without the object check is no registered
// object: it is written through the owner's class, as the object manager would refuse every click on it.
void CSetVarEditorControl::StoreFlagInProperties(const CCheckBox& box) {
    // Checking a box named "signed" sends "+signed" and clearing it sends "-signed", so the text
    // names one flag and not the whole set.
    TSmartStr change = box.IsChecked() ? "+" : "-";
    change += box.caption.text;
    for (void* entry : objects) {
        if (const CClassInfo* classInfo = GetClassOf(entry)) classInfo->SetPropertyText(entry, property_path, change);
    }
}
