/*
 * Builds the nodes of a tree, stacks child nodes below their parent's row, and hands expanding and
 * selecting on to the tree view. A node climbs its parents to find the tree each time, so outside
 * a tree it still changes its `expanded` flag but tells nobody. Layout happens in `Update`: a node
 * places its child nodes by their current sizes, then sets its own size, which its parent node
 * uses in turn.
 */
#include "Quib/Controls/TreeNode.h"

#include "Quib/Controls/Rows.h"
#include "Quib/Controls/TreeView.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CTreeNode);

namespace {

constexpr int kIndent = 8;
constexpr int kWidthWithoutParent = 200;

}  // namespace

void CTreeNode::Register() {
    REGISTER_CLASS_INTERNAL(CTreeNode, CBaseControl, ECIF_GUI_PART)
        .Property("tree_node_flags", &CTreeNode::tree_node_flags, "TTreeNodeFlags")
        .Property("check_state", &CTreeNode::check_state, "TCheckBoxState");
}

CTreeNode::CTreeNode() {
    size = {180, kDefaultHeight};
    draw_flags.Clear(ControlDraw::border | ControlDraw::header | ControlDraw::window_content);
    draw_flags.Set(ControlDraw::swap_caption_and_text);
    text.align = {};
}

int CTreeNode::InitInstance() {
    if (const int error = CBaseControl::InitInstance()) return error;
    if (!(draw_object = CreateChild<CTreeNodeDrawObject>())) return -1;
    draw_object->SetAlign(TAlign::top);
    return 0;
}

CTreeNode* CTreeNode::AddNode(const char* nodeCaption) {
    auto* node = CreateChild<CTreeNode>();
    if (!node) return nullptr;
    node->caption.text.Assign(nodeCaption);
    node->parent_node = this;
    return node;
}

int CTreeNode::GetNodeCount() const {
    int count = 0;
    // The row is a child as well, but no `CTreeNode`, so the cast leaves it out of the count.
    for (const CBaseControl* child : children) count += dynamic_cast<const CTreeNode*>(child) != nullptr;
    return count;
}

CTreeNode* CTreeNode::GetFirstNode() const {
    return FindChildFrom<CTreeNode>(*this, nullptr, Step::Next);
}

CTreeNode* CTreeNode::GetLastNode() const {
    return FindChildFrom<CTreeNode>(*this, nullptr, Step::Previous);
}

CTreeView* CTreeNode::GetTreeView(int* depth) const {
    int passed = 0;
    CTreeView* tree = nullptr;
    // The loop ends before it counts the tree itself: a node whose parent is the tree has depth 0,
    // and one directly inside that node has 1. When no tree is found, all ancestors are counted.
    for (CBaseControl* above = parent; above && !(tree = dynamic_cast<CTreeView*>(above)); above = above->parent) {
        ++passed;
    }
    if (depth) *depth = passed;
    return tree;
}

void CTreeNode::Expand() {
    const DispatchScope scope;
    expanded = true;
    if (CTreeView* tree = GetTreeView()) tree->OnExpandNode(this);
}

void CTreeNode::Collapse() {
    const DispatchScope scope;
    expanded = false;
    if (CTreeView* tree = GetTreeView()) tree->OnCollapseNode(this);
}

void CTreeNode::ToggleExpanded() {
    expanded ? Collapse() : Expand();
}

int CTreeNode::GetItemHeight() const {
    const CTreeView* tree = GetTreeView();
    return tree && tree->forseh_item_height != CTreeView::kNoForcedHeight ? tree->forseh_item_height : kDefaultHeight;
}

void CTreeNode::Select() {
    if (CTreeView* tree = GetTreeView()) tree->SelectNode(this, true);
}

void CTreeNode::Unselect() {
    CTreeView* tree = GetTreeView();
    // Without the comparison, this would clear the selection of another node.
    if (tree && tree->selected_node == this) tree->SelectNode(nullptr, true);
}

int CTreeNode::OnMouseDown(CMouseEvent* event) {
    const DispatchScope scope;
    CBaseControl::OnMouseDown(event);
    // The base handler may have destroyed this node, hence the check before the tree is looked up.
    if (CTreeView* tree = IsAlive() ? GetTreeView() : nullptr) tree->SelectNode(this, false);
    return 0;
}

void CTreeNode::Update() {
    CBaseControl::Update();
    const int itemHeight = GetItemHeight();
    const int bottom = ArrangeNodes(itemHeight);
    // With rows of 18 pixels and two collapsed child nodes, these go to y 18 and 36, and the
    // expanded node is 54 high; collapsed, it is 18.
    size = {GetAvailableWidth(), expanded ? bottom : itemHeight};
    if (expanded && draw_object) draw_object->size.x = size.x;
}

int CTreeNode::GetAvailableWidth() const {
    if (!parent) return kWidthWithoutParent;
    // Taking off `pos.x` keeps an indented node from reaching past its parent's right edge.
    const int width = WrappingSub(parent->GetClientRect(kClientArea).Width(), pos.x);
    return dynamic_cast<CTreeView*>(parent) ? WrappingSub(width, parent->border_size) : width;
}

int CTreeNode::ArrangeNodes(int itemHeight) {
    const bool showsRow = draw_object && draw_object->IsVisible();
    // A node whose row is hidden gives its child nodes no indent and starts them at its top.
    TPoint2D next = showsRow ? TPoint2D(kIndent, itemHeight) : TPoint2D();
    for (CBaseControl* child : children) {
        auto* node = dynamic_cast<CTreeNode*>(child);
        if (!node || !node->IsVisible()) continue;
        if (itemHeight != kDefaultHeight && node->draw_object) node->draw_object->size.y = itemHeight;
        node->pos = next;
        next.AddPoint({0, node->size.y});
    }
    return next.y;
}

void CTreeNode::Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) {
    if (ClipRow(*this, clip)) CBaseControl::Draw(origin, clip, renderer);
}
