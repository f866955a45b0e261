#include "cl/Quib/ui_support/ControlNodes.h"

#include <utility>

#include "Quib/Controls/DispatchScope.h"
#include "Quib/Controls/TreeView.h"
#include "Quib/EventSystem/Notice.h"
#include "Quib/PropSystem/Registration.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "cl/Quib/ui_support/UIEditorControl.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/ControlTypes.h"
#include "cl/ui/base/CForm.h"

OBJ_WITH_PROPS_CPP_DECL(CControlsInfoTreeNode);
OBJ_WITH_PROPS_CPP_DECL(CControlInfoTreeNode);

namespace {

constexpr TColor32 kKindComboColor = 0xffc0c0c0;
constexpr TColor32 kButtonColor = 0xffc0c07f;
constexpr int kSmallButtonSize = 16;
constexpr int kSelectGap = 2;  ///< between the Name column's edge and "S"
constexpr int kOrderGap = 4;   ///< between "O" and "S"

}  // namespace

void CControlsInfoTreeNode::Register() {
    REGISTER_TOOL_CLASS(CControlsInfoTreeNode, CTreeNode, kEditorClassFlags);
}

int CControlsInfoTreeNode::InitInstance() {
    if (const int result = CTreeNode::InitInstance()) return result;
    draw_object->window_color = kRowColor;
    ib_add = AddRowButton(*this, {.image = kPlusImage}, &CControlsInfoTreeNode::OnAddClick, this);
    if (!ib_add || !(cb_kind = AddRowCombo(*this, kKindComboColor))) return -1;
    // The kinds are listed from the last of the table to the first.
    for (int index = GetControlTypeCount() - 1; index >= 0; --index) {
        const ControlTypeEntry* kind = GetControlType(index);
        if (!kind || !cb_kind->AddItem(kind->keyword)) return -1;
    }
    caption.text = "Controls";
    return 0;
}

void CControlsInfoTreeNode::Expand() {
    if (CBaseControl* placeholder = FindChild(kPlaceholderCaption, CTreeNode::kClassName)) {
        static_cast<CTreeNode*>(placeholder)->Unselect();
        DestroyControl(placeholder);
    }
    CTreeNode::Expand();
}

void CControlsInfoTreeNode::Update() {
    CTreeNode::Update();
    FitRowCombo(*this, cb_kind, ib_add);
}

CControlInfoTreeNode* CControlsInfoTreeNode::FindControlNode(const CControl* control) const {
    for (int index = children.Count() - 1; index >= 0; --index) {
        auto* row = dynamic_cast<CControlInfoTreeNode*>(children.GetAt(index));
        if (row && row->control == control) return row;
    }
    return nullptr;
}

int CControlsInfoTreeNode::OnAddClick(CMouseEvent* event) {
    if (!event || event->cn_mouse_clicked_at != ib_add.Get()) return kNotHandled;
    const TButtonMask button = PressedButton(event->butons);
    if (button == Button::Left) {
        // Into the manager's current form, which need not be this row's. The form answers with EV_UI_CONTROL_ADDED, on
        // which the panel lists the new control first under its own form's row.
        if (cb_kind && !cb_kind->text.text.IsEmpty() && event->sender) {
            CFormManager::CreateControl(cb_kind->text.text.c_str(), "");
        }
        return kNotHandled;
    }
    if (button != Button::Right) return kNotHandled;
    if (IsCtrlOnly(event->butons) && form) RemoveAllControls();
    return 0;
}

void CControlsInfoTreeNode::RemoveAllControls() {
    const DispatchScope scope;
    CForm* listed = form;
    // The panel lets go of the controls first: the desktop empties its selection on the notice without telling the
    // panel, whose Selected page would otherwise keep rows of the freed controls.
    if (CUIEditorControl* panel = FindPanel(this)) {
        for (CControl* control : listed->GetControls()) panel->ItemGoing(listed, control);
        panel->ClearSelection();
    }
    // Told even when the toolkit has no event queue: the desktop's design selection would keep the freed controls.
    NotifyDeskTop<CForm>(EV_UI_CONTROLS_CLEARED, listed);
    listed->RemoveAllControls();
    if (IsAlive()) DestroyChildren(CControlInfoTreeNode::kClassName);
}

void CControlInfoTreeNode::Register() {
    REGISTER_TOOL_CLASS(CControlInfoTreeNode, CProperyGroupInfoTreeNode, kEditorClassFlags);
}

int CControlInfoTreeNode::InitInstance() {
    if (const int result = CProperyGroupInfoTreeNode::InitInstance()) return result;
    draw_object->window_color = kRowColor;
    // Through the virtual slot, so that a derived row may answer its buttons otherwise.
    const auto onClick = [this](CMouseEvent* event) { return OnButtonClick(event); };
    ib_remove = AddRowButton(*this, {.image = kMinusImage, .color = kButtonColor}, onClick, this);
    if (!ib_remove) return -1;
    for (auto [member, text] : {std::pair{&ib_select, "S"}, {&ib_order, "O"}}) {
        *member = AddRowButton(*this, {.caption = text, .color = kButtonColor, .docked = false}, onClick, this);
        if (!*member) return -1;
        (*member)->SetSize(kSmallButtonSize, kSmallButtonSize);
    }
    return 0;
}

int CControlInfoTreeNode::OnButtonClick(CMouseEvent* event) {
    if (!event || !event->sender || !control) return 0;
    const CBaseControl* clicked = event->cn_mouse_clicked_at;
    if (clicked == ib_order.Get()) {
        MoveControl(PressedButton(event->butons) == Button::Left);
    } else if (clicked == ib_remove.Get()) {
        RemoveControl();
    } else if (clicked == ib_select.Get()) {
        // With Ctrl the control joins the selection, or leaves it when it is there already.
        if (CDornaDeskTop* desktop = GetDornaDeskTop()) desktop->SelectControl(control, !desktop->IsCtrlHeld());
    }
    return 0;
}

void CControlInfoTreeNode::MoveControl(bool towardFront) {
    // The row and the control each move one place in their own lists, so the tree need not mirror the form after it.
    if (parent) MoveRow(towardFront);
    if (!form) return;
    const int from = form->GetControls().IndexOf(control);
    const int to = towardFront ? from - 1 : from + 1;
    if (from < 0) {
        form->MoveControl(from, to);  // reports the index
        return;
    }
    if (to >= 0 && to < form->GetControls().Count()) form->MoveControl(from, to);
}

void CControlInfoTreeNode::MoveRow(bool towardFront) {
    // The parent's list holds its row object too, before its child rows; a row moves past rows only.
    auto& siblings = parent->children;
    const int from = siblings.IndexOf(this);
    for (int to = towardFront ? from - 1 : from + 1; to >= 0 && to < siblings.Count(); towardFront ? --to : ++to) {
        if (!dynamic_cast<CTreeNode*>(siblings.GetAt(to))) continue;
        siblings.MoveItem(from, to);
        return;
    }
}

void CControlInfoTreeNode::RemoveControl() {
    const DispatchScope scope;
    CControl* removed = control;
    removed->OnRemove();
    // From its own form, not the manager's current one: there a control of another form would stay, without the
    // dependents that OnRemove has just taken away. The form tells the desktop, and the panel destroys this row before
    // the control is freed.
    CFormManager::RemoveControl(removed, form);
}

void CControlInfoTreeNode::Update() {
    CTreeNode::Update();
    if (!IsVisible()) return;
    if (const CDornaDeskTop* desktop = GetDornaDeskTop(); desktop && draw_object) {
        draw_object->window_color = desktop->selection.Contains(control) ? kSelectedColor : kRowColor;
    }
    if (form && !form->GetControls().Contains(control)) return;
    if (control && column_texts.Count() >= 2) column_texts.SetString(1, control->name.c_str());

    const CTreeView* tree = GetTreeView();
    const CHeaderItem* nameColumn = tree && tree->header ? tree->header->GetItem(0) : nullptr;
    if (!nameColumn || !ib_select || !draw_object) return;
    // The right edge of the Name column, taken in the tree view's own coordinates.
    const TPoint2D edge = draw_object->ScreenToClient(tree->ClientToScreen({nameColumn->size.x, 0}));
    ib_select->SetPos(edge.x - ib_select->size.x - kSelectGap, ib_select->pos.y);
    if (ib_order) ib_order->SetPos(ib_select->pos.x - ib_order->size.x - kOrderGap, ib_order->pos.y);
}
