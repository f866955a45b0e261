#pragma once

#include "Quib/Controls/BaseControl.h"
#include "Quib/Controls/CheckState.h"
#include "Quib/GUIShared/StringList.h"

class CTreeNode;
class CTreeView;

enum class TreeNodeFlag : uint32_t {
    allow_grayed = 0x1,  ///< clicks on the check box pass through the third state too
    show_check = 0x2,
    dont_clip_if_no_items = 0x4,  ///< without column texts, the caption may take the whole row
};
KAVLO_FLAGS(TreeNodeFlag);
using TTreeNodeFlags = Flags<TreeNodeFlag>;

/// The row of a tree node: its expander, check box and texts, and what the mouse does with them.
class CTreeNodeDrawObject : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CTreeNodeDrawObject);

    CTreeNodeDrawObject();

    /// Both are null unless the row's parent is a node.
    CTreeNode* GetNode() const;
    CTreeView* GetTreeView() const;

    int OnMouseClick(CMouseEvent* event) override;
    int OnMouseDblClick(CMouseEvent* event) override;
    int OnMouseDown(CMouseEvent* event) override;
    void DrawContent(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;
};

/// A node of a `CTreeView`. Its first child is its row, and its child nodes stand indented below that. It is as high
/// as all that it shows. What lies in a collapsed node is laid out in every frame but never drawn.
class CTreeNode : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CTreeNode);

    static constexpr int kDefaultHeight = 18;

    CTreeNode();
    int InitInstance() override;

    /// A null caption is an empty one.
    CTreeNode* AddNode(const char* nodeCaption);
    /// The child nodes, hidden ones included.
    int GetNodeCount() const;
    CTreeNode* GetFirstNode() const;
    CTreeNode* GetLastNode() const;
    CTreeNode* GetParentNode() const { return parent_node; }
    /// `depth` gets the number of controls between the node and its tree view.
    CTreeView* GetTreeView(int* depth = nullptr) const;

    /// Both tell the tree view, even if nothing changes. The layout follows at the next update.
    virtual void Expand();
    virtual void Collapse();
    void ToggleExpanded();
    virtual int GetItemHeight() const;

    /// Also scrolls the node into view.
    void Select();
    void Unselect();

    int OnMouseDown(CMouseEvent* event) override;
    void Update() override;
    void Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;

    TTreeNodeFlags tree_node_flags;
    TCheckBoxState check_state = TCheckBoxState::unchecked;
    WeakRef<CTreeNodeDrawObject> draw_object;
    WeakRef<CTreeNode> parent_node;  ///< whose `AddNode` made this one
    CStringList column_texts;        ///< from the second column on; the first shows `caption`
    bool expanded = false;

private:
    int GetAvailableWidth() const;
    /// Returns where the last one ends.
    int ArrangeNodes(int itemHeight);
};
