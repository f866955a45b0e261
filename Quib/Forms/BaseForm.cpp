/*
 * Builds a window from a header, an icon button, caption buttons and two menus, and switches it
 * between normal, minimized and maximized. InitInstance creates the parts and keeps them as weak
 * references, so the later methods test each one before use. Caption button clicks arrive in
 * OnSystemButton. Each change of state passes through EnterWindowState, which may refuse it and
 * saves the normal rectangle before the caller moves or sizes the form. DrawChildren paints the
 * caption buttons, and Draw adds the menu bar last.
 */
#include "Quib/Forms/BaseForm.h"

#include "Quib/Controls/Menu.h"
#include "Quib/DeskTop/DeskTop.h"
#include "Quib/Forms/SystemMenu.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CBaseForm);

namespace {

/// From left to right.
constexpr struct {
    TSystemButtonID id;
    TImageListImageID image;
    TEventCode code;
    bool isShown;
} kCaptionButtons[] = {
    {TSystemButtonID::help, TImageListImageID::sys_bt_help, kCommandHelp, false},
    {TSystemButtonID::minimize, TImageListImageID::sys_bt_minimize, kCommandMinimize, true},
    {TSystemButtonID::normalize, TImageListImageID::sys_bt_normalize, kCommandNormalize, false},
    {TSystemButtonID::maximize, TImageListImageID::sys_bt_maximize, kCommandMaximize, true},
    {TSystemButtonID::close, TImageListImageID::sys_bt_close, kCommandClose, true},
};

// A weak reference reads as null once its control is gone, so a lost part simply counts as not
// shown.
bool Shows(const CBaseControl* part) {
    return part && part->IsVisible();
}

}  // namespace

void CBaseForm::Register() {
    RegisterEnum<TBaseFormCloseAction>("TBaseFormCloseAction",
                                       {{"hide", TBaseFormCloseAction::hide}, {"free", TBaseFormCloseAction::free}});
    REGISTER_CLASS_INTERNAL(CBaseForm, CScrolledControl, ECIF_GUI_DEFAULT)
        .Palette("Forms")
        .Property("icon_button", &CBaseForm::icon_button)
        .Property("sys_menu", &CBaseForm::sys_menu)
        .Property("main_menu", &CBaseForm::main_menu)
        .Property("close_action", &CBaseForm::close_action);
}

CBaseForm::CBaseForm() {
    size = {600, 400};
    size_limits.min = {120, 24};
    border_draw_flags = kRaisedBorder;
    abilities.Set(kMovable | kSizable | Ability::order_change);
}

int CBaseForm::InitInstance() {
    if (const int error = CScrolledControl::InitInstance()) return error;
    // The chain stops at the first part that cannot be made and yields -1; parts made before it
    // are not taken down here.
    return CreateIconButton() && CreateCaptionButtons() && CreateMenus() ? 0 : -1;
}

bool CBaseForm::CreateIconButton() {
    if (!(icon_button = CreateChild<CSystemMenuButton>())) return false;
    icon_button->draw_flags.Set(ControlDraw::include_header_area);
    icon_button->im_default->SetFileName("textures/GUI/fm_im_menu");
    icon_button->im_default->align = kStretched;
    icon_button->abilities.Set(kUnscrolled | Ability::no_accept_focus);
    icon_button->design_mode_flags = {};
    return true;
}

bool CBaseForm::CreateCaptionButtons() {
    // The order matters: Layout walks the list backwards from the right edge, so the last row of
    // the table ends up outermost.
    for (const auto& button : kCaptionButtons) {
        if (!caption_buttons.AddButton(button.id, button.image, button.code)) return false;
        // Normalize starts hidden because the form starts in the Normal state; EnterWindowState
        // swaps the three state buttons from then on.
        caption_buttons.ShowButton(button.id, button.isShown);
    }
    return true;
}

bool CBaseForm::CreateMenus() {
    if (!(sys_menu = CreateChild<CSystemMenu>())) return false;
    // The menu reports its clicks through this reference and finds the icon button by it. While it
    // is null the menu behaves like a plain pop-up menu.
    sys_menu->owner_form = this;
    if (!(main_menu = CreateChild<CMenu>())) return false;
    main_menu->draw_flags.Set(ControlDraw::draw_by_desktop);  // the form draws it, over its other children
    return true;
}

// Showing and closing

int CBaseForm::Close() {
    // The desktop is told first, while the form still exists, since the `free` branch destroys it.
    if (g_toolkit.pDeskTop) g_toolkit.pDeskTop->OnFormClosed(this);
    switch (close_action) {
        case TBaseFormCloseAction::hide:
            Show(false);
            return 0;
        case TBaseFormCloseAction::free:
            // The form may be gone after this call, so nothing below it may touch a member.
            DestroyControl(this);
            return 0;
    }
    return -1;
}

void CBaseForm::ShowModal(CBaseControl* owner) {
    if (g_toolkit.pDeskTop) g_toolkit.pDeskTop->ShowModal(this, owner);
}

TPoint2D CBaseForm::GetCenteredPos(TPoint2D area) const {
    // A 600 by 400 form in a 1920 by 1080 area has 1320 by 680 to spare and goes to 660, 340. A
    // form larger than the area gets a negative position, so it sticks out evenly on both sides.
    const TPoint2D spare = area - size;
    return {spare.x / 2, spare.y / 2};
}

void CBaseForm::CenterOnDeskTop() {
    if (g_toolkit.pDeskTop) pos = GetCenteredPos(g_toolkit.pDeskTop->size);
}

// The window state

/// False when the form may not change to that state. The rectangle of the normal state is kept for the way back.
bool CBaseForm::EnterWindowState(WindowState state) {
    // Refusing the present state also protects Normalize: on a form that never left Normal it
    // would otherwise apply a rectangle that was never saved.
    if (align != TAlign::none || state == m_windowState) return false;
    // The way back to Normal stays open, so a form that was maximized before it became modal can
    // still be restored.
    if (Is(ControlState::modal) && state != WindowState::Normal) return false;

    // Only the button for the state being entered is hidden. Going from Maximized to Minimized
    // shows normalize and maximize and hides minimize.
    caption_buttons.ShowButton(TSystemButtonID::normalize, state != WindowState::Normal);
    caption_buttons.ShowButton(TSystemButtonID::minimize, state != WindowState::Minimized);
    caption_buttons.ShowButton(TSystemButtonID::maximize, state != WindowState::Maximized);
    // Saved only when leaving Normal. A 600 by 400 form that is minimized, then maximized, then
    // normalized returns to 600 by 400 and not to the minimized height. The test needs the old
    // state, so m_windowState may change only after it.
    if (m_windowState == WindowState::Normal) {
        m_normalPos = pos;
        m_normalSize = size;
    }
    m_windowState = state;
    return true;
}

void CBaseForm::Minimize() {
    if (!EnterWindowState(WindowState::Minimized)) return;
    // With a header of 20 and a border of 2 the height becomes 24, or 20 when no border is drawn.
    // The width stays as it is at that moment, even if that is the maximized one.
    const int borders = Draws(ControlDraw::border) ? WrappingAdd(border_size, border_size) : 0;
    SetSize(size.x, WrappingAdd(header_height, borders));
}

void CBaseForm::Maximize() {
    if (!EnterWindowState(WindowState::Maximized) || !parent) return;
    // A client-aligned sibling does not empty the area here: that would shrink the form to nothing at the corner.
    const TRect2D area = parent->GetClientRect(ClientRect::IgnoreClientChild);
    pos = area.GetTopLeft();
    size = area.GetSize();
}

void CBaseForm::Normalize() {
    if (!EnterWindowState(WindowState::Normal)) return;
    // The saved rectangle is valid here: EnterWindowState succeeded, so the form was in another
    // state and had stored it on leaving Normal.
    pos = m_normalPos;
    size = m_normalSize;
}

// The header's buttons and the menus

void CBaseForm::OnSystemButton(CSystemButton* button) {
    // Closing takes the detour over the virtual OnCloseButton, so a derived form can change it
    // without handling the other buttons. Help and unknown ids match no line and do nothing here.
    if (button->id == TSystemButtonID::close) return OnCloseButton();
    if (button->id == TSystemButtonID::minimize) return Minimize();
    if (button->id == TSystemButtonID::maximize) return Maximize();
    if (button->id == TSystemButtonID::normalize) return Normalize();
}

int CBaseForm::ToggleSystemMenu(CBaseEvent* /*event*/) {
    if (!sys_menu) return 0;
    if (sys_menu->Is(ControlState::hidden)) {
        // Brought up to date at each opening, because the window state and `close_action` may have
        // changed since the last one.
        UpdateSystemButtons();
        // The menu opens at the lower left corner of the icon, or at the form's own corner when
        // there is no icon.
        const TPoint2D corner = icon_button ? icon_button->ClientToScreen({0, icon_button->size.y}) : GetScreenPos();
        sys_menu->PopUp(corner.x, corner.y);
    } else {
        sys_menu->Close();
    }
    return 0;
}

void CBaseForm::UpdateSystemButtons() {
    const CSystemMenu* menu = sys_menu;
    if (!menu) return;
    if (menu->mi_normalize) menu->mi_normalize->SetDisabled(m_windowState == WindowState::Normal);
    if (menu->mi_minimize) menu->mi_minimize->SetDisabled(m_windowState == WindowState::Minimized);
    if (menu->mi_maximize) menu->mi_maximize->SetDisabled(m_windowState == WindowState::Maximized);
    if (menu->mi_close) menu->mi_close->caption.text = close_action == TBaseFormCloseAction::hide ? "Hide" : "Close";
}

int CBaseForm::OnMouseDown(CMouseEvent* event) {
    const DispatchScope scope;
    if (main_menu) main_menu->SelectItem(nullptr);
    // Changing the menu's selection may run handlers that destroy the form, so the base class gets
    // the press only if the form is still alive.
    return IsAlive() ? CScrolledControl::OnMouseDown(event) : 0;
}

// Layout and drawing

TRect2D CBaseForm::GetClientRect(ClientRectFlags flags) const {
    TRect2D rect = CScrolledControl::GetClientRect(flags);
    // A hidden bar takes no height, so the area below it then starts where the base class put it.
    if (flags.Has(ClientRect::BelowMenuBar) && Shows(main_menu)) rect.top = WrappingAdd(rect.top, main_menu->size.y);
    if (flags.Has(ClientRect::HeaderText) && Shows(icon_button)) {
        // The caption text starts at the icon's right edge: an icon at 0 that is 20 wide moves the
        // left side by 20.
        rect.left = WrappingAdd(rect.left, (icon_button->pos + icon_button->size).x);
    }
    return rect;
}

void CBaseForm::Update() {
    CScrolledControl::Update();
    // ShowButton changes only a flag, so this is where a shown or hidden button, or a new header
    // size, takes effect on the positions.
    caption_buttons.Layout();
    if (CSystemMenuButton* icon = icon_button) icon->size = {header_height, header_height};
}

void CBaseForm::Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) {
    if (!IsVisible()) return;
    const DispatchScope scope;
    // Done before the base class draws, because GetClientRect reserves room for the bar only while
    // it is visible.
    if (CMenu* menu = main_menu) menu->UpdateVisibility();
    CScrolledControl::Draw(origin, clip, renderer);
    // Looked up again, as drawing may have run handlers.
    CMenu* menu = main_menu;
    if (!Shows(menu)) return;

    const TPoint2D corner = menu->GetScreenPos();
    // The bar is limited to a rectangle the size of the client area, starting at its own corner,
    // and to the caller's clip.
    menu->Draw(corner, TRect2D::FromSize(corner, GetClientRect(kClientArea).GetSize()).Intersect(clip), renderer);
}

void CBaseForm::DrawChildren(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) {
    // The other children go first, so the caption buttons are painted over them.
    CScrolledControl::DrawChildren(origin, clip, renderer);
    if (!Draws(ControlDraw::header)) return;
    const TPoint2D screenPos = GetDrawingScreenPos();
    const TPoint2D clientCorner = GetClientOrigin() + screenPos;
    for (CSystemButton* button : caption_buttons.GetButtons()) {
        if (!Shows(button)) continue;
        // The bits of the button's draw flags are read as client rectangle flags, so the two enums
        // must agree on the values used here.
        const TRect2D area = GetClientRect(kClientArea | ClientRectFlags::FromBits(button->draw_flags.Bits()));
        DrawChild(*button, clientCorner, TRect2D(area).AddPoint(screenPos).Intersect(clip), renderer);
    }
}
