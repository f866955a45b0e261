#pragma once

#include <cstdint>

#include "base/Flags.h"

/// How an event travels.
enum class ProcessEventFlag : uint32_t {
    dont_remove = 0x1,           ///< a queued event stays in the queue after it was dispatched
    send_to_parent = 0x2,        ///< after the target, its ancestors
    interrupt_if_handled = 0x4,  ///< stops at the first answer other than `kNotHandled`
    send_to_childs = 0x8,        ///< after the target, its children
    send_to_forms_only = 0x10,   ///< on its way, only forms receive it
    unsafe_sender = 0x20,        ///< the sender need not be a live object
};
KAVLO_FLAGS(ProcessEventFlag);
using TProcessEventFlags = Flags<ProcessEventFlag>;
