#include "Quib/VisualDataEditors/BoolVarEditorControl.h"

#include "Quib/GUIShared/NumberText.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CBoolVarEditorControl);

void CBoolVarEditorControl::Register() {
    REGISTER_CLASS_INTERNAL(CBoolVarEditorControl, CUncknownVarEditorControl, ECIF_GUI_TOOL);
    OfferAsEditor(kClassName, TypeKind::Int, "bool");
}

int CBoolVarEditorControl::InitInstance() {
    if (const int error = CUncknownVarEditorControl::InitInstance()) return error;
    if (!(check_box = CreateChild<CCheckBox>())) return -1;
    check_box->RegisterExternalHandler(EV_THIS_CONTROL_CHECK_STATE_CHANGED, &CBoolVarEditorControl::OnCheckStateChanged,
                                       this);
    return 0;
}

int CBoolVarEditorControl::ValueToEditor() {
    const DispatchScope scope;
    const int result = CUncknownVarEditorControl::ValueToEditor();
    if (!check_box) return result;

    // The state is written directly, because the box's event would store the value again.
    if (int32_t number = 0; TextToInt32(caption.text, &number) == 0) {
        check_box->check_box_state = number ? TCheckBoxState::checked : TCheckBoxState::unchecked;
        SetCheckCaption(number != 0);
    } else {
        check_box->check_box_state = TCheckBoxState::grayed;
        check_box->caption.text = "unknown";
    }
    return result;
}

int CBoolVarEditorControl::EditorToValue() {
    if (check_box) {
        if (check_box->GetCheckState() == TCheckBoxState::grayed) return 0;
        caption.text = check_box->IsChecked() ? "1" : "0";
        SetCheckCaption(check_box->IsChecked());
    }
    return CUncknownVarEditorControl::EditorToValue();
}
