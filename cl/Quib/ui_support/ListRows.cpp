/*
 * Helpers shared by the list rows of the panel's trees: they place a new row, release the rows of
 * a list's items, and build value rows and keyword choosers. A helper that creates something
 * returns null on failure, which the caller has to check.
 */
#include "cl/Quib/ui_support/ListRows.h"

#include "Quib/Controls/DispatchScope.h"

void MoveToFirstRow(CTreeNode& row) {
    ControlList& siblings = row.parent->children;
    // Children that are no rows keep their places: in button, box, A, new row, `first` becomes 2
    // and the new row moves before A.
    int first = 0;
    while (first < siblings.Count() && !dynamic_cast<CTreeNode*>(siblings.GetAt(first))) ++first;
    siblings.MoveItem(siblings.IndexOf(&row), first);
}

void ReleaseAllRows(CTreeNode& list, const char* rowClass) {
    const DispatchScope scope;
    for (auto* row : list.ChildrenOf<CTreeNode>(ChildOrder::LastToFirst)) {
        if (row->IsClass(rowClass)) ReleaseRowsOf(list, BoundItem(row), rowClass);
    }
}

CDefaultVarTreeNode* AddValueRow(CTreeNode& parent, const char* title, const char* typeName, void* value) {
    auto* row = CreateRow<CDefaultVarTreeNode>(&parent);
    if (!row) return nullptr;
    row->caption.text = title;
    row->column_texts.AddString(typeName);
    row->column_texts.AddString("");
    row->value_ptr = value;
    return row;
}

// Index and id stay equal because a null keyword still adds an empty entry. A failed entry gives
// null, although the box is already in the row.
CComboBox* AddKeywordCombo(CTreeNode& row, TColor32 color, int count, const char* (*keyword)(int id)) {
    CComboBox* combo = AddRowCombo(row, color);
    if (!combo) return nullptr;
    for (int id = 0; id < count; ++id) {
        const char* text = keyword(id);
        if (!combo->AddItem(text ? text : "")) return nullptr;
    }
    return combo;
}
