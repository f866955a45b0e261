/*
 * Maps a number held as text to a check box and back. The inherited caption text is the shared
 * buffer: the base class's load fills it, ValueToEditor parses it to set the box, and
 * EditorToValue rewrites it as "1" or "0" before the base class stores it. A change of the box's
 * state runs EditorToValue, so a click commits at once.
 */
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

    // Setting the state reports a change through the box's event, so a load that changes the box writes the same
    // truth value back at once; a grayed box writes nothing.
    if (int64_t number = 0; TextToInt64(caption.text, &number) == 0) {
        // The truth value comes from the low 32 bits: 1, 256 and -1 all check the box, and 0
        // clears it.
        const bool checked = static_cast<uint32_t>(number) != 0;
        check_box->SetCheckState(checked ? TCheckBoxState::checked : TCheckBoxState::unchecked);
        SetCheckCaption(checked);
    } else {
        check_box->SetCheckState(TCheckBoxState::grayed);
        check_box->caption.text = "unknown";
    }
    return result;
}

int CBoolVarEditorControl::EditorToValue() {
    if (check_box) {
        // Leaving here keeps the caption's text as it was loaded.
        if (check_box->GetCheckState() == TCheckBoxState::grayed) return 0;
        caption.text = check_box->IsChecked() ? "1" : "0";
        SetCheckCaption(check_box->IsChecked());
    }
    return CUncknownVarEditorControl::EditorToValue();
}
