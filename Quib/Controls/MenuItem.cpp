/*
 * Measures and draws one menu entry and handles its mouse events, leaving selection, closing and
 * click reports to the menu that holds it. The mouse handlers run the base control's part first
 * and only then ask GetOwnerMenu, whose answer may have changed by then. CalcWidth feeds the
 * owner's UpdateLayout, and it shares GetArrow and ShowsCheck with DrawMarks, so that room is
 * reserved under the same conditions under which the marks are drawn.
 */
#include "Quib/Controls/MenuItem.h"

#include "Quib/Controls/PopUpMenu.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/RendererWrapper.h"

OBJ_WITH_PROPS_CPP_DECL(CMenuItem);

namespace {

constexpr int kCaptionPadding = 10;
constexpr int kSeparatorInset = 10;
constexpr int kSeparatorThickness = 3;

void DrawSeparator(const TRect2D& area, CRendererWrapper& renderer) {
    // An area 18 high with its top at 0 gives (18 - 3) / 2 = 7.
    const int y = area.top + WrappingSub(area.Height(), kSeparatorThickness) / 2;
    renderer.MoveTo({area.left + kSeparatorInset, y});
    renderer.LineTo({WrappingSub(area.right, kSeparatorInset), y}, kColorWhite, kSeparatorThickness);
}

/// At its own size, halfway down the area.
void DrawMark(const CImage& mark, int left, const TRect2D& area, CRendererWrapper& renderer) {
    const int top = area.top + WrappingSub(area.Height(), mark.size.y) / 2;
    renderer.DrawImage(&mark, TRect2D::FromSize({left, top}, mark.size), mark.color, kWholeImage);
}

}  // namespace

void CMenuItem::Register() {
    REGISTER_CLASS_INTERNAL(CMenuItem, CBaseControl, ECIF_GUI_PART)
        .Property("sub_menu", &CMenuItem::sub_menu)
        .Property("event_code", &CMenuItem::event_code, "TEventCode")
        .Property("menu_item_flags", &CMenuItem::menu_item_flags, "TMenuItemFlags")
        .Property("image_id", &CMenuItem::image_id);
}

CMenuItem::CMenuItem() {
    size = {100, 18};
    draw_flags.Set(ControlDraw::swap_caption_and_text);
    draw_flags.Clear(ControlDraw::border | ControlDraw::header | ControlDraw::do_fill_alpha);
}

CPopUpMenu* CMenuItem::GetOwnerMenu() const {
    return IsAlive() ? ControlCast<CPopUpMenu>(parent) : nullptr;
}

int CMenuItem::GetOwnerItemCount() const {
    const CPopUpMenu* menu = GetOwnerMenu();
    return menu ? menu->GetMenuItemCount() : 0;
}

CPopUpMenu* CMenuItem::GetSubMenu() {
    if (!sub_menu) {
        CPopUpMenu* menu = GetOwnerMenu();
        // The owner menu makes the sub-menu as a child of this item; an item outside a menu makes
        // its own. The result may be null, hence the test in AddSubItem.
        sub_menu = menu ? menu->CreateSubMenu(this) : CreateChild<CPopUpMenu>();
    }
    return sub_menu;
}

CMenuItem* CMenuItem::AddSubItem(const char* itemCaption, TEventCode code, TImageListImageID image) {
    CPopUpMenu* menu = GetSubMenu();
    return menu ? menu->AddItem(itemCaption, code, image) : nullptr;
}

void CMenuItem::ClearSubItems() {
    // Only the items go. The sub-menu stays for later AddSubItem calls, and with no items left
    // GetArrow returns null.
    if (sub_menu) sub_menu->DestroyChildren(kClassName);
}

const CImage* CMenuItem::GetArrow(const CPopUpMenu& menu) const {
    if (menu_item_flags.Has(MenuItemFlag::do_not_show_more)) return nullptr;
    const CPopUpMenu* subMenu = sub_menu;
    // The count includes hidden items, so a sub-menu whose items are all hidden still gets its
    // arrow.
    return subMenu && subMenu->GetMenuItemCount() > 0 ? menu.im_more.get() : nullptr;
}

int CMenuItem::CalcWidth() const {
    CRendererWrapper* renderer = GetRendererWrapper();
    // Without a renderer the caption can't be measured, so the present width stands.
    if (!renderer) return size.x;

    // In a menu without text offset or checks, a caption 60 wide with an arrow 16 wide needs 60 +
    // 10 + 16 = 86.
    TPoint2D extent = m_captionMeasure.Of(caption, *renderer) + kCaptionPadding;
    if (const CPopUpMenu* menu = GetOwnerMenu()) {
        extent.AddPoint(menu->GetTextOffset());
        if (const CImage* arrow = GetArrow(*menu)) extent.AddPoint(arrow->size);
        if (ShowsCheck() && menu->im_unchecked) extent.AddPoint(menu->im_unchecked->size);
    }
    return extent.x;
}

void CMenuItem::DrawContent(TPoint2D /*origin*/, const TRect2D& clip, CRendererWrapper& renderer) {
    const std::optional<TRect2D> area = BeginContent(clip, renderer);
    if (!area) return;

    TPoint2D offset;
    if (const CPopUpMenu* menu = GetOwnerMenu()) {
        // A separator has no marks, caption or selection fill, so drawing ends here.
        if (IsSeparator()) {
            if (!HasPicture(menu->im_divader)) DrawSeparator(*area, renderer);
            return;
        }
        DrawMarks(*menu, *area, renderer);
        offset = menu->GetTextOffset();
    }
    if (Can(Ability::can_click) && Is(ControlState::mouse_pressed)) offset.AddPoint(kPressedShift);
    renderer.DrawTextBlock(*area, offset.x, offset.y, &GetContentText());
    if (Is(ControlState::selected)) renderer.FillRectDefault(*area);
}

void CMenuItem::DrawMarks(const CPopUpMenu& menu, const TRect2D& area, CRendererWrapper& renderer) const {
    const ImageSlot& check = IsChecked() ? menu.im_checked : menu.im_unchecked;
    // The checked flag alone draws nothing; show_check must be set too.
    if (ShowsCheck() && check) DrawMark(*check, area.left, area, renderer);
    // Flush with the right edge: with that edge at 120, an arrow 16 wide starts at 104.
    if (const CImage* arrow = GetArrow(menu)) DrawMark(*arrow, WrappingSub(area.right, arrow->size.x), area, renderer);
}

int CMenuItem::OnMouseClick(CMouseEvent* event) {
    // Each step runs handlers, and an item that they have destroyed has no owner menu.
    const DispatchScope scope;
    CBaseControl::OnMouseClick(event);
    // Toggled before the menu's report, so that its click handlers read the new state. A click
    // sent by another object leaves the mark alone.
    if (event->sender == this && menu_item_flags.Has(MenuItemFlag::auto_modify)) SetChecked(!IsChecked());
    // Only an item without a sub-menu ends the menu session; one with a sub-menu must keep its
    // chain open.
    if (CPopUpMenu* menu = GetOwnerMenu(); menu && !sub_menu) menu->GetRootMenu()->Close();
    if (CPopUpMenu* menu = GetOwnerMenu()) menu->DispatchItemClick(event);
    return 0;
}

int CMenuItem::OnMouseDown(CMouseEvent* event) {
    CBaseControl::OnMouseDown(event);
    return 0;
}

int CMenuItem::OnMouseMove(CMouseEvent* event) {
    const DispatchScope scope;
    CBaseControl::OnMouseMove(event);
    CPopUpMenu* menu = GetOwnerMenu();
    if (!menu) return kNotHandled;
    if (menu->GetSelectedItem() != this) menu->HoverItem(this);
    return 0;
}

int CMenuItem::OnMouseEnter(CBaseEvent* event) {
    CBaseControl::OnMouseEnter(event);
    if (CPopUpMenu* menu = GetOwnerMenu()) menu->OnItemMouseEnter(event);
    return 0;
}

int CMenuItem::OnMouseLeave(CBaseEvent* event) {
    CBaseControl::OnMouseLeave(event);
    if (CPopUpMenu* menu = GetOwnerMenu()) menu->OnItemMouseLeave(event);
    return 0;
}

int CMenuItem::OnMark(CBaseEvent* event) {
    const int result = CBaseControl::OnMark(event);
    // In design mode CMenu::SelectItem and CPopUpMenu::IsOutside read this mark to keep the menu
    // open.
    if (CPopUpMenu* menu = GetOwnerMenu()) menu->state_flags.Set(ControlState::marked);
    return result;
}

int CMenuItem::OnUnmark(CBaseEvent* event) {
    const int result = CBaseControl::OnUnmark(event);
    if (CPopUpMenu* menu = GetOwnerMenu()) menu->state_flags.Clear(ControlState::marked);
    return result;
}
