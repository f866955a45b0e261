/*
 * Registers the root event class, which has no parent, and its fields with the property system;
 * mouse and keyboard events name it as their parent.
 */
#include "Quib/EventSystem/BaseEvent.h"

#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CBaseEvent);

void CBaseEvent::Register() {
    REGISTER_CLASS_INTERNAL(CBaseEvent, void, ECIF_EVENT)
        .Property("event_code", &CBaseEvent::event_code, "TEventCode")
        .Property("sender", &CBaseEvent::sender)
        .Property("target", &CBaseEvent::target)
        .Property("timer", &CBaseEvent::timer, "dword")
        .Property("send_event_flags", &CBaseEvent::send_event_flags, "TProcessEventFlags");
}
