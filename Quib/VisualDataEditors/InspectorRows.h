#pragma once

#include "Quib/Controls/TreeView.h"
#include "Quib/PropSystem/ClassInfo.h"

// What the views of an object inspector have in common.

/// A selection. It does not own its objects.
using ObjectList = CAdvList<CObjWithProps*, Duplicates::Allowed>;

/// The caption of the child that makes a node expandable until it is filled.
inline constexpr char kPlaceholderCaption[] = "?dummy?";

/// Adds the last column, which fills the rest of the header.
CHeaderItem* AddFillingColumn(CHeader& header, const char* title);

/// Lays `editor`, a child of the tree's client area, over the selected row's cell in `column`.
void PlaceEditorOverRow(const CTreeView& tree, const CBaseControl& column, CBaseControl& editor);

/// Leaves the root collapsed and empty but for a placeholder, if it is to have one.
void ResetRoot(CTreeNode& root, bool expandable);

/// Calls `visit` with the name of each event of the class, and then with those of its ancestors.
template <class Visit>
void ForEachClassEvent(const CClassInfo* classInfo, Visit visit) {
    for (; classInfo; classInfo = classInfo->GetParent()) {
        for (const CEventInfo& event : classInfo->GetEvents()) visit(event.handler_name);
    }
}
