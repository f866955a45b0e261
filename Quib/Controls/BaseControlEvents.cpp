// How events travel through the tree, what the base control answers, and the focus.

#include "Quib/Controls/BaseControl.h"
#include "Quib/Controls/IDeskTop.h"
#include "Quib/PropSystem/ObjectManager.h"

namespace {

// An answer ends the walk only when the flag asks for it. Without interrupt_if_handled the event
// travels on, and the answer of the last receiver replaces the earlier ones.
bool StopsAt(int result, TProcessEventFlags flags) {
    return result != kNotHandled && flags.Has(ProcessEventFlag::interrupt_if_handled);
}

bool Receives(const CBaseControl& control, TProcessEventFlags flags) {
    return control.IsAlive() && (!flags.Has(ProcessEventFlag::send_to_forms_only) || control.IsForm());
}

/// Without an event object only the flags given travel with the code.
int PassOn(CBaseEvent* event, TEventCode code, CBaseControl& receiver, TProcessEventFlags flags) {
    // Must be written before the call: the receiver's ProcessEvent takes its flags from the event
    // when there is one, and ignores the parameter.
    if (event) event->send_event_flags = flags;
    return receiver.ProcessEvent(event, code, flags);
}

void RestoreFlags(CBaseEvent* event, TProcessEventFlags flags) {
    if (event) event->send_event_flags = flags;
}

// Changes the flag and sends nothing. The 0 is the answer that the handlers below hand back.
int SetState(CBaseControl& control, ControlState state, bool on) {
    control.state_flags.Set(state, on);
    return 0;
}

}  // namespace

// The control answers first, then its ancestors from the nearest up, then its children, as far as
// the flags ask for them. The answer returned is that of the last one reached.
int CBaseControl::ProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags flags) {
    const DispatchScope scope;
    // The event's own code and flags outrank the parameters, which count only when there is no
    // event.
    if (event) {
        code = event->event_code;
        flags = event->send_event_flags |= ProcessEventFlag::dont_remove;
    }
    int result = CObjWithProps::ProcessEvent(event, code, flags);
    if (StopsAt(result, flags)) return result;
    const bool checksSender = !flags.Has(ProcessEventFlag::unsafe_sender);
    // Without an event there is no sender to vouch for it, so the code is answered here only.
    if (!event && checksSender) return result;
    // The control's own handlers have run by now and may have destroyed it or the sender. A null
    // event gets this far only with unsafe_sender, so the sender is not read through it.
    if (!IsAlive() || (checksSender && !IsLiveObject(event->sender))) return 0;

    if (flags.Has(ProcessEventFlag::send_to_parent)) {
        result = SendToAncestors(event, code, flags, result);
        if (StopsAt(result, flags)) return result;
    }
    // Asked again, since a handler of an ancestor may have destroyed this control.
    return flags.Has(ProcessEventFlag::send_to_childs) && IsAlive() ? SendToChildren(event, code, flags, result)
                                                                    : result;
}

int CBaseControl::SendToAncestors(CBaseEvent* event, TEventCode code, TProcessEventFlags flags, int result) {
    // This loop does the climbing, so each ancestor answers for itself alone. If send_to_parent
    // stayed set, each would climb again, and the topmost of three ancestors would be reached four
    // times.
    const TProcessEventFlags reduced =
        flags.Without(ProcessEventFlag::send_to_parent | ProcessEventFlag::send_to_childs);
    for (CBaseControl* ancestor = parent; ancestor; ancestor = ancestor->parent) {
        // With send_to_forms_only an ancestor that is no form is passed over, but the climb goes
        // on to the forms above it.
        if (!Receives(*ancestor, flags)) continue;
        result = PassOn(event, code, *ancestor, reduced);
        if (StopsAt(result, flags)) return result;
        if (!IsAlive()) return 0;
    }
    // The receivers share one event, and PassOn has left the reduced flags in it.
    RestoreFlags(event, flags);
    return result;
}

int CBaseControl::SendToChildren(CBaseEvent* event, TEventCode code, TProcessEventFlags flags, int result) {
    for (CBaseControl* child : ChildrenOf()) {
        if (!Receives(*child, flags)) continue;
        // send_to_childs stays set, so each child takes the event down to its own children.
        // send_to_parent is taken out, or the child would send it back up to this control. A child
        // passed over above takes its whole subtree with it: a form inside a panel that is no form
        // is not reached from here.
        result = PassOn(event, code, *child, flags.Without(ProcessEventFlag::send_to_parent));
        if (StopsAt(result, flags)) return result;
        if (!IsAlive()) return 0;
    }
    RestoreFlags(event, flags);
    return result;
}

// The control does nothing of its own for mouse and keys, here and in the handlers that follow:
// the answer is that of the external handler.
int CBaseControl::OnMouseClick(CMouseEvent* event) {
    return CallExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, this, event);
}

int CBaseControl::OnMouseDblClick(CMouseEvent* event) {
    return CallExternalHandler(EV_THIS_CONTROL_MOUSE_DBL_CLICK, this, event);
}

int CBaseControl::OnMouseDown(CMouseEvent* event) {
    return CallExternalHandler(EV_THIS_CONTROL_MOUSE_DOWN, this, event);
}

int CBaseControl::OnMouseUp(CMouseEvent* event) {
    return CallExternalHandler(EV_THIS_CONTROL_MOUSE_UP, this, event);
}

int CBaseControl::OnMouseMove(CMouseEvent* event) {
    return CallExternalHandler(EV_THIS_CONTROL_MOUSE_MOVE, this, event);
}

int CBaseControl::OnMouseWheel(CMouseEvent* event) {
    return CallExternalHandler(EV_THIS_CONTROL_MOUSE_WHEEL, this, event);
}

int CBaseControl::OnKeyDown(CKeyboardEvent* event) {
    return CallExternalHandler(EV_THIS_CONTROL_KEY_DOWN, this, event);
}

int CBaseControl::OnKeyPress(CKeyboardEvent* event) {
    return CallExternalHandler(EV_THIS_CONTROL_KEY_PRESS, this, event);
}

int CBaseControl::OnKeyUp(CKeyboardEvent* event) {
    return CallExternalHandler(EV_THIS_CONTROL_KEY_UP, this, event);
}

int CBaseControl::OnAnyMouseClick(CMouseEvent* event) {
    return CallExternalHandler(EV_ANY_MOUSE_CLICK, this, event);
}

int CBaseControl::OnAnyMouseDblClick(CMouseEvent* event) {
    return CallExternalHandler(EV_ANY_MOUSE_DBL_CLICK, this, event);
}

int CBaseControl::OnAnyMouseDown(CMouseEvent* event) {
    return CallExternalHandler(EV_ANY_MOUSE_DOWN, this, event);
}

int CBaseControl::OnAnyMouseUp(CMouseEvent* event) {
    return CallExternalHandler(EV_ANY_MOUSE_UP, this, event);
}

int CBaseControl::OnAnyMouseMove(CMouseEvent* event) {
    return CallExternalHandler(EV_ANY_MOUSE_MOVE, this, event);
}

int CBaseControl::OnAnyMouseWheel(CMouseEvent* event) {
    return CallExternalHandler(EV_ANY_MOUSE_WHEEL, this, event);
}

int CBaseControl::OnAnyKeyDown(CKeyboardEvent* event) {
    return CallExternalHandler(EV_ANY_KEY_DOWN, this, event);
}

int CBaseControl::OnAnyKeyPress(CKeyboardEvent* event) {
    return CallExternalHandler(EV_ANY_KEY_PRESS, this, event);
}

int CBaseControl::OnAnyKeyUp(CKeyboardEvent* event) {
    return CallExternalHandler(EV_ANY_KEY_UP, this, event);
}

int CBaseControl::OnMouseEnter(CBaseEvent* /*event*/) {
    return SetState(*this, ControlState::mouse_entered, true);
}

int CBaseControl::OnMouseLeave(CBaseEvent* /*event*/) {
    return SetState(*this, ControlState::mouse_entered, false);
}

int CBaseControl::OnMark(CBaseEvent* /*event*/) {
    return SetState(*this, ControlState::marked, true);
}

int CBaseControl::OnUnmark(CBaseEvent* /*event*/) {
    return SetState(*this, ControlState::marked, false);
}

// EV_HIDDEN and EV_SHOWN are sent by the next Update, which compares the flag with its state at
// the Update before. Hiding and showing again between two updates therefore sends neither.
int CBaseControl::HideSelf(CBaseEvent* /*event*/) {
    return SetState(*this, ControlState::hidden, true);
}

int CBaseControl::ShowSelf(CBaseEvent* /*event*/) {
    return SetState(*this, ControlState::hidden, false);
}

int CBaseControl::MoveToFront(CBaseEvent* /*event*/) {
    BringToFront();
    return 0;
}

// Drops the pointer when the focused child is the one going, so that GetFocusedLeaf does not
// follow it to a destroyed object.
int CBaseControl::OnAnyObjectDestroying(CBaseEvent* event) {
    if (event && event->sender == focused_child) focused_child = nullptr;
    return 0;
}

void CBaseControl::SetFocus(bool focus) {
    const DispatchScope scope;
    // Changes no state here; the choice is left to the desktop, and false asks it to focus
    // nothing. The cast of a null pointer gives null, so without a desktop nothing happens.
    if (auto* desktop = dynamic_cast<IDeskTop*>(GetDeskTopControl())) desktop->FocusControl(focus ? this : nullptr);
}

void CBaseControl::SetActive(bool active) {
    // The handlers run only on a real change, and a control with no_accept_focus is neither
    // activated nor deactivated here.
    if (Can(Ability::no_accept_focus) || active == Is(ControlState::active)) return;
    const DispatchScope scope;
    // Set before the handlers run, so they see the new state, and a nested call with the same
    // value returns at once.
    state_flags.Set(ControlState::active, active);
    if (active) {
        OnSetFocus();
    } else {
        OnLostFocus();
    }
}

int CBaseControl::OnSetFocus() {
    // Comes before the external handler, which then finds the control already moved. The desktop
    // itself is not reordered.
    if (Can(Ability::order_change) && this != GetDeskTopControl()) BringToFront();
    CallExternalHandler(EV_THIS_CONTROL_GOT_FOCUS, this);
    return 0;
}

int CBaseControl::OnLostFocus() {
    // Cleared before the handler is called, so a GetFocusedLeaf on the parent from there no longer
    // leads to this control.
    if (parent) parent->focused_child = nullptr;
    CallExternalHandler(EV_THIS_CONTROL_LOST_FOCUS, this);
    return 0;
}

CBaseControl* CBaseControl::GetFocusedLeaf() const {
    // Goes down from child to focused child until one has none. A form whose focused panel has a
    // focused edit gives the edit; a control without a focused child gives null, not itself.
    CBaseControl* leaf = focused_child;
    while (leaf && leaf->focused_child) leaf = leaf->focused_child;
    return leaf;
}
