#pragma once

#include <cstdint>

#include "Quib/EventSystem/EventCodes.h"
#include "Quib/EventSystem/ProcessEventFlags.h"
#include "Quib/PropSystem/ClassDeclaration.h"

class CObjWithProps;

/// A message from one toolkit object to another, usually on the sender's stack. Events are registered classes, so that
/// their fields can be inspected, but they are not live objects.
class CBaseEvent {
    ROOT_CLASS_DECL(CBaseEvent);

    virtual ~CBaseEvent() = default;

    TEventCode event_code = kNoEventCode;
    CObjWithProps* sender = nullptr;
    CObjWithProps* target = nullptr;
    uint32_t timer = 0;  ///< for timer events; the event system does not read it
    TProcessEventFlags send_event_flags = ProcessEventFlag::interrupt_if_handled;
};
