/*
 * Shows a form's transitions as a tree that edits them in place: the list, each transition, its
 * actions, and each action's modifiers. Each level starts with a placeholder and builds its real
 * rows when it is expanded. Rows hold pointers into the form's own data, so a removal has to take
 * the rows away along with the item they point to. A button on a row therefore asks the parent
 * list node to remove the item, and the list node handles both rows and data.
 */
#include "cl/Quib/ui_support/TransitionNodes.h"

#include "Quib/Controls/DispatchScope.h"
#include "Quib/Controls/TreeView.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"
#include "base/Format.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/ui_support/ListRows.h"
#include "cl/Quib/ui_support/ModifierNodes.h"
#include "cl/Quib/ui_support/UIEditorControl.h"
#include "cl/ui/base/CForm.h"

OBJ_WITH_PROPS_CPP_DECL(CTransitionsInfoTreeNode);
OBJ_WITH_PROPS_CPP_DECL(CTransitionInfoTreeNode);
OBJ_WITH_PROPS_CPP_DECL(CActionsInfoTreeNode);
OBJ_WITH_PROPS_CPP_DECL(CActionInfoTreeNode);

namespace {

/// The type name that makes the panel edit a row's value with a chooser of the form's control names.
constexpr const char* kControlNamePicker = "_ui_control_";
constexpr int kButtonWidth = 14;
constexpr TColor32 kButtonTint = 0xff007f00;
constexpr int kEdgeMargin = 2;
constexpr int kCheckBoxTop = 2;  ///< which centres it in a row of the default height
constexpr const char* kCheckedImage = "textures/GUI/chb_im_checked_1";
constexpr const char* kUncheckedImage = "textures/GUI/chb_im_unchecked_1";
/// A copy's name gets this, while it stays shorter than a name may be.
constexpr const char* kCopySuffix = "1";

/// Moves a button of the row to the right end of the tree's Name column, measured from the node's own corner.
void PlaceAtNameColumnEnd(const CTreeNode& row, CImageButton* button) {
    const CTreeView* tree = row.GetTreeView();
    const CHeaderItem* nameColumn = tree && tree->header ? tree->header->GetItem(0) : nullptr;
    if (!nameColumn || !button) return;
    // The offset is the row's left edge measured from the column's. With a column 200 wide, a
    // button 14 wide and a row 36 in, the button goes to 200 - 14 - 2 - 36 = 148, which ends 2
    // short of the column's edge.
    const int offset = nameColumn->ScreenToClient(row.ClientToScreen({})).x;
    button->SetPos(nameColumn->size.x - button->size.x - kEdgeMargin - offset, button->pos.y);
}

/// A button of its own colour with the green of the transition rows.
RowButtonLook TintedLook(const char* image, const char* caption = nullptr) {
    return {.image = image, .caption = caption, .width = kButtonWidth, .color = kButtonTint, .tinted = true};
}

/// A button that keeps its own colour.
constexpr RowButtonLook PlainLook(const char* image) {
    return {.image = image, .width = kButtonWidth, .color = 0, .tinted = true};
}

}  // namespace

// The transitions of a form

void CTransitionsInfoTreeNode::Register() {
    REGISTER_TOOL_CLASS(CTransitionsInfoTreeNode, CTreeNode, kEditorClassFlags);
}

int CTransitionsInfoTreeNode::InitInstance() {
    if (const int result = CTreeNode::InitInstance()) return result;
    // The placeholder stands for a list that is not built yet; BuildChildren goes on only if it
    // can take it away.
    if (!AddPlaceholder(*this)) return -1;
    caption.text = "Transitions";
    draw_object->window_color = kRowColor;
    ib_add = AddRowButton(*this, TintedLook(kPlusImage), &CTransitionsInfoTreeNode::OnAddClick, this);
    return ib_add ? 0 : -1;
}

// The rows have to exist before the base class expands the node. A later expansion finds no
// placeholder and so adds no second set.
void CTransitionsInfoTreeNode::Expand() {
    BuildChildren();
    CTreeNode::Expand();
}

void CTransitionsInfoTreeNode::BuildChildren() {
    if (!transitions || !TakePlaceholder(*this)) return;
    for (FormTransition* transition : *transitions) AddTransitionNode(transition);
}

// Makes only the row; the transition must already be in the form. The first column text is the
// value's type and the second its name, which the row's Update later refreshes.
CTransitionInfoTreeNode* CTransitionsInfoTreeNode::AddTransitionNode(FormTransition* transition) {
    auto* row = AddItemRow(*this, transition, &CTransitionInfoTreeNode::transition);
    if (!row) return nullptr;
    row->column_texts.AddString("XString");
    row->column_texts.AddString(transition->name.c_str());
    return row;
}

void CTransitionsInfoTreeNode::AddTransition() {
    if (!form) return;
    // The transition stays in the form even if its row cannot be made.
    if (CTransitionInfoTreeNode* row = AddTransitionNode(&form->AddTransition())) MoveToFirstRow(*row);
}

// The order matters: stop the transition, release its rows, tell the panel, and only then take it
// out of the form. A pointer that is not in the list is ignored.
void CTransitionsInfoTreeNode::RemoveTransition(FormTransition* transition) {
    if (!form || !transition || !transitions || !transitions->Contains(transition)) return;
    const DispatchScope scope;
    // A running transition that goes is stopped as the form stops one, at its end values, so that its controls are not
    // left part of the way; the form's other running transitions run on.
    form->RemoveRunningTransition(transition);
    // The rows go while the transition still exists, because their Update reads its name through a
    // pointer.
    ReleaseRowsOf(*this, transition, CTransitionInfoTreeNode::kClassName);
    // Unselecting the row may have previewed its transition again.
    if (CUIEditorControl* panel = FindPanel(this)) panel->ItemGoing(form, transition);
    form->RemoveTransition(*transition);
}

// Does not check form or transitions itself; the caller has to make sure that both are set.
void CTransitionsInfoTreeNode::RemoveAllTransitions() {
    const DispatchScope scope;
    // Each running one is stopped at its end values, as a single removed one is.
    form->FinishTransitions();
    ReleaseAllRows(*this, CTransitionInfoTreeNode::kClassName);
    if (CUIEditorControl* panel = FindPanel(this)) {
        // The panel is told about each transition while the list is still full, as the last step
        // empties it.
        for (FormTransition* transition : *transitions) panel->ItemGoing(form, transition);
    }
    form->RemoveAllTransitions();
}

// A left press adds a transition, and a right press with only Ctrl held removes them all. Any
// other press on the button does nothing but still counts as handled.
int CTransitionsInfoTreeNode::OnAddClick(CMouseEvent* event) {
    if (!event || event->cn_mouse_clicked_at != ib_add.Get()) return kNotHandled;
    const TButtonMask button = PressedButton(event->butons);
    if (button == Button::Left) {
        AddTransition();
    } else if (button == Button::Right && IsCtrlOnly(event->butons) && form && transitions) {
        RemoveAllTransitions();
    }
    return 0;
}

// One transition

void CTransitionInfoTreeNode::Register() {
    REGISTER_TOOL_CLASS(CTransitionInfoTreeNode, CTreeNode, kEditorClassFlags);
}

CTransitionInfoTreeNode::CTransitionInfoTreeNode() {
    tree_node_flags.Set(TreeNodeFlag::show_check);
}

int CTransitionInfoTreeNode::InitInstance() {
    if (const int result = CTreeNode::InitInstance()) return result;
    if (!AddPlaceholder(*this)) return -1;
    draw_object->window_color = kRowColor;
    ib_remove = AddRowButton(*this, TintedLook(kMinusImage), &CTransitionInfoTreeNode::OnRemoveClick, this);
    if (!ib_remove) return -1;
    // The copy button is the node's own child, beside the row object. Docking from the last child to the first puts it
    // at the left end of the row, and the row object to its right.
    RowButtonLook copyLook = TintedLook(nullptr, "C");
    copyLook.docked = false;
    ib_copy = AddButtonOn(*this, copyLook);
    if (!ib_copy) return -1;
    ib_copy->SetAlign(TAlign::left);
    ib_copy->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CTransitionInfoTreeNode::OnCopyClick, this);
    SetAbilities(abilities | Ability::back_align_direction);
    return 0;
}

void CTransitionInfoTreeNode::Update() {
    CTreeNode::Update();
    if (IsVisible() && transition && column_texts.Count() >= 2) column_texts.SetString(1, transition->name.c_str());
    // The width is used as the height too, which keeps the copy button square.
    if (ib_copy) ib_copy->SetSize(ib_copy->size.x, ib_copy->size.x);
}

void CTransitionInfoTreeNode::Expand() {
    BuildChildren();
    CTreeNode::Expand();
}

// The value rows are bound straight to the transition's fields, so an edit writes into the form's
// data, and the transition must outlive the rows.
void CTransitionInfoTreeNode::BuildChildren() {
    if (!transition || !TakePlaceholder(*this)) return;
    CDefaultVarTreeNode* duration = AddValueRow(*this, "Duration", "float", &transition->duration);
    if (!duration) return;
    // The text is filled in here for the first display; %f gives six decimals, so 0.5 reads
    // 0.500000.
    duration->column_texts.SetString(1, Format("%f", transition->duration).c_str());
    CDefaultVarTreeNode* arguments = AddValueRow(*this, "Args", "XString", &transition->parameters);
    if (!arguments) return;
    arguments->column_texts.SetString(1, transition->parameters.c_str());
    if (auto* actions = CreateRow<CActionsInfoTreeNode>(this)) actions->actions = &transition->actions;
}

// The list releases this very row on the way, so callers return without touching it again.
void CTransitionInfoTreeNode::RemoveSelf() {
    if (auto* list = dynamic_cast<CTransitionsInfoTreeNode*>(parent)) list->RemoveTransition(transition);
}

// Puts a copy directly before the original, in the form's list and in the tree alike, so that both
// keep the same order.
void CTransitionInfoTreeNode::Duplicate() {
    auto* list = dynamic_cast<CTransitionsInfoTreeNode*>(parent);
    if (!list || !list->form || !list->transitions || !transition) return;
    CForm& form = *list->form;
    const DispatchScope scope;

    FormTransition& copy = form.AddTransition();
    copy.name = transition->name;
    copy.startTime = transition->startTime;
    copy.duration = transition->duration;
    copy.parameters = transition->parameters;
    copy.actions = transition->actions;
    // If kMaxLength were 64, a name of 62 characters would get the suffix, and one of 63 would
    // stay equal to the original's.
    if (copy.name.Length() + 1 < XString::kMaxLength) copy.name.Append(kCopySuffix);
    if (const int place = list->transitions->IndexOf(transition); place >= 0) {
        // The copy was added at the end, hence Count() - 1. Copying B in A, B, C gives A, B, C,
        // B1, and the move makes it A, B1, B, C.
        form.MoveTransition(list->transitions->Count() - 1, place);
    }

    CTransitionInfoTreeNode* row = list->AddTransitionNode(&copy);
    if (!row) return;
    ControlList& siblings = list->children;
    // The row's place is looked up among the tree's children, as their indices need not match
    // those of the form's list.
    siblings.MoveItem(siblings.IndexOf(row), siblings.IndexOf(this));
}

int CTransitionInfoTreeNode::OnRemoveClick(CMouseEvent* event) {
    if (!event || event->cn_mouse_clicked_at != ib_remove.Get()) return kNotHandled;
    RemoveSelf();
    return 0;
}

// The handler is registered on the copy button alone, so it does not check what was clicked.
int CTransitionInfoTreeNode::OnCopyClick(CMouseEvent* /*event*/) {
    Duplicate();
    return 0;
}

// The actions of a transition

void CActionsInfoTreeNode::Register() {
    REGISTER_TOOL_CLASS(CActionsInfoTreeNode, CTreeNode, kEditorClassFlags);
}

int CActionsInfoTreeNode::InitInstance() {
    if (const int result = CTreeNode::InitInstance()) return result;
    caption.text = "Actions";
    if (!AddPlaceholder(*this)) return -1;
    ib_add = AddRowButton(*this, PlainLook(kPlusImage), &CActionsInfoTreeNode::OnAddClick, this);
    return ib_add ? 0 : -1;
}

void CActionsInfoTreeNode::Expand() {
    BuildChildren();
    CTreeNode::Expand();
}

void CActionsInfoTreeNode::BuildChildren() {
    if (!actions || !TakePlaceholder(*this)) return;
    // The caption gets its count even when the list is empty and no row follows.
    UpdateCaption();
    for (FormAction* action : *actions) AddActionNode(action);
}

void CActionsInfoTreeNode::AddAction() {
    if (!actions) return;
    FormAction& action = actions->Emplace();
    // A new action starts as a control action, so KeepTargetName makes its target name follow its
    // script name.
    action.isControl = true;
    if (CActionInfoTreeNode* row = AddActionNode(&action)) MoveToFirstRow(*row);
}

CActionInfoTreeNode* CActionsInfoTreeNode::AddActionNode(FormAction* action) {
    if (!action) return nullptr;
    auto* row = AddItemRow(*this, action, &CActionInfoTreeNode::action);
    // The row edits the action's script name in place.
    if (row) row->value_ptr = &action->scriptName;
    // Runs even if no row was made, since the caption counts the actions and not the rows.
    UpdateCaption();
    return row;
}

void CActionsInfoTreeNode::RemoveAction(FormAction* action) {
    if (!action || !actions || !actions->Contains(action)) return;
    const DispatchScope scope;
    // The removal from the list is handed over as a callback, so the helper decides when it
    // happens relative to the rows.
    RemoveRowsOf(*this, action, CActionInfoTreeNode::kClassName, [&] { actions->Remove(action); });
    // This node may itself have gone while the rows were removed, so it is checked before its
    // caption is written.
    if (IsAlive()) UpdateCaption();
}

void CActionsInfoTreeNode::UpdateCaption() {
    if (actions) caption.text = Format("Actions [%d]", actions->Count()).c_str();
}

int CActionsInfoTreeNode::OnAddClick(CMouseEvent* event) {
    if (!event || event->cn_mouse_clicked_at != ib_add.Get()) return kNotHandled;
    AddAction();
    return 0;
}

// One action

void CActionInfoTreeNode::Register() {
    REGISTER_TOOL_CLASS(CActionInfoTreeNode, CDefaultVarTreeNode, kEditorClassFlags);
}

CActionInfoTreeNode::CActionInfoTreeNode() {
    tree_node_flags.Set(TreeNodeFlag::show_check);
}

int CActionInfoTreeNode::InitInstance() {
    if (const int result = CDefaultVarTreeNode::InitInstance()) return result;
    caption.text = "Action";
    // The column names the chooser that edits the value, while var_type below gives the type it is
    // stored as, a plain XString.
    column_texts.AddString(kControlNamePicker);
    column_texts.AddString("");
    if (!AddPlaceholder(*this)) return -1;
    const auto onClick = &CActionInfoTreeNode::OnButtonClick;
    ib_remove = AddRowButton(*this, PlainLook(kMinusImage), onClick, this);
    if (!ib_remove) return -1;
    var_type = FindRegisteredType("XString");
    RowButtonLook checkLook = PlainLook(kCheckedImage);
    checkLook.docked = false;
    ib_check = AddRowButton(*this, checkLook, onClick, this);
    if (!ib_check) return -1;
    if (ib_check->im_pressed) {
        ib_check->im_pressed->SetFileName(kUncheckedImage);
        ib_check->im_pressed->align = kStretched;
    }
    ib_check->abilities.Set(Ability::up_down | Ability::up_next_click | Ability::can_click);
    ib_check->SetSize(kButtonWidth, kButtonWidth);
    ib_check->SetPos(ib_check->pos.x, kCheckBoxTop);
    return 0;
}

// While isControl is set, the target name mirrors the script name: changing btn to btn_ok changes
// both. With the flag off, the target name keeps what it has. The comparison avoids writing an
// equal name.
void CActionInfoTreeNode::KeepTargetName() {
    if (action && action->isControl && action->targetName != action->scriptName) {
        action->targetName = action->scriptName;
    }
}

void CActionInfoTreeNode::Update() {
    // Set again before the base update, so that the base row never works with the pointer of an
    // earlier action; without an action it is null.
    value_ptr = action ? &action->scriptName : nullptr;
    // A script name edited through the row reaches the target name here, at the next update.
    KeepTargetName();
    CDefaultVarTreeNode::Update();
    if (IsVisible() && action) caption.text = action->isControl ? "action" : "element";

    // Placed anew on every update, because the column's width and the row's position can change.
    PlaceAtNameColumnEnd(*this, ib_check);
}

void CActionInfoTreeNode::Expand() {
    BuildChildren();
    CDefaultVarTreeNode::Expand();
}

void CActionInfoTreeNode::BuildChildren() {
    if (!action || !TakePlaceholder(*this)) return;
    // The modifiers row gets the action itself and not a copy.
    if (auto* modifiers = CreateRow<CActionModifiersTreeNode>(this)) modifiers->action = action;
}

void CActionInfoTreeNode::RemoveSelf() {
    if (auto* list = dynamic_cast<CActionsInfoTreeNode*>(parent)) list->RemoveAction(action);
}

// Serves both buttons of the row and tells them apart by the control clicked; a null event or
// another control is left unhandled.
int CActionInfoTreeNode::OnButtonClick(CMouseEvent* event) {
    const CBaseControl* clicked = event ? event->cn_mouse_clicked_at : nullptr;
    if (clicked && clicked == ib_remove.Get()) {
        RemoveSelf();
        // Returns at once, as the row may be gone after RemoveSelf.
        return 0;
    }
    if (clicked && clicked == ib_check.Get()) {
        if (action) {
            action->isControl = !action->isControl;
            // Turning the flag on copies the script name over immediately, without waiting for the
            // next update; turning it off leaves the target name as it is.
            KeepTargetName();
        }
        return 0;
    }
    return kNotHandled;
}
