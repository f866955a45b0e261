#pragma once

#include "Quib/Controls/TreeView.h"

/// Shows the controls below one object. A node keeps its control in `user_data`, and is filled anew whenever it is
/// expanded.
class CHerrarhyTreeView : public CTreeView {
    OBJ_WITH_PROPS_DECL(CHerrarhyTreeView);

    CHerrarhyTreeView();

    /// Null shows nothing.
    void SetRootObject(CObjWithProps* object);
    /// Clears the view if that is the root object.
    void RemoveObject(const CObjWithProps* object);
    void FillNode(CTreeNode* node);

    void OnExpandNode(CTreeNode* node) override;
};

/// The object's name, or its class's when it has none.
const char* GetDisplayName(const CObjWithProps& object);
