// The row of a tree node.

#include "Quib/Controls/Rows.h"
#include "Quib/Controls/TreeView.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/RendererWrapper.h"

OBJ_WITH_PROPS_CPP_DECL(CTreeNodeDrawObject);

namespace {

constexpr int kPlainExpanderWidth = 12;  // where there is no picture to measure
constexpr int kPlainCheckWidth = 16;
constexpr int kGapAfterExpander = 4;
constexpr int kGapAfterCheck = 2;
constexpr int kColumnIndent = 4;

// Null when the node has no child nodes or the tree has no such picture; no expander is drawn
// then.
const CImage* ExpanderOf(const CTreeNode& node, const CTreeView& tree) {
    if (!node.GetFirstNode()) return nullptr;
    return (node.expanded ? tree.im_minus : tree.im_plus).get();
}

const CImage* CheckBoxOf(const CTreeNode& node, const CTreeView& tree) {
    if (!node.tree_node_flags.Has(TreeNodeFlag::show_check)) return nullptr;
    switch (SignificantPart(node.check_state)) {
        case TCheckBoxState::unchecked:
            return tree.im_unchecked.get();
        case TCheckBoxState::checked:
            return tree.im_checked.get();
        case TCheckBoxState::grayed:
            return tree.im_grayed.get();
    }
    return nullptr;
}

// The width is the picture's own but the height is that of the area, so a 16x16 picture in an area
// 20 high is drawn 16x20.
void DrawMark(const CImage& image, const TRect2D& area, CRendererWrapper& renderer) {
    renderer.DrawImage(&image, TRect2D::FromSize(area.GetTopLeft(), {image.size.x, area.Height()}), image.color,
                       kWholeImage);
}

/// Draws the expander and the check box and takes them off `area`. Returns where the first column starts.
int DrawMarks(const CTreeNode& node, const CTreeView& tree, TRect2D& area, CRendererWrapper& renderer) {
    const CImage* expander = ExpanderOf(node, tree);
    if (expander) DrawMark(*expander, area, renderer);
    // The left edge is set, not advanced. An expander 9 wide puts it at 13, a check box 16 wide
    // then moves it to 29, and 31 is returned. Without an expander picture it starts at 12.
    area.left = expander ? WrappingAdd(expander->size.x, kGapAfterExpander) : kPlainExpanderWidth;

    const CImage* checkBox = CheckBoxOf(node, tree);
    if (!checkBox) return area.left;
    // A picture that is not loaded is not drawn but still takes up its width.
    if (checkBox->IsLoaded()) DrawMark(*checkBox, area, renderer);
    area.left = WrappingAdd(area.left, checkBox->size.x);
    // The gap goes into the returned column start only, not into `area`.
    return WrappingAdd(area.left, kGapAfterCheck);
}

}  // namespace

void CTreeNodeDrawObject::Register() {
    REGISTER_CLASS_INTERNAL(CTreeNodeDrawObject, CBaseControl, ECIF_GUI_PART);
}

CTreeNodeDrawObject::CTreeNodeDrawObject() {
    size = {180, CTreeNode::kDefaultHeight};
    border_size = 1;
    draw_flags.Clear(ControlDraw::header | ControlDraw::do_fill_alpha);
    draw_flags.Set(ControlDraw::swap_caption_and_text);
    text.align = {};
}

CTreeNode* CTreeNodeDrawObject::GetNode() const {
    return IsAlive() ? dynamic_cast<CTreeNode*>(parent) : nullptr;
}

// Looked up each time rather than kept: a row whose subtree leaves every tree would otherwise go on selecting and
// checking in the tree it has left.
CTreeView* CTreeNodeDrawObject::GetTreeView() const {
    const CTreeNode* node = GetNode();
    return node ? node->GetTreeView() : nullptr;
}

int CTreeNodeDrawObject::OnMouseClick(CMouseEvent* event) {
    const DispatchScope scope;
    CBaseControl::OnMouseClick(event);
    // Looked up after the base handler, which may have destroyed the row; `GetNode` then gives
    // null.
    CTreeNode* node = GetNode();
    if (!node) return kNotHandled;

    CTreeView* tree = node->GetTreeView();
    // The widths come from the same two pictures whatever the node's state, so the zones stay put
    // when it changes. Without pictures, a click at x below 16 toggles the node, one from 16 to 33
    // toggles the check, and from 34 on it is reported as not handled. The sums are 64 bits wide,
    // so that extreme widths cannot overflow them.
    const int64_t expanderWidth = tree && tree->im_minus ? tree->im_minus->size.x : kPlainExpanderWidth;
    const int64_t checkWidth = tree && tree->im_unchecked ? tree->im_unchecked->size.x : kPlainCheckWidth;
    const int64_t pastExpander = event->coords.x - expanderWidth - kGapAfterExpander;
    if (pastExpander >= checkWidth + kGapAfterCheck) return kNotHandled;

    // Neither zone asks whether its picture is shown: some trees fill a node only when it is expanded.
    if (pastExpander < 0) {
        node->ToggleExpanded();
    } else if (tree) {
        tree->ToggleNodeCheck(node);
    }
    return 0;
}

int CTreeNodeDrawObject::OnMouseDblClick(CMouseEvent* event) {
    const DispatchScope scope;
    CBaseControl::OnMouseDblClick(event);
    // The position is not looked at, so a double click anywhere in the row toggles the node.
    if (CTreeNode* node = GetNode(); node && IsLeftButtonAlone(event->butons)) node->ToggleExpanded();
    return 0;
}

int CTreeNodeDrawObject::OnMouseDown(CMouseEvent* event) {
    const DispatchScope scope;
    CBaseControl::OnMouseDown(event);
    // `GetNode` is not null here, as a tree is only found through the node.
    if (CTreeView* tree = GetTreeView(); tree && IsLeftButtonAlone(event->butons)) tree->SelectNode(GetNode(), false);
    return 0;
}

void CTreeNodeDrawObject::DrawContent(TPoint2D /*origin*/, const TRect2D& clip, CRendererWrapper& renderer) {
    std::optional<TRect2D> area = BeginContent(clip, renderer);
    const CTreeNode* node = GetNode();
    if (!area || !node) return;
    // The selection is kept on the node, and the row copies it whenever it draws.
    state_flags.Set(ControlState::selected, node->Is(ControlState::selected));
    const CTreeView* tree = node->GetTreeView();
    if (!tree) return;

    const int firstLeft = DrawMarks(*node, *tree, *area, renderer);
    const bool isPressed = Can(Ability::can_click) && Is(ControlState::mouse_pressed);
    const bool takesWholeRow =
        node->tree_node_flags.Has(TreeNodeFlag::dont_clip_if_no_items) && node->column_texts.IsEmpty();
    const CHeader* header = takesWholeRow ? nullptr : tree->header.Get();
    // The columns line up with the header at every depth.
    const int indent = tree->root ? (GetScreenPos() - tree->root->GetScreenPos()).x : GetScreenPos().x;

    // The flag chooses the text alone; the style comes from the caption either way. A pressed row
    // shifts its text down but not sideways.
    ColumnCells cells{.first = (Draws(ControlDraw::swap_caption_and_text) ? node->caption : node->text).text,
                      .further = node->column_texts,
                      .style = node->caption,
                      .textShift = {0, isPressed ? kPressedShift.y : 0},
                      .whole = *area,
                      .header = header,
                      .columnShift = WrappingSub(kColumnIndent, indent)};
    if (const CHeaderItem* first = header ? header->GetItem(0) : nullptr) {
        // Taking off the indent turns a header position into one of the row's own. With an indent
        // of 24, a first column 150 wide ends at 126 here, and `columnShift` is 4 - 24 = -20.
        cells.firstCell = TRect2D(firstLeft, area->top, WrappingSub(first->size.x, indent), area->bottom);
    }
    // The cells are measured from the inner corner, like the pictures before them.
    const TPoint2D screenPos = GetDrawingScreenPos();
    // The client area is moved to its place on the screen first, so that it can be intersected
    // with `clip`.
    const TRect2D visible = GetClientRect(kClientArea).AddPoint(screenPos).Intersect(clip);
    DrawColumnCells(*this, screenPos + GetClientOrigin(), cells, visible, renderer);
}
