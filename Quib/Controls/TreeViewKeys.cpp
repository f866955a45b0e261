// Walking through a tree and changing it with the keyboard.

#include "Quib/Controls/Rows.h"
#include "Quib/Controls/TreeView.h"
#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/GUIShared/Toolkit.h"

namespace {

CTreeNode* EnclosingNode(const CTreeNode& node) {
    return dynamic_cast<CTreeNode*>(node.parent);
}

CTreeNode* Sibling(const CTreeNode& node, Step step) {
    return node.parent ? FindChildFrom<CTreeNode>(*node.parent, &node, step) : nullptr;
}

// Each of the four gives the node that an arrow key leads to, or null to stay.

CTreeNode* GoUp(const CTreeNode& node, const CTreeView& tree) {
    if (node.parent == &tree) return tree.root;
    CTreeNode* above = Sibling(node, Step::Previous);
    if (!above) return EnclosingNode(node);
    while (above->expanded && above->GetLastNode()) above = above->GetLastNode();
    return above;
}

CTreeNode* GoDown(const CTreeNode& node) {
    if (node.expanded) return node.GetFirstNode();
    for (const CTreeNode* level = &node; level; level = EnclosingNode(*level)) {
        if (CTreeNode* next = Sibling(*level, Step::Next)) return next;
    }
    return nullptr;
}

CTreeNode* GoLeft(CTreeNode& node) {
    if (!node.parent) return nullptr;
    if (node.expanded) {
        node.Collapse();
        return nullptr;
    }
    // The root lies in the scrolled client, so a collapsed root reports its parent too.
    CTreeNode* enclosing = EnclosingNode(node);
    if (!enclosing && !dynamic_cast<const CTreeView*>(node.parent)) ReportToolkitError("illegal parent");
    return enclosing;
}

CTreeNode* GoRight(CTreeNode& node) {
    if (!node.GetFirstNode()) return nullptr;
    node.Expand();
    return node.GetFirstNode();
}

}  // namespace

int CTreeView::OnKeyPress(CKeyboardEvent* event) {
    const DispatchScope scope;
    ProcessKey(event->key);
    if (IsAlive()) CBaseControl::OnKeyPress(event);
    return 0;
}

int CTreeView::OnAnyKeyPress(CKeyboardEvent* event) {
    const DispatchScope scope;
    ProcessKey(event->key);
    return IsAlive() ? CBaseControl::OnAnyKeyPress(event) : 0;
}

void CTreeView::ProcessKey(uint32_t key) {
    // A tree whose root was destroyed has nothing to walk, and an insertion would go into a node that is gone.
    if (!root) return;
    switch (key) {
        case kKeyLeft:
        case kKeyRight:
        case kKeyUp:
        case kKeyDown:
            MoveSelection(key);
            break;
        case kKeyTab:
            if (tree_view_flags.Has(TreeViewFlag::edit_by_tab) && selected_node && CanEditNode(selected_node)) {
                BeginEditNode(selected_node);
            }
            break;
        case kKeyDelete:
            if (tree_view_flags.Has(TreeViewFlag::delete_by_key)) DeleteSelectedNode();
            break;
        case kKeyInsert:
            if (tree_view_flags.Has(TreeViewFlag::insert_by_key)) InsertNode();
            break;
        default:
            break;
    }
}

void CTreeView::MoveSelection(uint32_t key) {
    CTreeNode* node = selected_node;
    if (!node) return SelectNode(root, true);

    CTreeNode* target = key == kKeyUp     ? GoUp(*node, *this)
                        : key == kKeyDown ? GoDown(*node)
                        : key == kKeyLeft ? GoLeft(*node)
                                          : GoRight(*node);
    if (target) SelectNode(target, true);
}

void CTreeView::DeleteSelectedNode() {
    CTreeNode* node = selected_node;
    // Deleting the root would take every node with it and leave a tree that no key can add to again.
    if (!node || node == root) return;
    CallExternalHandler(EV_TREE_NODE_DELETING, node);
    DestroyControl(node);
}

void CTreeView::InsertNode() {
    CTreeNode* owner = (selected_node ? selected_node : root)->GetParentNode();
    CallExternalHandler(EV_TREE_NODE_INSERTED, (owner ? owner : root.Get())->AddNode(nullptr));
}
