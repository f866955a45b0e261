#pragma once

#include "Quib/Controls/CheckBox.h"
#include "Quib/VisualDataEditors/UncknownVarEditorControl.h"

/// Edits a truth value in a check box, which is grayed while the entries have no common value.
class CBoolVarEditorControl : public CUncknownVarEditorControl {
    OBJ_WITH_PROPS_DECL(CBoolVarEditorControl);

    int InitInstance() override;

    int EditorToValue() override;
    int ValueToEditor() override;
    TSmartStr* GetTextPtr() override { return &caption.text; }

    WeakRef<CCheckBox> check_box;

private:
    void SetCheckCaption(bool checked) { check_box->caption.text = checked ? "true" : "false"; }
    void OnCheckStateChanged(CBaseControl* /*box*/) { EditorToValue(); }
};
