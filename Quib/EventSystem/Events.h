#pragma once

#include <cstdint>

#include "Quib/EventSystem/BaseEvent.h"
#include "Quib/GUIShared/Geometry.h"

class CBaseControl;

/// The mouse buttons and modifier keys that are down.
enum class Button : uint32_t {
    Left = 0x1,
    Right = 0x2,
    Middle = 0x4,
    Fourth = 0x8,
    Fifth = 0x10,
    Shift = 0x20,
    Ctrl = 0x40,
    Alt = 0x80,
    LeftShift = 0x100,
    RightShift = 0x200,
    LeftCtrl = 0x400,
    RightCtrl = 0x800,
    LeftAlt = 0x1000,
    RightAlt = 0x2000,
};
KAVLO_FLAGS(Button);
using TButtonMask = Flags<Button>;

inline constexpr TButtonMask kMouseButtons =
    Button::Left | Button::Right | Button::Middle | Button::Fourth | Button::Fifth;

/// Whatever modifier keys are held.
constexpr bool IsLeftButtonAlone(TButtonMask buttons) {
    return (buttons & kMouseButtons) == Button::Left;
}

class CMouseEvent : public CBaseEvent {
    OBJ_WITH_PROPS_DECL(CMouseEvent);

    TPoint2D coords;  ///< in the target's coordinates
    TPoint2D wheel;
    TButtonMask butons;
    CBaseControl* cn_mouse_clicked_at = nullptr;
};

class CKeyboardEvent : public CBaseEvent {
    OBJ_WITH_PROPS_DECL(CKeyboardEvent);

    uint32_t key = 0;
    TButtonMask shift;
};

/// An event of any class, addressed; the fields of its own are left to fill in.
template <class Event = CBaseEvent>
Event MakeEvent(TEventCode code, CObjWithProps* sender, CObjWithProps* target,
                TProcessEventFlags flags = ProcessEventFlag::interrupt_if_handled) {
    Event event;
    event.event_code = code;
    event.sender = sender;
    event.target = target;
    event.send_event_flags = flags;
    return event;
}

/// Delivers an event at once and returns the answer; `kNotHandled` when the target is not alive.
int SendEvent(CBaseEvent* event);
/// The same for a plain event whose sender is its target.
int SendEvent(CObjWithProps* object, TEventCode code,
              TProcessEventFlags flags = ProcessEventFlag::interrupt_if_handled);

/// Calls the handler that the target's class has for the event, then that of each ancestor class. Always `kNotHandled`.
int DeliverToClassHandlers(CBaseEvent* event);
