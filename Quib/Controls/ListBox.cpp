#include "Quib/Controls/ListBox.h"

#include <algorithm>
#include <typeinfo>

#include "Quib/Controls/Rows.h"
#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CListItem);
OBJ_WITH_PROPS_CPP_DECL(CListBox);

namespace {

constexpr TPoint2D kTextShift{2, 0};
constexpr ClientRectFlags kRowsArea = ClientRect::IgnoreFreeChildren | ClientRect::IncludeHeader;

/// A plain row is known by its type, which is cheaper than the cast.
bool IsListItem(const CBaseControl& control) {
    return typeid(control) == typeid(CListItem) || dynamic_cast<const CListItem*>(&control);
}

/// Whether any of the rows that `ArrangeItems` lays out is not among those that the stack knows to lie stacked: a row
/// of another class, or one with children, before the stack's rows, among them or after them.
bool HasRowsApart(const CBaseControl& container, const RowStack& stack) {
    const ControlList& children = container.children;
    const ChildSpan run = stack.Passed();
    for (int index = 0; index < children.Count(); ++index) {
        if (index == run.first) index = run.end;
        if (index < children.Count() && IsListItem(*children.UncheckedAt(index))) return true;
    }
    return std::ranges::any_of(stack.Strangers(), [&](int index) { return IsListItem(*children.UncheckedAt(index)); });
}

}  // namespace

void CListItem::Register() {
    REGISTER_CLASS_INTERNAL(CListItem, CBaseControl, ECIF_GUI_PART);
}

CListItem::CListItem() {
    size = {0, kDefaultHeight};
    border_size = 1;
    draw_flags.Clear(ControlDraw::header | ControlDraw::do_fill_alpha);
    draw_flags.Set(ControlDraw::swap_caption_and_text);
}

CListBox* CListItem::GetListBox() const {
    // Asked by every row that is drawn.
    for (CBaseControl* above = parent; above; above = above->parent) {
        if (auto* list = ControlCast<CListBox>(above)) return list;
    }
    return nullptr;
}

int CListItem::OnMouseDown(CMouseEvent* event) {
    const DispatchScope scope;
    CBaseControl::OnMouseDown(event);
    if (CListBox* list = IsAlive() ? GetListBox() : nullptr) list->OnItemMouseDown(event);
    return 0;
}

int CListItem::OnMouseDblClick(CMouseEvent* event) {
    const DispatchScope scope;
    if (dynamic_cast<CScrolledControl*>(parent)) {
        if (auto* list = dynamic_cast<CListBox*>(parent->parent)) list->OnMouseDblClick(event);
    }
    return IsAlive() ? CBaseControl::OnMouseDblClick(event) : 0;
}

// Out of view a plain row draws nothing, and the update of one without children does nothing that shows: it keeps its
// state, which only a later update reads, for whether its `hidden` bit changed, and then sends the hidden or shown
// notice to itself alone, where neither this class nor any class that the toolkit derives from it handles it. A row
// of another class may do more in its `Update` or handle the notice, and a row with children aligns and updates them:
// those are visited as any other child.
bool CListItem::IsQuietRow(const CBaseControl& control) {
    return typeid(control) == typeid(CListItem) && control.children.IsEmpty();
}

bool CListItem::IsScrolledAway() const {
    if (!parent) return false;
    const int64_t top = int64_t{pos.y} - parent->top_left.y;
    return top + size.y < 0 || top > parent->size.y;
}

void CListItem::Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) {
    if (IsScrolledAway()) {
        visible_rect = {};
    } else {
        CBaseControl::Draw(origin, clip, renderer);
    }
}

void CListItem::DrawContent(TPoint2D /*origin*/, const TRect2D& clip, CRendererWrapper& renderer) {
    if (!Draws(ControlDraw::window_content)) return;
    const CListBox* list = GetListBox();
    if (!list) return ReportToolkitError("Invalid parent");
    if (!BeginContent(clip, renderer)) return;

    const TRect2D area = GetClientRect(kClientArea);
    const ColumnCells cells{.first = GetContentText().text,
                            .further = column_texts,
                            .style = text,
                            .textShift = kTextShift,
                            .whole = list->header ? area : TRect2D(),
                            .header = list->header,
                            .firstKept = &m_firstCellLayout};
    const TPoint2D screenPos = GetDrawingScreenPos();
    DrawColumnCells(*this, screenPos, cells, TRect2D(area).AddPoint(screenPos).Intersect(clip), renderer);
}

void CListBox::Register() {
    REGISTER_CLASS_INTERNAL(CListBox, CBaseControl, ECIF_GUI_DEFAULT)
        .Palette("Additional")
        .Property("header", &CListBox::header)
        .Property("ctrl_client", &CListBox::ctrl_client)
        .Event(EVENT_INFO(EV_THIS_CONTROL_SELECT_ITEM, "OnSelectItem", PFN_LISTBOX_NOTIFICATION))
        .Event(EVENT_INFO(EV_THIS_CONTROL_DESELECT_ITEM, "OnDeSelectItem", PFN_LISTBOX_NOTIFICATION));
}

CListBox::CListBox() {
    size = {150, 150};
    draw_flags.Clear(ControlDraw::header);
}

int CListBox::InitInstance() {
    if (const int error = CBaseControl::InitInstance()) return error;
    if (!(header = CreateChild<CHeader>())) return -1;
    if (!(ctrl_client = CreateRowArea(*this, CListItem::kDefaultHeight))) return -1;
    ctrl_client->KeepRowStack(CListItem::IsQuietRow);
    return 0;
}

CListItem* CListBox::AddItem(const char* itemText) {
    CListItem* item = ctrl_client ? ctrl_client->CreateChild<CListItem>() : nullptr;
    if (item) item->caption.text.Assign(itemText);
    return item;
}

void CListBox::ClearItems() {
    if (ctrl_client) ctrl_client->DestroyChildren(CListItem::kClassName);
}

void CListBox::SelectItem(CListItem* item, bool scroll) {
    const DispatchScope scope;
    if (CListItem* old = selected_item) {
        old->state_flags.Clear(ControlState::selected);
        OnDeSelectItem(old);
    }
    selected_item = item;
    if (!selected_item) return;
    item->state_flags.Set(ControlState::selected);
    OnSelectItem(item);
    if (scroll && item->IsAlive() && ctrl_client) ScrollIntoView(*ctrl_client, *item);
}

int CListBox::OnSelectItem(CListItem* item) {
    return GetHandlerTable().Call(EV_THIS_CONTROL_SELECT_ITEM, {.object = item}).value_or(0);
}

int CListBox::OnDeSelectItem(CListItem* item) {
    return GetHandlerTable().Call(EV_THIS_CONTROL_DESELECT_ITEM, {.object = item}).value_or(0);
}

int CListBox::OnItemMouseDown(CMouseEvent* event) {
    auto* item = dynamic_cast<CListItem*>(event->cn_mouse_clicked_at);
    if (!item) return kNotHandled;
    SelectItem(item, false);
    return 0;
}

int CListBox::OnMouseDown(CMouseEvent* event) {
    const DispatchScope scope;
    CBaseControl::OnMouseDown(event);
    return IsLeftButtonAlone(event->butons) ? SelectNestedSender(*event) : 0;
}

int CListBox::OnMouseMove(CMouseEvent* event) {
    const DispatchScope scope;
    CBaseControl::OnMouseMove(event);
    return SelectNestedSender(*event);
}

int CListBox::SelectNestedSender(const CMouseEvent& event) {
    auto* item = dynamic_cast<CListItem*>(event.sender);
    if (!item) return kNotHandled;
    if (item->parent != ctrl_client) SelectItem(item, false);
    return 0;
}

int CListBox::OnKeyPress(CKeyboardEvent* event) {
    const DispatchScope scope;
    CBaseControl::OnKeyPress(event);
    const auto select = [this](const CListItem* from, Step step) {
        CListItem* item = ctrl_client ? FindChildFrom<CListItem>(*ctrl_client, from, step) : nullptr;
        if (item) SelectItem(item, true);
    };
    switch (event->key) {
        case kKeyHome:
        case kKeyEnd:
            select(nullptr, event->key == kKeyHome ? Step::Next : Step::Previous);
            return kNotHandled;
        case kKeyDown:
        case kKeyUp:
            select(selected_item, event->key == kKeyDown ? Step::Next : Step::Previous);
            return 0;
        case kKeyPageUp:
        case kKeyPageDown:
            return 0;
        default:
            return kNotHandled;
    }
}

void CListBox::Update() {
    CBaseControl::Update();
    if (IsVisible()) ArrangeItems(ctrl_client, 0);
}

void CListBox::ArrangeItems(CBaseControl* container, int indent) {
    if (!container || !ctrl_client) return;
    const TRect2D area = ctrl_client->GetClientRect(kRowsArea);
    const int width = WrappingSub(area.Width(), indent);
    RowStack* stack = container->GetRowStack();
    const RowStack::Layout layout{.indent = indent, .top = area.top, .width = width};
    // Every row would be put where it lies, unless there are rows that the stack does not know.
    if (stack && stack->HoldsFor(layout) && !HasRowsApart(*container, *stack)) return;

    int height = 0;
    for (CBaseControl* child : container->children) {
        if (child->Is(ControlState::hidden) || !IsListItem(*child)) continue;
        child->pos = {indent, WrappingAdd(area.top, height)};
        child->size.x = width;
        height = WrappingAdd(height, child->size.y);
    }
    if (container != ctrl_client) container->SetSize(area.Width(), height);
    if (stack) stack->Stacked(*container, layout);
}
