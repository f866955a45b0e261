/*
 * Turns mouse input into a value within a range and shows that value as the place of a thumb. On a
 * linked bar the scrolled control's `top_left` is the lasting state: each update of a visible bar
 * reads the value back from it, and input has to write the new value there or lose it. Input
 * handlers therefore set `value` first and then call `OnValueChanged`, directly or through
 * `ApplyValue`. Holding an arrow only records the arrow and the time; the repeated steps come from
 * `Update`. A free bar follows the same path with its own `min`, `max` and `value`.
 */
#include "Quib/Controls/ScrollBar.h"

#include <limits>
#include <utility>

#include "Quib/Controls/PopUpWindow.h"
#include "Quib/Controls/ScrolledControl.h"
#include "Quib/DeskTop/DeskTop.h"
#include "Quib/DeskTop/MouseTiming.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Math.h"

OBJ_WITH_PROPS_CPP_DECL(CScrollButton);
OBJ_WITH_PROPS_CPP_DECL(CScrollBar);

namespace {

constexpr int kDefaultLength = 200;
constexpr int kMinThumbLength = 32;
constexpr TColor32 kThumbColor = 0x909090;

constexpr uint32_t kRepeatMarginMs = 50;  // repeating starts this long after a double click has become impossible
constexpr uint32_t kRepeatIntervalMs = 200;

/// The longer an arrow of a free bar is held, the larger its steps; after the last row they are a tenth of the range.
constexpr struct {
    uint32_t heldBelowMs;
    int step;
} kRepeatSteps[] = {{500, 1}, {1500, 5}, {2500, 10}, {5000, 100}};

constexpr std::initializer_list<NamedValue<TScrollBarKind>> kKindNames = {
    {"horz", TScrollBarKind::horz}, {"vert", TScrollBarKind::vert}, {"other", TScrollBarKind::other}};

struct Look {
    TAlign lessSide;
    TAlign moreSide;
    const char* lessPicture;
    const char* morePicture;
    const char* thumbPicture;
};

constexpr Look kHorzLook{TAlign::left, TAlign::right, "textures/GUI/ed_im_scroll_left",
                         "textures/GUI/ed_im_scroll_right", "textures/GUI/im_scroll_scroller_horz"};
constexpr Look kVertLook{TAlign::top, TAlign::bottom, "textures/GUI/ed_im_scroll_up", "textures/GUI/ed_im_scroll_down",
                         "textures/GUI/im_scroll_scroller_vert"};

// Saturates instead of wrapping: a number above the 32-bit range becomes the largest `int32_t`,
// one below it the smallest.
int32_t Narrow(int64_t number) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(Clamp<int64_t>(number, Limits::min(), Limits::max()));
}

void DressArrow(CImageButton& arrow, TAlign side, const char* picture) {
    arrow.SetAlignValue(TAlign::none);
    arrow.SetSize(CScrollBar::kThickness, CScrollBar::kThickness);
    arrow.SetAlignValue(side);
    arrow.im_default->SetFileName(picture);
}

/// While a pop-up is open, the wheel must not scroll what lies under it.
bool IsBehindPopUp(const CObjWithProps* sender) {
    // A null sender, or one that is not a control, counts as not being behind the pop-up.
    const auto* control = dynamic_cast<const CBaseControl*>(sender);
    const CDeskTop* desktop = g_toolkit.pDeskTop;
    return control && desktop && desktop->HasPopUp() && !control->IsChildOf(desktop->GetTopPopUp());
}

}  // namespace

void CScrollButton::Register() {
    REGISTER_CLASS_INTERNAL(CScrollButton, CImageButton, ECIF_GUI_PART)
        .Property("scroll_size", &CScrollButton::scroll_size);
}

void CScrollBar::Register() {
    RegisterEnum<TScrollBarKind>("TScrollBarKind", kKindNames);
    REGISTER_CLASS_INTERNAL(CScrollBar, CBaseControl, ECIF_GUI_DEFAULT)
        .Palette("Additional")
        .Property("less", &CScrollBar::less)
        .Property("scroller", &CScrollBar::scroller)
        .Property("more", &CScrollBar::more)
        .Property("min", &CScrollBar::min)
        .Property("max", &CScrollBar::max)
        .Property("value", &CScrollBar::value)
        .Property("kind", &CScrollBar::kind)
        .Setter<&CScrollBar::SetKindText>()
        .Event(EVENT_INFO(EV_VALUE_CHANGED, "OnValueChanged", PFN_CONTROL_NOTIFICATION))
        .Handler(EV_ANY_MOUSE_WHEEL, &CScrollBar::OnWheel);
}

CScrollBar::CScrollBar() {
    size = {kDefaultLength, kThickness};
    draw_flags.Clear(ControlDraw::border | ControlDraw::header);
    abilities.Set(kUnscrolled);
}

int CScrollBar::InitInstance() {
    if (const int error = CBaseControl::InitInstance()) return error;
    if (!(less = CreateArrow(kHorzLook.lessPicture)) || !(more = CreateArrow(kHorzLook.morePicture)) ||
        !(scroller = CreateChild<CScrollButton>())) {
        return -1;
    }

    scroller->window_color = WithAlphaByte(kThumbColor, AlphaOf(scroller->window_color));
    scroller->im_default->align = kCentered;
    scroller->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_MOVE, &CScrollBar::OnScrollerMove, this);
    // `kind` is still `other` on a fresh bar, so this call passes the test for a change and sets
    // the size, sides and pictures. It has to follow the creation of the three parts, which it
    // dresses.
    SetKind(TScrollBarKind::horz);
    return 0;
}

CImageButton* CScrollBar::CreateArrow(const char* picture) {
    auto* arrow = CreateChild<CImageButton>();
    if (!arrow) return nullptr;
    arrow->im_default->SetFileName(picture);
    arrow->im_default->align = kStretched;
    arrow->abilities.Set(Ability::clicks_only);
    arrow->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_DOWN, &CScrollBar::OnButtonDown, this);
    arrow->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_UP, &CScrollBar::OnButtonUp, this);
    return arrow;
}

int CScrollBar::SetKindText(const char* name) {
    for (const auto& row : kKindNames) {
        if (std::string_view(name) != row.name) continue;
        SetKind(row.value);
        return 0;
    }
    return -1;
}

// Code that uses `less` and `more` has to cope with bars that have no arrows. A later change of
// kind gives the thumb a picture again.
void CScrollBar::RemoveArrowsAndPicture() {
    DestroyControl(less);
    DestroyControl(more);
    if (scroller) scroller->im_default->Clear();
}

void CScrollBar::SetKind(TScrollBarKind newKind) {
    // Setting the present kind again keeps a size that was changed since, and no bar can be turned
    // back to `other`.
    if (newKind == kind || (newKind != TScrollBarKind::horz && newKind != TScrollBarKind::vert)) return;
    // Has to precede the size, because `GetAxis` reads `kind`.
    kind = newKind;
    size = PointOn(GetAxis(), kDefaultLength, kThickness);

    const Look& look = kind == TScrollBarKind::vert ? kVertLook : kHorzLook;
    if (less) DressArrow(*less, look.lessSide, look.lessPicture);
    if (more) DressArrow(*more, look.moreSide, look.morePicture);
    // The arrows must be on their new sides before `UpdateScroller` measures the track that they
    // leave.
    AlignChildren();
    if (scroller) {
        scroller->im_default->SetFileName(look.thumbPicture);
        scroller->im_default->size = PointOn(GetAxis(), kMinThumbLength, kThickness);
    }
    UpdateScroller();
}

int CScrollBar::GetMinScrollerLength() const {
    return kMinThumbLength;
}

void CScrollBar::Update() {
    const DispatchScope scope;
    // A hidden bar keeps its last range and value, but a held arrow is still followed, so that its
    // release is noticed.
    if (!Is(ControlState::hidden)) UpdateScroller();
    RepeatHeldArrow();
    CBaseControl::Update();
}

void CScrollBar::UpdateScroller() {
    CScrollButton* thumb = scroller;
    if (!thumb) return;
    const CScrolledControl* owner = scrolled_ctrl;
    if (kind == TScrollBarKind::other) {
        // Without a direction there is no range to take, but a linked bar still keeps its range in order.
        if (owner && thumb->scroll_size == 0 && min > max) std::swap(min, max);
        return;
    }
    const Axis axis = GetAxis();

    int length = thumb->scroll_size;
    // Only an automatic length takes the range from the owner. With a fixed `scroll_size`, `min`
    // and `max` stay as they were set, while the value still follows the owner.
    if (length == 0) length = Max(owner ? TakeRangeFrom(*owner) : 0, GetMinScrollerLength());
    if (owner) value = Along(axis, owner->top_left);

    const TRect2D track = GetTrack();
    const int64_t travel = WrappingSub(LengthAlong(axis, track), length);
    // A track of 200 with a thumb of 50 leaves a travel of 150; value 100 in a range of 0 to 300
    // then gives an offset of 150 * 100 / 300 = 50. An empty range keeps the thumb at the start
    // and avoids a division by zero.
    const int32_t offset = GetRange() != 0 ? Narrow(travel * (int64_t{value} - min) / GetRange()) : 0;
    thumb->size = PointOn(axis, length, LengthAlong(Crosswise(axis), track));
    thumb->pos = track.GetTopLeft() + PointOn(axis, offset, 0);
}

/// Returns the thumb length that shows what share of the content is in view.
int CScrollBar::TakeRangeFrom(const CScrolledControl& owner) {
    const Axis axis = GetAxis();
    const TRect2D content = owner.GetClientRect(kScrollRange);
    // Held in 64 bits so that the sums and the product below cannot overflow. Content 1000 long
    // from 0, in a view of 250 with a track of 168, gives a range of 0 to 750 and a thumb of 168 *
    // 250 / 1000 = 42.
    const int64_t contentLength = LengthAlong(axis, content);
    const int64_t viewLength = LengthAlong(axis, owner.GetClientRect(kScrollView));

    const int32_t first = StartAlong(axis, content);
    const int32_t last = Narrow(first + contentLength - viewLength);
    // Content shorter than the view puts `last` before `first`: 100 in a view of 250 gives -150.
    // Sorting the two keeps `min` at or below `max`.
    min = Min(first, last);
    max = Max(first, last);
    return contentLength != 0 ? Narrow(LengthAlong(axis, GetTrack()) * viewLength / contentLength) : 0;
}

// Takes 64 bits so that callers can add a step to `value` without wrapping. The result fits 32
// bits, as it is a bound or lies between the bounds.
int32_t CScrollBar::ClampValue(int64_t wanted) const {
    return static_cast<int32_t>(Min<int64_t>(Max<int64_t>(wanted, min), max));
}

void CScrollBar::ScrollOwner() {
    CScrolledControl* owner = scrolled_ctrl;
    if (owner && kind != TScrollBarKind::other) Along(GetAxis(), owner->top_left) = value;
}

// The owner is moved before it gets its event, so its handlers already see the new `top_left`.
// Those handlers may destroy the bar, hence the test before its own event is raised.
void CScrollBar::OnValueChanged() {
    const DispatchScope scope;
    ScrollOwner();
    if (CScrolledControl* owner = scrolled_ctrl) SendEvent(owner, EV_THIS_CONTROL_TOP_LEFT_CHANGED);
    if (IsAlive()) CallExternalHandler(EV_VALUE_CHANGED, this);
}

void CScrollBar::ApplyValue() {
    const DispatchScope scope;
    OnValueChanged();
    // Writes `value` as it stands after the handlers have run, so a change they made to `value`
    // reaches the owner too, and one they made to the owner's offset along this axis is
    // overwritten.
    ScrollOwner();
}

// The track and the thumb

int CScrollBar::OnMouseDown(CMouseEvent* event) {
    const DispatchScope scope;
    CBaseControl::OnMouseDown(event);
    if (!IsAlive()) return kNotHandled;

    if (event->sender == this) {
        JumpTo(event->coords);
    } else if (IsLeftButtonAlone(event->butons) && event->sender && (event->sender == less || event->sender == more)) {
        HoldArrow(event->sender);
        // If `repeating` is still set from an earlier hold, the cleared time lets the next update
        // step at once.
        last_step_time.reset();
    }
    return kNotHandled;
}

void CScrollBar::JumpTo(TPoint2D point) {
    const TRect2D track = GetClientRect(ClientRect::IgnoreFreeChildren);
    const int length = LengthAlong(GetAxis(), track);
    if (length <= 0) return;
    const int offset = Along(GetAxis(), point - track.GetTopLeft());
    // Maps the point's share of the length onto the range, whatever the thumb's length: offset 50
    // of 200 in a range of 0 to 255 gives 63.75, cut to 63.
    value = Truncate(min + offset * (1.0 / length) * static_cast<double>(GetRange()));
    ApplyValue();
}

int CScrollBar::OnMouseUp(CMouseEvent* event) {
    const DispatchScope scope;
    CBaseControl::OnMouseUp(event);
    ReleaseArrow();
    last_step_time.reset();
    repeating = false;
    return kNotHandled;
}

int CScrollBar::OnMouseMove(CMouseEvent* event) {
    const DispatchScope scope;
    CBaseControl::OnMouseMove(event);
    return DragScroller(event);
}

int CScrollBar::OnScrollerMove(CMouseEvent* event) {
    // The thumb also reports moves with no button down, and those must not drag it.
    if (scroller && scroller->Is(ControlState::mouse_pressed)) DragScroller(event);
    return 0;
}

// Reverses the mapping of `UpdateScroller`. The thumb is not moved here; only the value changes,
// and the next update places the thumb from it.
int CScrollBar::DragScroller(CMouseEvent* event) {
    const CScrollButton* thumb = scroller;
    if (!thumb || event->sender != thumb) return kNotHandled;

    const Axis axis = GetAxis();
    const TRect2D track = GetTrack();
    const TPoint2D moved = event->coords - thumb->press_point;
    const int travel = Along(axis, track.GetSize() - thumb->size);
    // A thumb that fills the track has no travel to divide by. Movement across the bar alone
    // changes nothing, but still counts as handled.
    if (Along(axis, moved) == 0 || travel == 0) return 0;

    const int64_t offset = Along(axis, thumb->pos + moved - track.GetTopLeft());
    // With a travel of 120 and a range of 0 to 300, a thumb at offset 40 moved by 10 gives 50 *
    // 300 / 120 = 125. Clamping covers a pointer dragged past either end.
    value = ClampValue(min + offset * GetRange() / travel);
    ApplyValue();
    return 0;
}

// The arrows

int CScrollBar::OnMouseClick(CMouseEvent* event) {
    const DispatchScope scope;
    CBaseControl::OnMouseClick(event);
    ReleaseArrow();
    last_step_time.reset();
    const CBaseControl* clicked = event->cn_mouse_clicked_at;
    if (event->butons != Button::Left || !clicked) return kNotHandled;

    const int32_t before = value;
    if (clicked == less) value = Narrow(Max<int64_t>(int64_t{value} - GetClickStep(), min));
    if (clicked == more) value = Narrow(Min<int64_t>(int64_t{value} + GetClickStep(), max));
    // A click at the end of the range raises no event, unlike a repeated step, which raises one
    // even when the value stays.
    if (value == before) return kNotHandled;
    ApplyValue();
    return 0;
}

// A linked bar moves by its owner's scroll step. A free bar moves by 20 for a range below 100, by
// 50 below 200, and by a twentieth from there on: the default range of 255 gives 12.75, cut to 12.
int CScrollBar::GetClickStep() const {
    if (const CScrolledControl* owner = scrolled_ctrl) {
        return kind != TScrollBarKind::other ? Along(GetAxis(), owner->GetScrollStep()) : 1;
    }
    if (GetRange() < 100) return 20;
    if (GetRange() < 200) return 50;
    return Truncate(static_cast<double>(GetRange()) * 0.01 * 5.0);
}

int CScrollBar::OnButtonDown(CMouseEvent* event) {
    HoldArrow(event->sender);
    return 0;
}

int CScrollBar::OnButtonUp(CMouseEvent* /*event*/) {
    ReleaseArrow();
    return 0;
}

void CScrollBar::HoldArrow(const CObjWithProps* sender) {
    ReleaseArrow();
    // The null test matters on a bar without arrows, where a null sender would otherwise equal the
    // null `less`.
    if (!sender || (sender != less && sender != more)) return;
    pressed_button = sender == less ? less : more;
    press_time = GetToolkitTime();
}

// `repeating` and `last_step_time` are left alone; callers that want them reset do so themselves.
void CScrollBar::ReleaseArrow() {
    press_time.reset();
    pressed_button = nullptr;
}

// Runs once per update and makes at most one step, so a slow frame delays steps but does not pile
// them up.
void CScrollBar::RepeatHeldArrow() {
    if (!press_time) return;
    // An arrow that is blocked or disabled while it is held loses the mouse without hearing of the release.
    if (!pressed_button || pressed_button->pressed_buttons.IsEmpty()) return ReleaseArrow();

    const uint32_t now = GetToolkitTime();
    // Unsigned subtraction keeps the elapsed time right when the clock wraps. With a double-click
    // time of 500 ms, repeating starts after 550 ms, and since the step time is set to now, the
    // first step follows more than 200 ms later.
    if (!repeating && now - *press_time > g_doubleClickMs + kRepeatMarginMs) {
        repeating = true;
        last_step_time = now;
    }
    if (!repeating || (last_step_time && now - *last_step_time <= kRepeatIntervalMs)) return;
    last_step_time = now;
    if (pressed_button.Get() == more) {
        StepMore();
    } else {
        StepLess();
    }
}

int64_t CScrollBar::GetRepeatStep() const {
    if (const CScrolledControl* owner = scrolled_ctrl) {
        return kind != TScrollBarKind::other ? Along(GetAxis(), owner->GetScrollStep()) : 0;
    }
    // Counts from the press, including the delay before repeating. After 700 ms a step is 5, and
    // after 6000 ms in a range of 255 it is 25. With no arrow held the time is 0, so a direct call
    // of `StepLess` or `StepMore` on a free bar moves by 1.
    const uint32_t heldMs = press_time ? GetToolkitTime() - *press_time : 0;
    for (const auto& row : kRepeatSteps) {
        if (heldMs < row.heldBelowMs) return row.step;
    }
    return GetRange() / 10;
}

void CScrollBar::StepLess() {
    value = ClampValue(value - GetRepeatStep());
    OnValueChanged();
}

void CScrollBar::StepMore() {
    value = ClampValue(value + GetRepeatStep());
    OnValueChanged();
}

// The wheel

int CScrollBar::OnWheel(CMouseEvent* event) {
    return ScrollByWheel(event);
}

int CScrollBar::ScrollByWheel(CMouseEvent* event) {
    if (!event) return kNotHandled;
    // Reports the event as handled without scrolling. A free bar skips this test.
    if (scrolled_ctrl && IsBehindPopUp(event->sender)) return 0;

    // A notch of 120 is worth 12 % of the range.
    const double distance = event->wheel.x * 0.05 * static_cast<double>(GetRange()) * 0.02;
    int64_t step = Truncate64(distance);
    // In a short range a notch may be worth less than one: 120 in a range of 5 gives 0.6, which is
    // cut to 0. The step is then made 1 in the direction of the turn, so that the wheel still
    // moves the value.
    if (step == 0) step = distance >= 0.0 ? 1 : -1;
    value = ClampValue(value - step);
    OnValueChanged();
    return 0;
}
