#pragma once

#include "Quib/Controls/ComboBox.h"
#include "Quib/VisualDataEditors/UncknownVarEditorControl.h"

class CEnumValueList;

/// A value editor that is a combo box, whose list is left to fill. Choosing an entry commits it.
class CComboBoxVarEditorControl : public CUncknownVarEditorControl {
    OBJ_WITH_PROPS_DECL(CComboBoxVarEditorControl);

    int InitInstance() override;
    void SetFocus(bool focus) override;
    TSmartStr* GetTextPtr() override { return combo ? &combo->text.text : &text.text; }
    virtual void OnItemSelected(CBaseControl* /*item*/) { EditorToValue(); }
    /// The combo box's keys: Enter commits and Escape reverts; any other key is left to the combo box.
    int OnComboKeyPress(CKeyboardEvent* event) { return CommitOrRevertKey(event); }

    WeakRef<CComboBox> combo;

protected:
    /// The combo box's drop-down window, or null.
    CBaseControl* GetList() const;
    /// Null unless the type is an enumeration or a set.
    const CEnumValueList* GetNamedValues() const;
};
