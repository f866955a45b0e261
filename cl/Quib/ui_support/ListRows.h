#pragma once

#include "Quib/Controls/ComboBox.h"
#include "cl/Quib/ui_support/EditorNodes.h"

// What the rows of a form's lists share: a list row makes one item row for each item of its live list, lists a new
// item's row first, and lets go of its items' rows before the items are freed.

/// Puts the row before its parent's other rows.
void MoveToFirstRow(CTreeNode& row);

/// An item row of the class under `list`, bound to `item`; null when it cannot be made.
template <class Row, class Item>
Row* AddItemRow(CTreeNode& list, Item* item, Item* Row::*member) {
    if (!item) return nullptr;
    auto* row = CreateRow<Row>(&list);
    if (!row) return nullptr;
    row->*member = item;
    BindRow(*row, item);
    return row;
}

/// Releases every item row of the class under `list` (CUIEditorControl::ItemGoing, then the rows go); the caller frees
/// the items afterwards.
void ReleaseAllRows(CTreeNode& list, const char* rowClass);

/// A row of one value of a registered type.
CDefaultVarTreeNode* AddValueRow(CTreeNode& parent, const char* title, const char* typeName, void* value);

/// The read-only chooser of a list row, with the keywords of the ids from 0 to `count` - 1 in id order.
CComboBox* AddKeywordCombo(CTreeNode& row, TColor32 color, int count, const char* (*keyword)(int id));
