#include "Quib/Controls/ComboBoxPopUpWindow.h"

#include <algorithm>
#include <vector>

#include "Quib/Controls/Button.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/PropSystem/Registration.h"

namespace {

constexpr int kFrameHeight = 4;

CComboBoxPopUpWindowItem* AsItem(CObjWithProps* object) {
    return dynamic_cast<CComboBoxPopUpWindowItem*>(object);
}

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CComboBoxPopUpWindowItem);

void CComboBoxPopUpWindowItem::Register() {
    REGISTER_CLASS_INTERNAL(CComboBoxPopUpWindowItem, CBaseControl, ECIF_GUI_PART);
}

CComboBoxPopUpWindowItem::CComboBoxPopUpWindowItem() {
    draw_flags.Clear(ControlDraw::border | ControlDraw::header);
    draw_flags.Set(ControlDraw::swap_caption_and_text);
    size = {200, 18};
    abilities.Set(Ability::no_accept_focus);
}

int CComboBoxPopUpWindowItem::OnMouseClick(CMouseEvent* event) {
    if (auto* list = dynamic_cast<CComboBoxPopUpWindow*>(parent)) list->ChooseAndClose(event);
    return IsAlive() ? CBaseControl::OnMouseClick(event) : 0;
}

int CComboBoxPopUpWindowItem::OnMouseMove(CMouseEvent* event) {
    if (auto* list = dynamic_cast<CComboBoxPopUpWindow*>(parent)) list->SetHotItem(this);
    return CBaseControl::OnMouseMove(event);
}

OBJ_WITH_PROPS_CPP_DECL(CComboBoxPopUpWindow);

void CComboBoxPopUpWindow::Register() {
    REGISTER_CLASS_INTERNAL(CComboBoxPopUpWindow, CPopUpWindow, ECIF_GUI_PART)
        .Property("max_height", &CComboBoxPopUpWindow::max_height)
        .Handler(EV_COMBO_ITEM_CHOSEN, &CComboBoxPopUpWindow::OnItemChosen);
}

void CComboBoxPopUpWindow::SetOwner(CComboBox* owner) {
    m_owner = owner;
}

void CComboBoxPopUpWindow::SetHotItem(CBaseControl* item) {
    if (m_hotItem) m_hotItem->state_flags.Clear(ControlState::selected);
    m_hotItem = item;
    if (item) item->state_flags.Set(ControlState::selected);
}

int CComboBoxPopUpWindow::OnItemChosen(CBaseEvent* event) {
    auto* chosen = dynamic_cast<CBaseControl*>(event ? event->sender : nullptr);
    if (!chosen || !m_owner) return kNotHandled;
    m_owner->SetSelectedItem(chosen);
    return 0;
}

void CComboBoxPopUpWindow::ChooseAndClose(CBaseEvent* event) {
    const DispatchScope scope;
    OnItemChosen(event);
    if (IsAlive()) Close();
}

int CComboBoxPopUpWindow::OnMouseClick(CMouseEvent* event) {
    if (!AsItem(event->sender)) return kNotHandled;
    ChooseAndClose(event);
    return IsAlive() ? CBaseControl::OnMouseClick(event) : 0;
}

int CComboBoxPopUpWindow::OnMouseMove(CMouseEvent* event) {
    CPopUpWindow::OnMouseMove(event);
    CBaseControl* item = AsItem(event->sender);
    if (!item || item->parent != this) return kNotHandled;
    SetHotItem(item);
    return 0;
}

// The box and its button close the list by their own clicks.
bool CComboBoxPopUpWindow::IsOutside(const CBaseControl* control) const {
    if (control && m_owner && (control == m_owner || control == m_owner->bt_popup)) return false;
    return CPopUpWindow::IsOutside(control);
}

void CComboBoxPopUpWindow::AddChild(CBaseControl* child) {
    CPopUpWindow::AddChild(child);
    m_itemsChanged = true;
}

void CComboBoxPopUpWindow::RemoveChild(CBaseControl* child) {
    CPopUpWindow::RemoveChild(child);
    m_itemsChanged = false;
}

void CComboBoxPopUpWindow::SortIfChanged() {
    if (m_itemsChanged) SortItems();
    m_itemsChanged = false;
}

int CComboBoxPopUpWindow::CompareItems(const CBaseControl& a, const CBaseControl& b) {
    return a.caption.text.View().compare(b.caption.text.View());
}

void CComboBoxPopUpWindow::SortItems() {
    if (!m_owner || !m_owner->combo_box_flags.Has(ComboBoxFlag::alpha_sort)) return;
    // Every pair of entries is put in order in turn, which sorts them and decides where equal captions end up. The
    // other children keep their places between them.
    std::vector<CBaseControl*> order;
    for (CBaseControl* child : children) order.push_back(child);
    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = 0; j < count; ++j) {
            if (i == j || !AsItem(order[i]) || !AsItem(order[j])) continue;
            if (CompareItems(*order[i], *order[j]) < 0) std::swap(order[i], order[j]);
        }
    }
    ControlList sorted;
    for (CBaseControl* child : order) sorted.Add(child);
    children = std::move(sorted);
}

void CComboBoxPopUpWindow::UpdateLayout() {
    const int width = GetClientRect(kClientArea).Width();
    int y = 0;
    for (CBaseControl* child : ChildrenOf()) {
        if (IsInternalChild(child) || child->align != TAlign::none) continue;
        child->SetPos(0, y);
        child->SetSize(width, child->size.y);
        y = WrappingAdd(y, child->size.y);
    }
    SetSize(size.x, std::min(WrappingAdd(y, kFrameHeight), max_height));
}

void CComboBoxPopUpWindow::Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) {
    if (!Is(ControlState::hidden)) UpdateLayout();
    CPopUpWindow::Draw(origin, clip, renderer);
}
