/*
 * Switches a container between its full size and a strip as high as its frame. A click on the
 * header or on the button in it ends in Toggle, which picks Collapse or Expand. Both depend on the
 * expanded flag, because SetSize ignores calls while it is cleared.
 */
#include "Quib/Controls/RollUpControl.h"

#include "Quib/Controls/Button.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Math.h"

namespace {

constexpr const char* kExpandedPicture = "textures/GUI/im_minus";
constexpr const char* kCollapsedPicture = "textures/GUI/im_plus";
constexpr int kButtonMargin = 2;
constexpr int kMinCollapsedHeight = 10;
constexpr int kMinAutoHeight = 40;

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CRollUpControl);

void CRollUpControl::Register() {
    REGISTER_CLASS_INTERNAL(CRollUpControl, CBaseControl, ECIF_GUI_DEFAULT).Palette("Standart");
}

int CRollUpControl::InitInstance() {
    if (const int result = CBaseControl::InitInstance()) return result;
    auto* button = CreateChild<CImageButton>();
    if (!button) return -1;
    roll_button = button;

    button->pos = {kButtonMargin, kButtonMargin};
    button->size = {10, 10};
    button->border_size = 1;
    button->draw_flags.Set(ControlDraw::include_header_area);
    button->draw_flags.Clear(ControlDraw::border | ControlDraw::do_fill_alpha);
    button->window_color = 0x00ffffff;
    button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CRollUpControl::Toggle, this);
    button->im_default->align = kStretched;
    SetButtonPicture(kExpandedPicture);
    return 0;
}

int CRollUpControl::Toggle() {
    if (IsExpanded()) {
        Collapse();
    } else {
        Expand();
    }
    return 0;
}

void CRollUpControl::Collapse() {
    if (!IsExpanded()) return;
    expanded_size = size;
    // Must precede clearing the flag, or SetSize would do nothing. A frame height of 22 gives 22,
    // while 6 is raised to 10.
    SetSize(size.x, Max(GetFrameHeight(), kMinCollapsedHeight));
    roll_flags.Clear(RollFlag::expanded);
    SetButtonPicture(kCollapsedPicture);
    // Written straight to the field, since SetAlignValue passes nothing to the base once the flag
    // is cleared. Expand looks for client in expanded_align to restore it.
    if (align == TAlign::client) {
        align = TAlign::top;
        expanded_align = TAlign::client;
    }
}

void CRollUpControl::Expand() {
    if (IsExpanded()) return;
    TPoint2D target = expanded_size;
    if (Is(ControlState::auto_size)) {
        const int contentBottom = GetClientRect(ClientRect::IgnoreDockedChildren).bottom;
        // Keeps the current width. A content bottom of 15 and a frame height of 22 make 37, which
        // is raised to 40.
        target = {size.x, Max(WrappingAdd(contentBottom, GetFrameHeight()), kMinAutoHeight)};
    }
    // Set before SetSize, which would otherwise refuse the new size.
    roll_flags.Set(RollFlag::expanded);
    SetSize(target.x, target.y);
    SetButtonPicture(kExpandedPicture);
    if (expanded_align == TAlign::client) align = TAlign::client;
}

int CRollUpControl::GetFrameHeight() const {
    return WrappingAdd(GetClientOrigin().y, Draws(ControlDraw::border) ? border_size : 0);
}

void CRollUpControl::SetButtonPicture(const char* path) {
    if (roll_button) roll_button->im_default->SetFileName(path);
}

TRect2D CRollUpControl::GetClientRect(ClientRectFlags flags) const {
    TRect2D area = CBaseControl::GetClientRect(flags);
    if (flags.Has(ClientRect::HeaderText) && roll_button && roll_button->IsVisible()) {
        // Header text starts past the button's right edge: at 2 + 16 = 18 from the left for a
        // 20-high header.
        area.left = WrappingAdd(area.left, (roll_button->pos + roll_button->size).x);
    }
    return area;
}

void CRollUpControl::SetSize(int width, int height) {
    if (IsExpanded() && TPoint2D(width, height) != size) CBaseControl::SetSize(width, height);
}

void CRollUpControl::SetAlignValue(TAlign side) {
    expanded_align = align;
    if (IsExpanded()) CBaseControl::SetAlignValue(side);
}

void CRollUpControl::Update() {
    CBaseControl::Update();
    if (!IsVisible() || !roll_button) return;
    roll_button->state_flags.Set(ControlState::minimized, !Draws(ControlDraw::header));
    // Leaves the margin on both sides: a header height of 20 gives a 16 by 16 button.
    roll_button->size = TPoint2D(header_height, header_height) - 2 * kButtonMargin;
    if (expanded_size == kUnknownSize) expanded_size = size;
}

int CRollUpControl::OnMouseClick(CMouseEvent* event) {
    const int result = CBaseControl::OnMouseClick(event);
    if (!IsLeftButtonAlone(event->butons)) return result;
    // The base handler has already run, so the control is first checked to be still alive.
    // Requiring itself as sender leaves out clicks sent by children, such as the button, which
    // calls Toggle through its own handler.
    if (IsAlive() && event->sender == this && Draws(ControlDraw::header) && event->coords.y < header_height) Toggle();
    return 0;
}
