#pragma once

#include "Quib/PropSystem/WeakRef.h"
#include "cl/Quib/ui_support/UIPropEditorsDB.h"

class CBaseControl;
class CTreeView;
class CUIEditorControl;
#include "base/FixedString.h"

/// The panel's part that opens one value editor over the selected row, bound to the live value, and closes it. At
/// most one form-property editor and one variable editor are open, both over the same row.
///
/// An editor writes its value when it closes. When its row or its value goes first, it is discarded instead, so that
/// nothing is ever written into a value that has been freed.
class ValueEditing {
public:
    explicit ValueEditing(CUIEditorControl& panel) : m_panel(panel) {}
    ValueEditing(const ValueEditing&) = delete;
    ValueEditing& operator=(const ValueEditing&) = delete;

    void OpenPropertyEditor(CTreeNode* row, CTreeView* tree);
    void OpenMultiPropertyEditor(CTreeNode* row, CTreeView* tree);
    void OpenVarEditor(CTreeNode* row, CTreeView* tree);
    /// The variable editor of the row's own name: that of a control or a transition.
    void OpenNameEditor(CTreeNode* row, CTreeView* tree, XString* name);

    void DetachValueEditors();
    void DiscardValueEditors();
    /// The edited row is dying: its form's live values become its script values, and the editors leave the row
    /// unwritten, so that they outlive it. `__pec` and `__ec` still name them.
    void LetGoOfDyingRow();
    void RefreshValueEditors();
    bool IsOpen() const { return __pec || __ec; }
    /// Whether the open editors lie over `row` or a row inside it.
    bool IsOpenIn(const CBaseControl* row) const;

    /// After an editor has changed its value: a multiple selection takes it into every selected control.
    void OnEditorToValue(CBaseControl* editor);

    CUIPropEditorsDB prop_editors;
    WeakRef<CUnknownUIPropEditorControl> __pec;
    WeakRef<CUncknownVarEditorControl> __ec;

private:
    void StoreScriptValues(CForm* form) const;
    /// Takes the editors off their row and values without writing anything.
    void DetachUnwritten();
    void Opened(CTreeNode& row);

    CUIEditorControl& m_panel;
};
