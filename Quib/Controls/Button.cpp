#include "Quib/Controls/Button.h"

#include <optional>

#include "Quib/GUIShared/Axis.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Math.h"

OBJ_WITH_PROPS_CPP_DECL(CButton);
OBJ_WITH_PROPS_CPP_DECL(CImageButton);

namespace {

/// The picture's size, scaled to `room` in proportion if its alignment asks for that.
TPoint2D FitPicture(const CImage& picture, TPoint2D room) {
    const double ratioX = static_cast<double>(picture.size.x) / (room.x != 0 ? room.x : 1);
    const double ratioY = static_cast<double>(picture.size.y) / (room.y != 0 ? room.y : 1);
    const double ratio = Max(ratioX, ratioY);
    const bool shrinks = picture.align.flags.Has(StdAlignFlag::scale_if_larger) && ratio > 1.0;
    const bool grows = picture.align.flags.Has(StdAlignFlag::scale_if_smaller) && Min(ratioX, ratioY) < 1.0;
    if (!(shrinks || grows) || ratio == 0.0) return picture.size;
    return {Truncate(picture.size.x / ratio), Truncate(picture.size.y / ratio)};
}

/// Narrows the span from `start` to `end` to `length`. An alignment that means nothing on the axis leaves all of it.
void AlignSpan(Axis axis, TAlign align, int32_t length, int32_t& start, int32_t& end) {
    if (align == (axis == Axis::X ? TAlign::right : TAlign::bottom)) {
        start = WrappingSub(end, length);
    } else if (align == TAlign::center) {
        start = WrappingAdd(start, WrappingSub(WrappingSub(end, start), length) / 2);
        end = WrappingAdd(start, length);
    } else if (align == TAlign::none || align == (axis == Axis::X ? TAlign::left : TAlign::top)) {
        end = WrappingAdd(start, length);
    }
}

/// Where the picture goes in `area`, which afterwards is what remains for the text.
TRect2D PlacePicture(const CImage& picture, TRect2D& area) {
    const TPoint2D size = FitPicture(picture, area.GetSize());
    TRect2D place = area;
    AlignSpan(Axis::X, picture.align.horz, size.x, place.left, place.right);
    AlignSpan(Axis::Y, picture.align.vert, size.y, place.top, place.bottom);
    if (picture.align.horz == TAlign::left) area.left = place.right;
    if (picture.align.horz == TAlign::right) area.right = place.left;
    return place;
}

}  // namespace

void CButton::Register() {
    REGISTER_CLASS_INTERNAL(CButton, CBaseControl, ECIF_GUI_DEFAULT)
        .Palette("Standart")
        .Property("event_code", &CButton::event_code, "TEventCode");
}

CButton::CButton() {
    size = {100, 26};
    draw_flags.Clear(ControlDraw::header);
    draw_flags.Set(ControlDraw::swap_caption_and_text);
    abilities.Set(Ability::up_down | Ability::can_click);
    abilities.Clear(Ability::allow_dbl_click);
    mouse_pointer = TMousePointerID::def_hand;
    caption.align = kCentered;
    border_draw_flags = kRaisedBorder;
}

int CButton::OnMouseClick(CMouseEvent* event) {
    if (IsAlive()) CBaseControl::OnMouseClick(event);
    return 0;
}

int CButton::OnMouseDown(CMouseEvent* event) {
    const DispatchScope scope;
    CBaseControl::OnMouseDown(event);
    if (Can(Ability::can_click)) border_draw_flags |= kShadePressed;
    return 0;
}

int CButton::OnMouseUp(CMouseEvent* event) {
    const DispatchScope scope;
    CBaseControl::OnMouseUp(event);
    if (Can(Ability::can_click)) border_draw_flags &= ~kShadePressed;
    return 0;
}

void CImageButton::Register() {
    REGISTER_CLASS_INTERNAL(CImageButton, CButton, ECIF_GUI_DEFAULT)
        .Palette("Additional")
        .Property("im_default", &CImageButton::im_default)
        .Property("im_pressed", &CImageButton::im_pressed);
}

int CImageButton::InitInstance() {
    if (const int error = CButton::InitInstance()) return error;
    RecreateImages();
    return 0;
}

int CImageButton::OnRecreateImages(CBaseEvent* event) {
    CButton::OnRecreateImages(event);
    RecreateImages();
    return 0;
}

void CImageButton::RecreateImages() {
    RecreateImage(im_default);
    RecreateImage(im_pressed);
}

void CImageButton::DrawContent(TPoint2D /*origin*/, const TRect2D& clip, CRendererWrapper& renderer) {
    // In the control's own coordinates, from its top left corner, as the check box draws.
    TRect2D area = GetClientRect(kClientArea);
    if (!Draws(ControlDraw::window_content) || !BeginArea(area, clip, renderer)) return;
    FillBackground(area, renderer);

    // Unlike the text of a plain button, the content stays in place while the button is merely `down`.
    const bool isHeld = Is(ControlState::mouse_pressed);
    const TPoint2D shift = isHeld && Can(Ability::can_click) ? kPressedShift : TPoint2D();
    const ImageSlot& picture = isHeld && HasPicture(im_pressed) ? im_pressed : im_default;
    if (HasPicture(picture)) {
        const TRect2D place = PlacePicture(*picture, area).AddPoint(shift + top_left);
        renderer.DrawImage(picture.get(), place, picture->color, kWholeImage);
    }
    renderer.DrawTextBlock(area, shift.x, shift.y, &GetContentText());
    if (Is(ControlState::selected)) renderer.FillRectDefault(area);
}
