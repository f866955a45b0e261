/*
 * Stacks menu items in rows, opens their sub-menus beside them and reports clicks to the topmost
 * menu. Hovering leads through HoverItem and SelectItem to OpenSubMenu, which lays the sub-menu
 * out, reports an opening click and pops the sub-menu up. Two links hold a chain together: the
 * parents, through GetMenuAbove, lead up for reports and CloseMenuChain, and m_openedSubMenu leads
 * down for Close. CMenu derives from this class and replaces layout, selection and closing, so
 * calls to those methods here may land in the bar.
 */
#include "Quib/Controls/PopUpMenu.h"

#include "Quib/Controls/Menu.h"
#include "Quib/DeskTop/DeskTop.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Math.h"

OBJ_WITH_PROPS_CPP_DECL(CPopUpMenu);

namespace {

constexpr TPoint2D kMarkSize{16, 16};
constexpr TColor32 kMarkColor = 0xf77f7ff7;
constexpr int kItemInset = 4;  // by which an item is narrower than its menu
constexpr TPoint2D kScreenWithoutDeskTop{640, 480};

/// The menu that holds the item from which `menu` hangs.
CPopUpMenu* GetMenuAbove(const CPopUpMenu& menu) {
    const auto* item = dynamic_cast<const CMenuItem*>(menu.parent);
    return item ? item->GetOwnerMenu() : nullptr;
}

CBaseForm* FindMenuBarForm(const CBaseControl* control) {
    // From a drop-down the parents run from menu to item to bar. A menu that hangs from no bar
    // yields null.
    for (; control; control = control->parent) {
        const auto* bar = dynamic_cast<const CMenu*>(control);
        if (bar && bar->GetForm()) return bar->GetForm();
    }
    return nullptr;
}

/// To the right of the item, or to its left when the screen ends too soon; and no lower than the screen allows.
TPoint2D PlaceBeside(const CMenuItem& item, TPoint2D menuSize) {
    const CBaseControl* desktop = GetDeskTopControl();
    // The furthest top left corner at which the menu still fits. On a 640 by 480 screen, a menu of
    // 100 by 200 gives 540, 280. An item at x 500, 60 wide, would put it at 560, so it goes to the
    // left, at 400.
    const TPoint2D last = (desktop ? desktop->size : kScreenWithoutDeskTop) - menuSize;
    TPoint2D place = item.ClientToScreen({item.size.x, 0});
    if (place.x > last.x) place.x = (item.GetScreenPos() - menuSize).x;
    place.y = Min(place.y, last.y);
    return place;
}

}  // namespace

void CPopUpMenu::Register() {
    RegisterSet<MenuItemFlag>("TMenuItemFlags", {{"show_check", MenuItemFlag::show_check},
                                                 {"divader", MenuItemFlag::divader},
                                                 {"checked", MenuItemFlag::checked},
                                                 {"auto_modify", MenuItemFlag::auto_modify},
                                                 {"do_not_show_more", MenuItemFlag::do_not_show_more}});
    REGISTER_CLASS_INTERNAL(CPopUpMenu, CPopUpWindow, ECIF_GUI_DEFAULT)
        .Property("im_more", &CPopUpMenu::im_more)
        .Property("im_checked", &CPopUpMenu::im_checked)
        .Property("im_unchecked", &CPopUpMenu::im_unchecked)
        .Property("im_divader", &CPopUpMenu::im_divader)
        .Event(EVENT_INFO(EV_MENU_ITEM_CLICK, "OnMenuItemClick",
                          HandlerPrototype{PFN_MOUSE_EVENT.name, "int %s( CMouseEvent * pMouseEvent )"}))
        .Handler(EV_MENU_ITEM_CLICK, &CPopUpMenu::OnMenuItemClick);
}

CPopUpMenu::CPopUpMenu() {
    state_flags.Set(ControlState::hidden);
}

int CPopUpMenu::InitInstance() {
    if (const int error = CPopUpWindow::InitInstance()) return error;
    im_checked = MakeControlImage("textures/GUI/chb_im_checked_3", kMarkSize, kMarkColor);
    im_unchecked = MakeControlImage("textures/GUI/chb_im_unchecked_1", kMarkSize, kMarkColor);
    im_more = MakeControlImage("textures/GUI/ed_im_scroll_right", kMarkSize, kMarkColor);
    im_divader = MakeControlImage("", kMarkSize, kMarkColor);
    return 0;
}

int CPopUpMenu::OnRecreateImages(CBaseEvent* /*event*/) {
    for (ImageSlot* slot : {&im_more, &im_checked, &im_unchecked, &im_divader}) RecreateImage(*slot);
    return 0;
}

// The items

CMenuItem* CPopUpMenu::AddItem(const char* itemCaption, TEventCode code, TImageListImageID image) {
    auto* item = CreateChild<CMenuItem>();
    if (!item) return nullptr;
    item->event_code = code;
    item->image_id = image;
    // A lone dash makes a separator and isn't kept as a caption; with null the item stays an
    // ordinary one without a caption set.
    if (itemCaption && std::string_view(itemCaption) == "-") {
        item->menu_item_flags.Set(MenuItemFlag::divader);
    } else if (itemCaption) {
        item->caption.text = itemCaption;
    }
    return item;
}

CPopUpMenu* CPopUpMenu::CreateSubMenu(CMenuItem* item) {
    return CreateControl<CPopUpMenu>(item);
}

int CPopUpMenu::GetMenuItemCount() const {
    int count = 0;
    for ([[maybe_unused]] const CMenuItem* item : ChildrenOf<CMenuItem>()) ++count;
    return count;
}

CMenuItem* CPopUpMenu::FindItemByEventCode(TEventCode code, const CPopUpMenu* menu) const {
    for (CMenuItem* item : (menu ? menu : this)->ChildrenOf<CMenuItem>()) {
        // An item is tested before its sub-menu, and the search goes depth first. With
        // kNoEventCode it finds the first item that has no code.
        if (item->event_code == code) return item;
        if (CMenuItem* found = item->sub_menu ? FindItemByEventCode(code, item->sub_menu) : nullptr) return found;
    }
    return nullptr;
}

CPopUpMenu* CPopUpMenu::GetRootMenu(const CPopUpMenu* stop) {
    CPopUpMenu* above = GetMenuAbove(*this);
    // From a sub-menu inside the File menu of a bar, a null stop gives the bar, while passing the
    // bar as stop gives the File drop-down.
    return above && above != stop ? above->GetRootMenu(stop) : this;
}

void CPopUpMenu::UpdateLayout() {
    // CalcWidth adds the menu's text offset to each width, so the offset starts at zero here and
    // is added once to the widest.
    m_textOffset = {};
    int widest = 0;
    bool hasChecks = false;
    for (const CMenuItem* item : ChildrenOf<CMenuItem>()) {
        if (!item->IsVisible()) continue;
        widest = Max(widest, item->CalcWidth());
        hasChecks |= item->ShowsCheck();
    }
    if (hasChecks && im_checked) m_textOffset.x = im_checked->size.x;
    // Items up to 90 wide beside a check column of 16 give a menu of 106 and rows of 102.
    size.x = WrappingAdd(widest, m_textOffset.x);

    int y = 0;
    // Only fields are written here, so no handler can change the list during the loop, which needs no copy of it.
    for (CBaseControl* child : children) {
        auto* item = ControlCast<CMenuItem>(child);
        if (!item || !item->IsVisible()) continue;
        item->pos = {0, y};
        item->size.x = WrappingSub(size.x, kItemInset);
        y = WrappingAdd(y, item->size.y);
    }
    // The frame and the header lie around the rows.
    if (Draws(ControlDraw::border)) y = WrappingAdd(y, WrappingAdd(border_size, border_size));
    if (Draws(ControlDraw::header)) y = WrappingAdd(y, header_height);
    size.y = y;
    if (const CBaseControl* desktop = GetDeskTopControl()) size.y = Min(size.y, desktop->size.y);
}

// The selection

void CPopUpMenu::HoverItem(CMenuItem* item) {
    // CMenu::SelectItem has no such test of its own and would close and reopen the drop-down of
    // the same item.
    if (item != m_selectedItem) SelectItem(item);
}

void CPopUpMenu::SelectItem(CMenuItem* item) {
    CMenuItem* previous = m_selectedItem;
    if (item == previous) return;
    if (item) ReportIfForeign(*item, "illegal select item");

    const DispatchScope scope;
    if (previous) {
        previous->state_flags.Clear(ControlState::selected);
        CPopUpMenu* open = previous->sub_menu;
        // A sub-menu that the new item shares stays open.
        if (open && !(item && item->sub_menu == open)) open->Close();
    }
    m_selectedItem = item;
    // A separator takes the selection, which closes the previous sub-menu, but it is neither
    // highlighted nor opened.
    if (!m_selectedItem || item->IsSeparator()) return;
    item->state_flags.Set(ControlState::selected);
    if (item->sub_menu) OpenSubMenu(*item);
}

void CPopUpMenu::ReportIfForeign(const CMenuItem& item, ErrorFormat message) const {
    if (item.parent != this) ReportToolkitError(message);
}

void CPopUpMenu::OpenSubMenu(CMenuItem& item) {
    ReportIfForeign(item, "fuck !");
    CPopUpMenu* menu = item.sub_menu;
    m_openedSubMenu = menu;
    // PlaceBeside needs the size of the menu, which the layout works out.
    menu->UpdateLayout();
    const TPoint2D place = PlaceBeside(item, menu->size);

    CMouseEvent click = MakeOpeningClick(&item);
    // Opening counts as a click on the item, so handlers run before the sub-menu shows and may
    // destroy it; hence the check below.
    DispatchItemClick(&click);
    if (menu->IsAlive()) menu->PopUp(place.x, place.y, this);
}

CMouseEvent CPopUpMenu::MakeOpeningClick(CMenuItem* item) {
    auto click = MakeEvent<CMouseEvent>(EV_THIS_CONTROL_MOUSE_CLICK, item, nullptr);
    click.butons = Button::Left;
    click.cn_mouse_clicked_at = item;
    return click;
}

int CPopUpMenu::OnAnyObjectDestroying(CBaseEvent* event) {
    // Deselecting also closes the item's sub-menu; on a bar, CMenu's override does it.
    if (m_selectedItem && event->sender == m_selectedItem) SelectItem(nullptr);
    return CPopUpWindow::OnAnyObjectDestroying(event);
}

// Clicks

int CPopUpMenu::DispatchItemClick(CMouseEvent* event) {
    const DispatchScope scope;
    const WeakRef<CObjWithProps> item = event->sender;
    // The topmost menu raises the event, so one handler there hears the whole tree. Its result is
    // returned whatever the form does.
    const int result = GetRootMenu()->OnMenuItemClick(event);
    // The event goes no further once its handlers have destroyed this menu or the item.
    if (!IsAlive() || item != event->sender) return result;
    if (CBaseForm* form = FindMenuBarForm(this)) form->OnMainMenuClick(event);
    return result;
}

int CPopUpMenu::OnMenuItemClick(CMouseEvent* event) {
    return CallExternalHandler(EV_MENU_ITEM_CLICK, event);
}

int CPopUpMenu::OnMouseClick(CMouseEvent* event) {
    const DispatchScope scope;
    CPopUpWindow::OnMouseClick(event);
    const auto* item = dynamic_cast<const CMenuItem*>(event->sender);
    if (!item) return 0;
    // Only this menu's own items with a command code close the chain.
    if (item->GetOwnerMenu() != this || item->IsSeparator() || item->event_code == kNoEventCode) return kNotHandled;
    CloseMenuChain(nullptr);
    return 0;
}

// Closing

void CPopUpMenu::CloseMenuChain(const CMenuItem* item) {
    // A null item closes the chain unconditionally; one with a sub-menu keeps it open.
    if (item && item->sub_menu) return;
    CPopUpMenu* above = GetMenuAbove(*this);
    // Climbs to the highest pop-up but stops below a bar, which is not closed from here.
    if (above && !dynamic_cast<CMenu*>(above)) {
        above->CloseMenuChain(item);
    } else {
        Close();
    }
}

void CPopUpMenu::Close() {
    CDeskTop* desktop = FindDeskTop();
    if (!desktop) return;
    const DispatchScope scope;
    // Each menu drops its selection before the desktop closes it, and the links lead on to the
    // menus opened below.
    for (CPopUpMenu* menu = this; menu; menu = menu->m_openedSubMenu) {
        menu->SelectItem(nullptr);
        desktop->ClosePopUp(menu);
    }
}

// The mark comes from CMenuItem::OnMark. Outside design mode, or with nothing marked, the pop-up
// window's own rule decides.
bool CPopUpMenu::IsOutside(const CBaseControl* control) const {
    // A menu stays open while the form designer works on one of its items.
    if (g_GUIModeFlags.Has(GUIMode::design_mode) && HasStateInChain(ControlState::marked)) return false;
    return CPopUpWindow::IsOutside(control);
}
