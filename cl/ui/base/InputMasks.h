#pragma once

#include <cstdint>

#include "base/Flags.h"

/// The keys and buttons that forms react to.
enum class FormInput : uint32_t {
    Escape = 0x01,
    Up = 0x02,
    Down = 0x04,
    Confirm = 0x08,  ///< Enter or Space.
    LeftButton = 0x10,
    RightButton = 0x20,
    Other = 0x40,  ///< Any other input, and only while none of these is down.
    Console = 0x80,
};
KAVLO_FLAGS(FormInput);
using InputMask = Flags<FormInput>;

/// What was down in the last frame and what is down in this one.
struct InputMasks {
    InputMask Held() const { return previous & current; }
    InputMask Pressed() const { return current.Without(previous); }
    InputMask Released() const { return previous.Without(current); }

    InputMask previous;
    InputMask current;
};
