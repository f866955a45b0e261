#include "Quib/VisualDataEditors/IntVarEditorControl.h"

#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/ScalarTypes.h"
#include "base/Math.h"

OBJ_WITH_PROPS_CPP_DECL(CIntVarEditorControl);

namespace {

/// The greatest number of the type that a spin edit can hold. That of an unsigned type of 8 bytes does not fit: taken
/// as it comes, it would be -1, below the least number 0, and no step would stay in the range.
int64_t GreatestOf(const CIntVariableType& type) {
    constexpr int kWidestBits = 63;
    const int bits = Clamp(8 * type.GetValueSize() - (type.IsSigned() ? 1 : 0), 0, kWidestBits);
    return INT64_MAX >> (kWidestBits - bits);
}

}  // namespace

void CIntVarEditorControl::Register() {
    REGISTER_CLASS_INTERNAL(CIntVarEditorControl, CUncknownVarEditorControl, ECIF_GUI_TOOL).Palette(kEditorsPalette);
    OfferAsEditor(kClassName, TypeKind::Int);
}

int CIntVarEditorControl::InitInstance() {
    if (const int error = CUncknownVarEditorControl::InitInstance()) return error;
    if (!(spin_edit = CreateChild<CSpinEdit64>())) return -1;
    spin_edit->SetAlign(TAlign::client);
    spin_edit->RegisterExternalHandler(EV_THIS_CONTROL_KEY_PRESS, &CIntVarEditorControl::OnKeyPress, this);
    spin_edit->RegisterExternalHandler(EV_VALUE_CHANGED, &CIntVarEditorControl::OnSpinValueChanged, this);
    return 0;
}

void CIntVarEditorControl::SetVarType(const CBaseVariableType* type) {
    CUncknownVarEditorControl::SetVarType(type);
    const auto* integer = dynamic_cast<const CIntVariableType*>(type);
    if (!integer || !spin_edit) return;

    TSpinData64& data = spin_edit->spin_data;
    data.flags.Set(SpinFlag::min_limit | SpinFlag::max_limit);
    data.flags.Set(SpinFlag::is_signed, integer->IsSigned());
    data.max = GreatestOf(*integer);
    data.min = integer->IsSigned() ? -data.max - 1 : 0;
}

int CIntVarEditorControl::ValueToEditor() {
    const DispatchScope scope;
    const int result = CUncknownVarEditorControl::ValueToEditor();
    UpdateFromText();
    DropSignOfUnsigned();
    return result;
}

// The text of a type of 4 bytes has a sign even when the type has none. Shown with it, a large unsigned value would lie
// below the limit 0, and the first step would write 0 in its place.
void CIntVarEditorControl::DropSignOfUnsigned() {
    const auto* integer = dynamic_cast<const CIntVariableType*>(var_type);
    if (!integer || integer->IsSigned() || !spin_edit || spin_edit->spin_data.value >= 0) return;
    if (integer->GetValueSize() > static_cast<int>(sizeof(uint32_t))) return;
    spin_edit->SetValueInt64(spin_edit->spin_data.value & GreatestOf(*integer));
    MarkUnmodified();
}

int CIntVarEditorControl::EditorToValue() {
    UpdateFromText();
    return CUncknownVarEditorControl::EditorToValue();
}

// The text is taken as the number shown as well. Otherwise the next frame would write the number over the text, and
// the empty text of values that differ would become "0", to be stored in every object when the row is left.
void CIntVarEditorControl::UpdateFromText() {
    if (spin_edit) spin_edit->AdoptText();
}

void CIntVarEditorControl::SetFocus(bool focus) {
    spin_edit ? spin_edit->SetFocus(focus) : CBaseControl::SetFocus(focus);
}

int CIntVarEditorControl::OnKeyPress(CKeyboardEvent* event) {
    CommitOrRevertKey(event);
    return kNotHandled;
}
