/*
 * Turns the events of the selected object's class into tree rows and keeps the handler names given
 * to them in `descriptors`, which outlives the selection. SetObjects builds the rows and restores
 * ticks and names from there. Selecting a row loads its name into the one shared combo, Update
 * lays the combo over the row, and OnDeSelectNode stores the text. A tick alone makes no binding;
 * that waits until the row is left, while unticking removes the binding at once.
 */
#include "Quib/VisualDataEditors/EventsTreeView.h"

#include "Quib/Controls/Header.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/VisualDataEditors/ComboBoxVarEditorControl.h"
#include "base/Format.h"

OBJ_WITH_PROPS_CPP_DECL(CEventsTreeView);

namespace {

constexpr int kEventColumnWidth = 140;
constexpr int kHandlerText = 0;  // of a node's column texts

bool IsTicked(const CTreeNode& node) {
    return SignificantPart(node.check_state) == TCheckBoxState::checked;
}

}  // namespace

void CEventsTreeView::Register() {
    REGISTER_CLASS_INTERNAL(CEventsTreeView, CTreeView, ECIF_GUI_TOOL);
}

int CEventsTreeView::InitInstance() {
    if (const int error = CTreeView::InitInstance()) return error;
    root->tree_node_flags.Set(TreeNodeFlag::dont_clip_if_no_items);
    root->draw_object->state_flags.Set(ControlState::hidden);
    event_column = header->AddItem("Event Name", kEventColumnWidth);
    handler_column = AddFillingColumn(*header, "Handler Name");

    // Without its combo the view still lists the events; only handler names cannot be typed.
    if ((handler_combo = client_ctrl->CreateChild<CComboBoxVarEditorControl>())) {
        handler_combo->draw_flags.Clear(ControlDraw::border);
        if (handler_combo->combo) handler_combo->combo->draw_flags.Clear(ControlDraw::border);
    }
    return 0;
}

void CEventsTreeView::SetObjects(const ObjectList* list) {
    const DispatchScope scope;
    // Done while `object` is still the previous one: StoreHandlerName files the combo's text under
    // the current `object`, so a row left after the switch would give its handler to the wrong
    // object.
    SelectNode(nullptr, false);
    DeleteAllNodes();
    if (!root) return;

    if (!list || !list->First()) {
        root->caption.text = "No Selection";
        object = nullptr;
    } else if (list->Count() > 1) {
        root->caption.text = "Multy Selection not supported";
    } else {
        object = list->First();
        root->caption.text = Format("Selected '%s'", list->First()->GetClassName());
        FillEventNodes();
        root->Expand();
    }
}

void CEventsTreeView::FillEventNodes() {
    ForEachClassEvent(object ? object->GetClassInfo() : nullptr, [this](const char* eventName) {
        CTreeNode* node = root->AddNode(eventName);
        // Leaves this one visit; the next event is still tried.
        if (!node) return;
        node->tree_node_flags.Set(TreeNodeFlag::show_check);
        if (const TEventHandlerBinding* binding = descriptors.FindEventHandler(object, eventName, false)) {
            node->check_state = TCheckBoxState::checked;
            node->column_texts.SetString(kHandlerText, binding->handler_name.c_str());
        }
    });
}

void CEventsTreeView::RemoveObject(const CObjWithProps* gone) {
    if (!gone) return;
    // The view is cleared first, so that a name stored while its row is left goes away with the
    // descriptor below.
    if (gone == object) SetObjects(nullptr);
    descriptors.Remove(descriptors.FindByObject(gone));
}

int CEventsTreeView::OnAnyObjectDestroying(CBaseEvent* event) {
    const int result = CTreeView::OnAnyObjectDestroying(event);
    // A sender that is no control gives null here, which RemoveObject ignores.
    RemoveObject(dynamic_cast<CBaseControl*>(event->sender));
    return result;
}

void CEventsTreeView::OnSelectNode(CTreeNode* node) {
    CTreeView::OnSelectNode(node);
    if (!object || !handler_combo) return;

    TSmartStr& name = *handler_combo->GetTextPtr();
    if (node && node == root) {
        // For the root the combo merely shows the object's name; StoreHandlerName refuses that
        // row.
        if (!object->GetName().IsEmpty()) name = object->GetName();
    } else if (node && selected_node) {
        // Looking must not create: a row without a binding shows an empty name and stays unbound.
        const TEventHandlerBinding* binding = descriptors.FindEventHandler(object, selected_node->caption.text, false);
        name = binding ? binding->handler_name : TSmartStr();
    }
    handler_combo->SetFocus(true);
}

void CEventsTreeView::OnDeSelectNode(CTreeNode* node) {
    CTreeView::OnDeSelectNode(node);
    if (selected_node && handler_combo && handler_combo->IsVisible()) StoreHandlerName();
}

void CEventsTreeView::StoreHandlerName() {
    CTreeNode* node = selected_node;
    // An event unticked since the last update still has its combo shown; storing would bring back the binding that
    // the untick has just removed, unseen in the list but written into the form file.
    if (!object || !node || node == root || !IsTicked(*node)) return;
    const TSmartStr& name = *handler_combo->GetTextPtr();
    TEventHandlerBinding* binding = descriptors.FindEventHandler(object, node->caption.text, true);
    if (!binding) return;
    binding->handler_name = name;
    node->column_texts.SetString(kHandlerText, name.c_str());
}

void CEventsTreeView::ToggleNodeCheck(CTreeNode* node) {
    if (!node) return;
    const DispatchScope scope;
    CTreeView::ToggleNodeCheck(node);
    // Tested after the base class's toggle, so this is the new state of the tick.
    if (!IsTicked(*node)) {
        descriptors.RemoveEventHandler(object, node->caption.text);
        if (!node->column_texts.IsEmpty()) node->column_texts.SetString(kHandlerText, "");
    } else if (handler_combo) {
        TSmartStr& proposal = *handler_combo->GetTextPtr();
        // An object named "ok" gets the proposal "okOnMouseDown" for "OnMouseDown"; it is stored
        // when the row is left.
        if (object) proposal = object->GetName();
        proposal += node->caption.text;
    }
}

void CEventsTreeView::Update() {
    CTreeView::Update();
    if (!handler_combo) return;
    const CTreeNode* node = selected_node;
    // An unticked event hides the combo, which also keeps OnDeSelectNode from storing its text.
    const bool isNeeded = node && node->IsVisible() && (IsTicked(*node) || node == root);
    handler_combo->state_flags.Set(ControlState::hidden, !isNeeded);
    if (isNeeded && IsVisible() && handler_column) PlaceEditorOverRow(*this, *handler_column, *handler_combo);
}
