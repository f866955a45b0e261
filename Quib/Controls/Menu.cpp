/*
 * Lays the items of a pop-up menu out as a horizontal bar and drops their sub-menus below it. The
 * inherited m_selectedItem names the current item, and m_isOpen tells whether the bar is dropping
 * menus. A click arrives through DispatchItemClick, which selects an item if none is selected and
 * then toggles. Hovering arrives through SelectItem, which carries the open state over from the
 * old item to the new one.
 */
#include "Quib/Controls/Menu.h"

#include "Quib/Forms/BaseForm.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CMenu);

namespace {

constexpr int kItemGap = 4;

void CloseDropDown(const CMenuItem& item) {
    if (item.sub_menu && !item.sub_menu->Is(ControlState::hidden)) item.sub_menu->Close();
}

}  // namespace

void CMenu::Register() {
    REGISTER_CLASS_INTERNAL(CMenu, CPopUpMenu, ECIF_GUI_PART);
}

CMenu::CMenu() {
    size.y = 22;
    align = TAlign::top;
    draw_flags.Clear(ControlDraw::screen_positioned | ControlDraw::draw_by_desktop);
    state_flags.Clear(ControlState::hidden);
    abilities.Set(kUnscrolled);
    window_color = WithAlphaByte(window_color, 0x7f);
}

CBaseForm* CMenu::GetForm() const {
    return IsAlive() ? dynamic_cast<CBaseForm*>(parent) : nullptr;
}

CMenuItem* CMenu::AddItem(const char* itemCaption, TEventCode code, TImageListImageID image) {
    CMenuItem* item = CPopUpMenu::AddItem(itemCaption, code, image);
    if (!item) return nullptr;
    item->caption.align.horz = TAlign::center;
    // GetArrow returns null for this flag, so a bar item neither reserves width for an arrow nor
    // draws one.
    item->menu_item_flags.Set(MenuItemFlag::do_not_show_more);
    return item;
}

void CMenu::UpdateVisibility() {
    bool hasVisibleItems = false;
    for (const CMenuItem* item : ChildrenOf<CMenuItem>()) hasVisibleItems |= item->IsVisible();
    state_flags.Set(ControlState::minimized, !hasVisibleItems);
}

void CMenu::UpdateLayout() {
    const int height = GetClientRect(kScrollView).Height();
    int x = 0;
    for (CMenuItem* item : ChildrenOf<CMenuItem>()) {
        if (!item->IsVisible()) continue;
        item->pos = {x, 0};
        item->size = {item->CalcWidth(), height};
        // Items 50 and 30 wide start at 0 and 54; a hidden item takes neither width nor gap.
        x = WrappingAdd(x, WrappingAdd(item->size.x, kItemGap));
    }
}

void CMenu::ToggleDropDown() {
    const CMenuItem* item = m_selectedItem;
    if (!item) return;
    const DispatchScope scope;
    if (m_isOpen) {
        CloseDropDown(*item);
    } else if (item->sub_menu) {
        const TPoint2D corner = item->ClientToScreen({0, item->size.y});
        item->sub_menu->PopUp(corner.x, corner.y);
    }
    // Flips even for an item without a sub-menu, so the bar then counts as open and the next item
    // hovered drops its menu.
    m_isOpen = !m_isOpen;
}

void CMenu::SelectItem(CMenuItem* item) {
    const DispatchScope scope;
    // Read before m_isOpen is reset below. In design mode a marked bar counts as open, since
    // CMenuItem::OnMark passes the mark of an item to its menu.
    const bool wasOpen = m_isOpen || (g_GUIModeFlags.Has(GUIMode::design_mode) && Is(ControlState::marked));
    if (CMenuItem* previous = m_selectedItem) {
        previous->draw_flags.Clear(ControlDraw::border);
        if (wasOpen && previous->sub_menu) {
            CloseDropDown(*previous);
            m_isOpen = false;
        }
    }

    m_selectedItem = item;
    if (!m_selectedItem) return;
    if (item->sub_menu) {
        CMouseEvent click = MakeOpeningClick(item);
        // The base version is named because this class's override would take the click for a real
        // one and toggle the drop-down.
        CPopUpMenu::DispatchItemClick(&click);
    }
    item->draw_flags.Set(ControlDraw::border);
    m_isOpen = false;
    if (wasOpen) ToggleDropDown();
}

int CMenu::DispatchItemClick(CMouseEvent* event) {
    const DispatchScope scope;
    const WeakRef<CObjWithProps> item = event->sender;
    const auto isCutShort = [&] { return !IsAlive() || item != event->sender; };

    // The form hears of the click a second time from the pop-up menu's report.
    if (CBaseForm* form = GetForm()) form->OnMainMenuClick(event);
    if (isCutShort()) return 0;
    CPopUpMenu::DispatchItemClick(event);
    if (isCutShort() || !IsLeftButtonAlone(event->butons)) return 0;

    if (!m_selectedItem) {
        auto* clicked = dynamic_cast<CMenuItem*>(event->cn_mouse_clicked_at);
        if (!clicked) return kNotHandled;
        SelectItem(clicked);
    }
    ToggleDropDown();
    return 0;
}

int CMenu::OnItemMouseEnter(CBaseEvent* event) {
    CMenuItem* item = m_selectedItem;
    if (item && event->sender == item) item->draw_flags.Set(ControlDraw::border);
    return 0;
}

int CMenu::OnItemMouseLeave(CBaseEvent* event) {
    CMenuItem* item = m_selectedItem;
    // While the bar is open, the item keeps its border when the mouse moves down into the
    // drop-down.
    if (item && event->sender == item && !m_isOpen) item->draw_flags.Clear(ControlDraw::border);
    return 0;
}

void CMenu::Close() {
    // A click on an item without a sub-menu gets here through GetRootMenu; dropping the selection
    // clears the border and closes the drop-down.
    if (m_isOpen && FindDeskTop()) SelectItem(nullptr);
}
