/*
 * Registers the mouse and keyboard events and delivers events at once, without the queue.
 * SendEvent passes an event to its live target's ProcessEvent, and the desktop variants fill in
 * the target first. DeliverToClassHandlers instead calls the handlers registered with the target's
 * class and its ancestors.
 */
#include "Quib/EventSystem/Events.h"

#include "Quib/Controls/BaseControl.h"
#include "Quib/Controls/IDeskTop.h"
#include "Quib/EventSystem/Notice.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CMouseEvent);
OBJ_WITH_PROPS_CPP_DECL(CKeyboardEvent);

void CMouseEvent::Register() {
    REGISTER_CLASS_INTERNAL(CMouseEvent, CBaseEvent, ECIF_EVENT)
        .Property("coords", &CMouseEvent::coords)
        .Property("wheel", &CMouseEvent::wheel)
        .Property("butons", &CMouseEvent::butons, "dword")
        .Property("cn_mouse_clicked_at", &CMouseEvent::cn_mouse_clicked_at);
}

void CKeyboardEvent::Register() {
    REGISTER_CLASS_INTERNAL(CKeyboardEvent, CBaseEvent, ECIF_EVENT)
        .Property("key", &CKeyboardEvent::key, "dword")
        .Property("shift", &CKeyboardEvent::shift, "dword");
}

int SendEvent(CBaseEvent* event) {
    // No event at all is answered like one without a target, rather than read through a null pointer.
    if (!event || !IsLiveObject(event->target)) return kNotHandled;
    const DispatchScope scope;
    return event->target->ProcessEvent(event, event->event_code, event->send_event_flags);
}

// The object is both sender and target. The event lives on this stack frame, so a handler must not
// keep its address.
int SendEvent(CObjWithProps* object, TEventCode code, TProcessEventFlags flags) {
    CBaseEvent event = MakeEvent(code, object, object, flags);
    return SendEvent(&event);
}

// Overwrites any target the event had. The event must not be null, as it is written to before
// SendEvent checks it.
int SendToDeskTop(CBaseEvent* event) {
    event->target = GetDeskTopControl();
    return SendEvent(event);
}

int SendToDeskTop(TEventCode code, TProcessEventFlags flags) {
    CBaseEvent event = MakeEvent(code, nullptr, nullptr, flags);
    return SendToDeskTop(&event);
}

// Goes from the target's own class up through its parents, so a derived class's handler runs
// before an inherited one. With interrupt_if_handled the first handler that takes the event ends
// the walk; without it the ancestors' handlers run too. The answer is kNotHandled in either case,
// so it does not tell a caller whether a handler ran.
int DeliverToClassHandlers(CBaseEvent* event) {
    if (!event || !IsLiveObject(event->target)) return kNotHandled;
    const DispatchScope scope;
    // A weak reference, because the raw pointer in the event would not show that the target has
    // been destroyed.
    const WeakRef<CObjWithProps> target = event->target;
    // A handler that destroys the target ends the walk: the handlers of the ancestor classes would run on a dead
    // object.
    for (const CClassInfo* info = target->GetClassInfo(); info && target; info = info->GetParent()) {
        const HandlerThunk handler = info->GetHandlerThunk(event->event_code);
        // A class without a handler for this code counts as not having handled it, and the walk
        // goes on to its parent.
        const bool handled = handler && handler.Call({.event = event, .self = target}) != kNotHandled;
        if (handled && event->send_event_flags.Has(ProcessEventFlag::interrupt_if_handled)) break;
    }
    return kNotHandled;
}
