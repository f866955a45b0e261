// From the driver's presses, moves and keys to the events of controls. Any handler may destroy any control, so each
// entry holds a `DispatchScope`, and what the desktop remembers between two of them is a `WeakRef`.

#include <algorithm>
#include <utility>

#include "Quib/Controls/HintWindow.h"
#include "Quib/DeskTop/DeskTop.h"
#include "Quib/DeskTop/MouseTiming.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/MousePointer.h"
#include "Quib/RendererWrapper/RendererWrapper.h"

namespace {

/// Input events live on the stack and never enter the queue.
constexpr TProcessEventFlags kDirect = ProcessEventFlag::interrupt_if_handled | ProcessEventFlag::dont_remove;

/// Sends an input event and, when its target leaves it unhandled, its `EV_ANY_` twin up the ancestors.
int SendInput(CBaseEvent& event) {
    const TEventCode code = event.event_code;
    const int result = SendEvent(&event);
    // Only codes from click to key-up have a twin at a fixed distance, so a code outside that
    // range, like a handled event, is answered as it stands.
    if (result != kNotHandled || code < EV_THIS_CONTROL_MOUSE_CLICK || code > EV_THIS_CONTROL_KEY_UP) return result;

    // Both groups of codes must keep the same order: a code three places after
    // `EV_THIS_CONTROL_MOUSE_CLICK` becomes the one three places after `EV_ANY_MOUSE_CLICK`.
    event.event_code = code + (EV_ANY_MOUSE_CLICK - EV_THIS_CONTROL_MOUSE_CLICK);
    event.send_event_flags.Set(ProcessEventFlag::send_to_parent);
    if (code == EV_THIS_CONTROL_MOUSE_MOVE) event.send_event_flags.Clear(ProcessEventFlag::interrupt_if_handled);
    return SendEvent(&event);
}

void ShowPointer(TMousePointerID id) {
    const CRendererWrapper* renderer = GetRendererWrapper();
    if (renderer && renderer->GetMousePointer()) renderer->GetMousePointer()->SetPointer(id, false);
}

bool IsDesigning() {
    return g_GUIModeFlags.Has(GUIMode::design_mode);
}

CBaseControl* NearestSystemControl(CBaseControl* control) {
    while (control && !control->Can(Ability::system_control)) control = control->parent;
    return control;
}

void BeginPress(CBaseControl& control, TPoint2D point, TButtonMask buttons) {
    if (!control.Can(Ability::up_down)) {
        control.state_flags.Set(ControlState::mouse_pressed);
    } else {
        // Read before the flags change. With `up_next_click`, the first press finds the control up
        // and sets `down`, `EndPress` leaves it set, and the second press finds it down and clears
        // it.
        const bool staysUp = control.Can(Ability::up_next_click) && control.Is(ControlState::down);
        control.state_flags.Toggle(ControlState::mouse_pressed);
        control.state_flags.Set(ControlState::down, !staysUp);
    }
    control.pressed_buttons = buttons;
    // Kept in client coordinates, while the desktop's own `press_point` stays in screen
    // coordinates.
    control.press_point = control.ScreenToClient(point);
}

void EndPress(CBaseControl& control) {
    control.state_flags.Clear(ControlState::mouse_pressed);
    if (control.Can(Ability::up_down) && !control.Can(Ability::up_next_click)) {
        control.state_flags.Clear(ControlState::down);
    }
    control.pressed_buttons = {};
    control.press_point = CBaseControl::kNoPressPoint;
}

}  // namespace

// Returns 0 for a press that is swallowed, is a design pop-up click or reaches a control, and -1
// when it reaches nothing or only the desktop itself.
int CDeskTop::MouseDown(TPoint2D point, TButtonMask buttons) {
    const DispatchScope scope;
    HideShownHint();
    // Comes before the hit test, which thus sees the controls as the closing has left them.
    CloseOutsidePopUps(point);
    // Set even for a press that is swallowed, so that a drag which goes on measures its next step
    // from here.
    m_previousDragPoint = point;

    CBaseControl* pressed = FindDeepestAt(point);
    const bool isSwallowed = !pressed || GetBlockingModal(pressed);
    // This may give null for a press that is not swallowed. Nothing is captured then, and
    // `DispatchMouseEvent` finds no target for the press.
    if (!isSwallowed && focused_child && IsUnderDesign(*pressed)) pressed = NearestSystemControl(pressed);
    // Runs before the early return, so a control that held the mouse until now is released even
    // when the new press goes nowhere.
    Capture(pressed);
    // A drag that a first button began goes on through a second press that reaches no control.
    if (isSwallowed) return 0;

    if (pressed && pressed != m_focusedControl && !pressed->Can(Ability::no_accept_focus)) SetFocusedControl(pressed);
    press_point = drag_origin = point;
    // Read back through the weak reference and not from `pressed`, because the change of focus may
    // have run handlers that destroyed the control.
    m_sizingTarget = m_mouseControl;
    if (CBaseControl* target = m_sizingTarget) {
        m_sizingArea = target->FilterSizingArea(target->HitTest(target->ScreenToClient(point)));
    }

    DispatchMouseEvent(point, buttons, EV_THIS_CONTROL_MOUSE_DOWN);
    if (IsDesignPopUpClick(point, buttons)) return 0;
    // A press whose handlers destroyed its control has, in the end, reached no control.
    const CBaseControl* receiver = m_mouseControl;
    return !receiver || receiver == this ? -1 : 0;
}

int CDeskTop::MouseMove(TPoint2D point, TButtonMask buttons) {
    const DispatchScope scope;
    UpdateMouseEnterLeave();
    NotePointerActivity();
    // A drag uses up the move: no move event is sent and no pointer shape is chosen while a header
    // or an edge is held.
    if (DragSizingTarget(point)) return 0;

    const CBaseControl* control = FindDeepestAt(point);
    if (control) ChoosePointerShape(*control, point);
    DispatchMouseEvent(point, buttons, EV_THIS_CONTROL_MOUSE_MOVE);
    // Comes after the shape was chosen and the handlers have run, so that the arrow wins over a
    // control blocked by a modal window. The handlers may also have destroyed the control, hence
    // the `IsAlive` test.
    if (control && control->IsAlive() && GetBlockingModal(control)) ShowPointer(TMousePointerID::def_arrow);
    return 0;
}

int CDeskTop::MouseUp(TPoint2D point, TButtonMask buttons) {
    NotePointerActivity();
    // Must come before the capture is dropped: a release is sent only to the captured control, and
    // `SynthesizeClick` reads that control too.
    DispatchMouseEvent(point, buttons, EV_THIS_CONTROL_MOUSE_UP);
    // If a modal window or a disabled ancestor kept the release from the control,
    // `TrackButtonState` has not run, and this call ends the press instead.
    Capture(nullptr);
    m_sizingTarget = nullptr;
    m_sizingArea = HitArea::Outside;
    return -1;
}

// The wheel acts at the stored `pointer_position`. Over nothing or over the top form the answer is
// -1; otherwise it is 0, even if the control there takes no input.
int CDeskTop::MouseWheel(int wheelX, int wheelY) {
    const CBaseControl* control = FindDeepestAt(pointer_position);
    if (!control || control == GetTopForm()) return -1;
    DispatchMouseEvent(pointer_position, GetMouseButtons(), EV_THIS_CONTROL_MOUSE_WHEEL, wheelX, wheelY);
    return 0;
}

int CDeskTop::KeyDown(uint32_t key, TButtonMask shift) {
    return DispatchKeyEvent(EV_THIS_CONTROL_KEY_DOWN, key, shift);
}

int CDeskTop::KeyPress(uint32_t key, TButtonMask shift) {
    return DispatchKeyEvent(EV_THIS_CONTROL_KEY_PRESS, key, shift);
}

int CDeskTop::KeyUp(uint32_t key, TButtonMask shift) {
    return DispatchKeyEvent(EV_THIS_CONTROL_KEY_UP, key, shift);
}

// Keys go to the focused control alone, and the answer is -1 whether or not a handler took the
// key.
int CDeskTop::DispatchKeyEvent(TEventCode code, uint32_t key, TButtonMask shift) {
    CBaseControl* control = m_focusedControl;
    if (!control) return -1;
    const DispatchScope scope;
    auto event = MakeEvent<CKeyboardEvent>(code, control, control, kDirect);
    event.key = key;
    event.shift = shift;
    SendInput(event);
    return -1;
}

// Design mode

/// Whether the control is being edited, so that its input belongs to the system window around it.
bool CDeskTop::IsUnderDesign(const CBaseControl& control) {
    if (!IsDesigning()) return false;
    const CBaseControl* topForm = GetTopForm();
    return &control != topForm && !control.CheckAncestorFlag(topForm) && !FindOwnerModal(&control);
}

bool CDeskTop::IsDesignPopUpClick(TPoint2D point, TButtonMask buttons) const {
    // Right must be the only mouse button held: left and right together do not match, while bits
    // outside `kMouseButtons` are ignored.
    return IsDesigning() && (buttons & kMouseButtons) == Button::Right && m_modalWindows.IsEmpty() &&
           point == press_point;
}

// The captured control

void CDeskTop::Capture(CBaseControl* control) {
    // A control that loses the mouse without having seen a release must not stay pressed.
    CBaseControl* previous = m_mouseControl;
    // After an ordinary release `EndPress` has already emptied `pressed_buttons`, so this branch
    // is skipped.
    if (previous && previous != control && previous->pressed_buttons) {
        EndPress(*previous);
        if (previous->Can(Ability::can_click)) previous->border_draw_flags &= ~kShadePressed;
    }
    m_mouseControl = control;
}

bool CDeskTop::DragSizingTarget(TPoint2D point) {
    CBaseControl* target = m_sizingTarget;
    if (!target || (m_sizingArea != HitArea::Header && !IsEdge(m_sizingArea))) return false;
    // The exchange yields the last point and stores the new one in one step. From (100, 50) to
    // (104, 47) the target gets (4, -3), and the next move is measured from (104, 47).
    target->ResizeByHitArea(m_sizingArea, point - std::exchange(m_previousDragPoint, point));
    SetPointerForArea(m_sizingArea);
    return true;
}

// The pointer

void CDeskTop::NotePointerActivity() {
    m_lastPointerActivity = GetToolkitTime();
    HideShownHint();
}

/// A derived desktop's `HideHint` hears of a hint only while one is shown.
void CDeskTop::HideShownHint() {
    if (hint_window && !hint_window->Is(ControlState::hidden)) HideHint();
}

void CDeskTop::ChoosePointerShape(const CBaseControl& control, TPoint2D point) {
    if (IsDesigning()) {
        const bool isOperated = FindOwnerModal(&control) || control.CheckAncestorFlag(GetTopForm());
        // Leaves the pointer with the shape it has.
        if (!isOperated || GetBlockingModal(&control)) return;
    }
    const HitArea hit = control.HitTest(control.ScreenToClient(point));
    // The inside counts as `Outside`, meaning no sizing area, so the control's own pointer is used
    // there. Without such a pointer, `SetPointerForArea` decides.
    const HitArea area = hit == HitArea::Inside ? HitArea::Outside : control.FilterSizingArea(hit);
    if (area == HitArea::Outside && control.mouse_pointer != TMousePointerID::none) {
        ShowPointer(control.mouse_pointer);
    } else {
        SetPointerForArea(area);
    }
}

void CDeskTop::UpdateMouseEnterLeave() {
    // Weak, because a handler of the leave event may destroy the control that is about to be
    // entered; it then becomes null and gets no enter event.
    const WeakRef<CBaseControl> control = FindDeepestAt(pointer_position);
    if (control.Get() == m_hotControl) return;
    // Before the event system stands, or after it has gone, the hot control is followed in silence.
    if (m_hotControl && g_toolkit.pEventQueue) SendEvent(m_hotControl, EV_MOUSE_LEAVE);
    m_hotControl = control;
    if (control && g_toolkit.pEventQueue) SendEvent(control, EV_MOUSE_ENTER);
}

// Unlike `UpdateMouseEnterLeave`, which follows just the deepest control, this sends an enter
// event at every level under the pointer. A child that is hidden or missed is skipped with its
// whole subtree.
void CDeskTop::TrackEnteredControls(CBaseControl* control) {
    for (CBaseControl* child : control->ChildrenOf()) {
        if (!child->IsVisible()) continue;
        if (child->HitTest(child->ScreenToClient(pointer_position), HitFlag::NoEdges) == HitArea::Outside) continue;
        if (std::ranges::none_of(m_enteredControls, [&](const CBaseControl* entered) { return entered == child; })) {
            // Noted before the event is sent, so a nested call from the handler does not announce
            // the same child twice.
            m_enteredControls.emplace_back(child);
            SendEvent(child, EV_MOUSE_ENTER);
        }
        TrackEnteredControls(child);
    }
}

// Mouse events

int CDeskTop::DispatchMouseEvent(TPoint2D point, TButtonMask buttons, TEventCode code, int wheelX, int wheelY) {
    const DispatchScope scope;
    CBaseControl* target = FindMouseTarget(point, code);
    if (!target) return -1;
    if (IsUnderDesign(*target)) target = NearestSystemControl(target);
    // Works on the captured control and not on `target`, so it must run even if no system control
    // was found above; the second null test therefore comes after it.
    TrackButtonState(point, buttons, code);
    if (!target) return -1;

    auto event = MakeEvent<CMouseEvent>(code, target, target, kDirect);
    event.send_event_flags.Set(ProcessEventFlag::send_to_parent, code == EV_ANY_MOUSE_WHEEL);
    event.coords = target->ScreenToClient(point);
    event.wheel = {wheelX, wheelY};
    event.butons = buttons;
    // Looked up before `SynthesizeClick`, whose handlers may change what lies under the point or
    // destroy the control.
    const WeakRef<CBaseControl> pointedAt = FindDeepestAt(point);

    // Handlers see the click before the release that causes it, and a double click before its
    // second press.
    SynthesizeClick(event);
    event.cn_mouse_clicked_at = pointedAt;
    return SendInput(event);
}

/// The control that has captured the mouse, or for moves and the wheel the one under it; null if that takes no input.
CBaseControl* CDeskTop::FindMouseTarget(TPoint2D point, TEventCode code) {
    const bool needsCapture =
        code != EV_THIS_CONTROL_MOUSE_MOVE && code != EV_THIS_CONTROL_MOUSE_WHEEL && code != EV_ANY_MOUSE_WHEEL;
    // While a control holds the mouse it also gets the moves and wheel turns made outside it. A
    // press or release with nothing captured has no target.
    CBaseControl* target = m_mouseControl || needsCapture ? m_mouseControl.Get() : FindDeepestAt(point);
    return target && !GetBlockingModal(target) && !target->HasStateInChain(ControlState::disabled) ? target : nullptr;
}

void CDeskTop::TrackButtonState(TPoint2D point, TButtonMask buttons, TEventCode code) {
    CBaseControl* captured = m_mouseControl;
    if (captured && code == EV_THIS_CONTROL_MOUSE_DOWN) BeginPress(*captured, point, buttons);
    if (captured && code == EV_THIS_CONTROL_MOUSE_UP) EndPress(*captured);

    const CBaseControl* pending = m_pendingClick.control;
    // Moving off the control forgets the waiting press, so neither a late click nor a double click
    // can follow from it.
    if (pending && code == EV_THIS_CONTROL_MOUSE_MOVE && FindDeepestAt(pointer_position) != pending)
        m_pendingClick = {};
}

// Clicks

void CDeskTop::SynthesizeClick(const CMouseEvent& event) {
    if (event.event_code == EV_THIS_CONTROL_MOUSE_UP) {
        // A control without double clicks gets its click at once on release; for the others
        // `CheckDelayedClick` first lets the double-click time run out.
        if (m_mouseControl && !m_mouseControl->Can(Ability::allow_dbl_click)) {
            SendClickEvent(EV_THIS_CONTROL_MOUSE_CLICK);
        } else {
            CheckDelayedClick(event.butons);
        }
    } else if (event.event_code == EV_THIS_CONTROL_MOUSE_DOWN) {
        const uint32_t now = GetToolkitTime();
        if (m_pendingClick.control && m_pendingClick.control->Can(Ability::allow_dbl_click)) {
            CheckDelayedClick(event.butons);
            // The limit itself still counts: with 250 ms, a press at 1000 pairs with one at 1250
            // but not with one at 1251.
            if (m_pendingClick.control && now - m_pendingClick.time <= g_doubleClickMs) {
                // A first press whose control a modal window has blocked since gives no double click, and this
                // press waits as a first one.
                const bool reaches = !GetBlockingModal(m_pendingClick.control);
                SendClickEvent(EV_THIS_CONTROL_MOUSE_DBL_CLICK);
                // Nothing is left pending here, so a third quick press starts a new pair and does
                // not make a second double click.
                if (reaches) return;
            }
        }
        m_pendingClick = {m_mouseControl, now, event.butons, event.coords};
    }
}

void CDeskTop::CheckDelayedClick(TButtonMask buttons) {
    const CBaseControl* pending = m_pendingClick.control;
    if (!pending || !m_pendingClick.buttons || !m_pendingClick.time || buttons.HasAny(kMouseButtons)) return;
    // For a press at 1000 and a limit of 250 ms, a release at 1100 leaves it waiting for a second
    // press, while one at 1300 sends the click.
    if (GetToolkitTime() - m_pendingClick.time < g_doubleClickMs) return;
    if (FindDeepestAt(pointer_position) == pending) SendClickEvent(EV_THIS_CONTROL_MOUSE_CLICK);
}

void CDeskTop::SendClickEvent(TEventCode code) {
    // Emptied before anything is sent, so a handler that causes more input cannot fire the same
    // click again. A click blocked by a modal window is used up as well.
    const PendingClick click = std::exchange(m_pendingClick, {});
    CBaseControl* control = click.control;
    if (!control || GetBlockingModal(control)) return;

    auto event = MakeEvent<CMouseEvent>(code, control, control, kDirect);
    // Position and buttons are those of the stored press, not of the release.
    event.coords = click.point;
    event.butons = click.buttons;
    event.cn_mouse_clicked_at = control;
    SendEvent(&event);
}
