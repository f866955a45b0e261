/*
 * Packs one frame of input into a fixed record of held buttons, look angles and movement amounts.
 */
#pragma once

#include <cstdint>

#include "base/Flags.h"

// Each button has its own bit, so they combine freely: Forward with Run is 0x20 | 0x800 = 0x820.
enum class InputButton : uint32_t {
    Attack1 = 0x1,
    Attack2 = 0x2,
    Reload = 0x4,
    Use = 0x8,
    Attack3 = 0x10,
    Forward = 0x20,
    Backward = 0x40,
    Left = 0x80,
    Right = 0x100,
    Duck = 0x200,
    Jump = 0x400,
    Run = 0x800,
    PlayerList = 0x1000,
    Zoom = 0x2000,
    RotateLeft = 0x4000,
    RotateRight = 0x8000,
    RotateUp = 0x10000,
    RotateDown = 0x20000,
    Push = 0x40000,
    LeanLeft = 0x80000,
    LeanRight = 0x100000,
    Statis = 0x200000,
    Attack4 = 0x400000,
};
KAVLO_FLAGS(InputButton);
using InputButtons = Flags<InputButton>;

/// One frame of the player's input, as the server receives it.
struct UserCommand {
    // PlayerState::ackCommand names the last command run by this number; negative values there
    // mean none.
    int32_t sequence = 0;
    InputButtons buttons{};
    float lookUD = 0.0f;  ///< Degrees.
    float lookLR = 0.0f;
    float forward = 0.0f;
    float side = 0.0f;  ///< Positive to the right.
    float up = 0.0f;
    float frameTime = 0.0f;  ///< Seconds.
};

// Eight fields of 4 bytes each; adding or widening one changes the layout that the server
// receives.
static_assert(sizeof(UserCommand) == 32);
