#pragma once

#include "Quib/VisualDataEditors/NumericSpin.h"
#include "Quib/VisualDataEditors/UncknownVarEditorControl.h"

/// Edits an integer in a spin edit whose limits are those of the type. Every step is written at once.
class CIntVarEditorControl : public CUncknownVarEditorControl {
    OBJ_WITH_PROPS_DECL(CIntVarEditorControl);

    int InitInstance() override;

    int EditorToValue() override;
    int ValueToEditor() override;
    TSmartStr* GetTextPtr() override { return GetSpinText(); }
    void SetVarType(const CBaseVariableType* type) override;
    void UpdateFromText() override;

    /// Every step and pop-up move of the spin edit writes the value, and so does a commit of a changed text. The spin
    /// edit also commits when it merely loses the focus: written then, the text loaded earlier would undo whatever has
    /// changed the value since, so an unchanged text writes nothing.
    virtual void OnSpinValueChanged(CBaseControl* /*spin*/) { CommitIfModified(); }
    /// The spin edit's text, or the editor's own while it has none.
    virtual TSmartStr* GetSpinText() { return spin_edit ? &spin_edit->text.text : &text.text; }

    void SetFocus(bool focus) override;
    /// Also for the spin edit's keys, which it leaves unhandled.
    int OnKeyPress(CKeyboardEvent* event) override;

    WeakRef<CSpinEdit64> spin_edit;

private:
    void DropSignOfUnsigned();
};
