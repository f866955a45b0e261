#include "Quib/Controls/TreeView.h"

#include <utility>

#include "Quib/Controls/Rows.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/RendererWrapper.h"

OBJ_WITH_PROPS_CPP_DECL(CTreeView);

namespace {

constexpr TPoint2D kMarkSize{12, 12};
constexpr TPoint2D kGrayedSize{8, 8};
constexpr TColor32 kCheckColor = 0xf77f7ff7;

constexpr int kSeparatorThickness = 2;
constexpr TDrawBorderFlags kSeparatorShade = 0x1c96;  // the sunken border without its step of brightness

}  // namespace

void CTreeView::Register() {
    REGISTER_CLASS_INTERNAL(CTreeView, CBaseControl, ECIF_GUI_DEFAULT)
        .Palette("Additional")
        .Property("root", &CTreeView::root)
        .Property("im_plus", &CTreeView::im_plus)
        .Property("im_minus", &CTreeView::im_minus)
        .Property("header", &CTreeView::header)
        .Property("client_ctrl", &CTreeView::client_ctrl)
        .Property("im_checked", &CTreeView::im_checked)
        .Property("im_unchecked", &CTreeView::im_unchecked)
        .Property("im_grayed", &CTreeView::im_grayed)
        .Property("forseh_item_height", &CTreeView::forseh_item_height)
        .Event(EVENT_INFO(EV_THIS_CONTROL_SELECT_ITEM, "OnSelectNode", PFN_TREE_VIEW_NODE_NOTIFICATION))
        .Event(EVENT_INFO(EV_THIS_CONTROL_DESELECT_ITEM, "OnDeSelectNode", PFN_TREE_VIEW_NODE_NOTIFICATION));
    RegisterSet<TreeNodeFlag>("TTreeNodeFlags", {
                                                    {"allow_grayed", TreeNodeFlag::allow_grayed},
                                                    {"show_check", TreeNodeFlag::show_check},
                                                    {"dont_clip_if_no_items", TreeNodeFlag::dont_clip_if_no_items},
                                                });
}

CTreeView::CTreeView() {
    draw_flags.Clear(ControlDraw::header);
}

int CTreeView::InitInstance() {
    if (const int error = CBaseControl::InitInstance()) return error;
    if (!(client_ctrl = CreateRowArea(*this, CTreeNode::kDefaultHeight))) return -1;
    client_ctrl->draw_flags.Clear(ControlDraw::do_fill_alpha);
    if (!(root = client_ctrl->CreateChild<CTreeNode>())) return -1;
    im_plus = MakeControlImage("textures/GUI/im_plus", kMarkSize, kColorWhite);
    im_minus = MakeControlImage("textures/GUI/im_minus", kMarkSize, kColorWhite);
    if (!(header = CreateChild<CHeader>())) return -1;
    im_checked = MakeControlImage("textures/GUI/chb_im_checked_2", kMarkSize, kCheckColor);
    im_unchecked = MakeControlImage("textures/GUI/chb_im_unchecked_1", kMarkSize, kCheckColor);
    im_grayed = MakeControlImage("", kGrayedSize, kCheckColor);
    return 0;
}

void CTreeView::OnDestroy() {
    DestroyEditor();
    CBaseControl::OnDestroy();
}

int CTreeView::OnRecreateImages(CBaseEvent* event) {
    CBaseControl::OnRecreateImages(event);
    for (ImageSlot* image : {&im_plus, &im_minus, &im_checked, &im_unchecked, &im_grayed}) RecreateImage(*image);
    return 0;
}

void CTreeView::DeleteAllNodes() {
    if (root) root->DestroyChildren(CTreeNode::kClassName);
}

// Selection and notifications

void CTreeView::SelectNode(CTreeNode* node, bool scroll) {
    if (node == selected_node) return;
    const DispatchScope scope;
    if (selected_node) OnDeSelectNode(selected_node);
    if (!IsAlive()) return;
    if (node && !node->IsAlive()) node = nullptr;

    // The handler may have made this very selection.
    if (node != selected_node) {
        if (selected_node) selected_node->state_flags.Clear(ControlState::selected);
        selected_node = node;
        if (node) node->state_flags.Set(ControlState::selected);
        if (node && scroll && client_ctrl) ScrollIntoView(*client_ctrl, *node);
    }
    OnSelectNode(node);
}

void CTreeView::SelectIfSelectionInside(CTreeNode* node) {
    if (selected_node && selected_node->IsChildOf(node)) SelectNode(node, true);
}

void CTreeView::OnSelectNode(CTreeNode* node) {
    CallExternalHandler(EV_THIS_CONTROL_SELECT_ITEM, node);
}

void CTreeView::OnDeSelectNode(CTreeNode* node) {
    CallExternalHandler(EV_THIS_CONTROL_DESELECT_ITEM, node);
}

void CTreeView::OnExpandNode(CTreeNode* node) {
    CallExternalHandler(EV_TREE_NODE_EXPANDED, node);
}

void CTreeView::OnCollapseNode(CTreeNode* node) {
    CallExternalHandler(EV_TREE_NODE_COLLAPSED, node);
}

void CTreeView::ToggleNodeCheck(CTreeNode* node) {
    const DispatchScope scope;
    const bool allowGrayed = node->tree_node_flags.Has(TreeNodeFlag::allow_grayed);
    node->check_state = WithSignificantPart(node->check_state, NextCheckState(node->check_state, allowGrayed));
    CallExternalHandler(EV_THIS_CONTROL_CHECK_STATE_CHANGED, node);
}

// Editing in place

bool CTreeView::BeginEditNode(CTreeNode* node) {
    if (!node) node = selected_node;
    if (!node) return false;
    const DispatchScope scope;
    edited_node = node;
    const char* className = GetNodeEditorClass(node);
    if (editor && className && !editor->IsClass(className)) DestroyEditor();
    if (!editor && !CreateEditor(className)) return false;

    editor->text = node->caption;
    editor->SetParent(node->draw_object);
    NodeToEditor(node);
    return true;
}

bool CTreeView::CreateEditor(const char* className) {
    if (!(editor = CreateControl(className, nullptr))) return false;
    editor->SetAlign(TAlign::client);
    editor->RegisterExternalHandler(EV_VDE_VALUE_TO_EDITOR, &CTreeView::OnEditorCancel, this);
    editor->RegisterExternalHandler(EV_VDE_EDITOR_TO_VALUE, &CTreeView::OnEditorAccept, this);
    return true;
}

void CTreeView::DestroyEditor() {
    CBaseControl* doomed = std::exchange(editor, nullptr);
    if (!doomed) return;
    // The desktop hears only of the end of controls that lie on it.
    if (!doomed->parent) doomed->SetParent(this);
    DestroyControl(doomed);
}

bool CTreeView::EndEditNode(bool accept) {
    if (!IsEditingNode() || !edited_node) return false;
    const DispatchScope scope;
    const WeakRef<CTreeNode> node = edited_node;
    if (accept) {
        node->caption = editor->text;
        CallExternalHandler(EV_TREE_NODE_EDITED, node.Get());
    }
    // Detached first, so that its loss of the focus finds no edit to cancel.
    if (CBaseControl* finished = editor) {
        finished->SetParent(nullptr);
        finished->SetActive(false);
    }
    if (node) node->SetFocus(true);
    return true;
}

const char* CTreeView::GetNodeEditorClass(CTreeNode* /*node*/) {
    return "CComboBox";
}

void CTreeView::NodeToEditor(CTreeNode* node) {
    if (!editor) return;
    editor->text = node->caption;
    editor->SetFocus(true);
}

bool CTreeView::OnEditorAccept(CBaseControl* /*sender*/) {
    return IsEditingNode() && EndEditNode(true);
}

bool CTreeView::OnEditorCancel(CBaseControl* /*sender*/) {
    return IsEditingNode() && EndEditNode(false);
}

// The frame

void CTreeView::Update() {
    if (root && root->draw_object) root->draw_object->size.y = root->GetItemHeight();
    CBaseControl::Update();
}

void CTreeView::DrawChildren(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) {
    CBaseControl::DrawChildren(origin, clip, renderer);
    if (header) DrawColumnSeparators(clip, renderer);
}

void CTreeView::DrawColumnSeparators(const TRect2D& clip, CRendererWrapper& renderer) const {
    const TRect2D area = GetClientRect(kClientArea);
    if (!BeginArea(area, clip, renderer)) return;
    renderer.SetOrigin(ClientToScreen(GetClientOrigin()));

    bool isFirst = true;
    for (const CHeaderItem* item : header->ChildrenOf<CHeaderItem>()) {
        if (!item->IsVisible() || std::exchange(isFirst, false)) continue;
        const TPoint2D width(2 * kSeparatorThickness, 0);
        const TPoint2D corner = ScreenToClient(item->GetScreenPos()) - width;
        renderer.FrameRect(TRect2D::FromSize(corner, {width.x, area.Height()}), kSeparatorThickness, window_color,
                           kSeparatorShade);
    }
}
