#pragma once

#include <cstdint>

#include "platform/CharCode.h"

/// A key by its place on the keyboard (the DirectInput numbers), with the wheel and the mouse buttons above them.
enum class Key : int32_t {
    Unknown = -1,
    None = 0,

    // clang-format off
    Escape = 1, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, Minus, Equals, Backspace,
    Tab = 15, Q, W, E, R, T, Y, U, I, O, P, LeftBracket, RightBracket, Enter,
    LeftCtrl = 29, A, S, D, F, G, H, J, K, L, Semicolon, Apostrophe, Grave,
    LeftShift = 42, Backslash, Z, X, C, V, B, N, M, Comma, Period, Slash, RightShift,
    PadMultiply = 55, LeftAlt, Space, CapsLock,
    F1 = 59, F2, F3, F4, F5, F6, F7, F8, F9, F10, NumLock, ScrollLock,
    Pad7 = 71, Pad8, Pad9, PadMinus, Pad4, Pad5, Pad6, PadPlus, Pad1, Pad2, Pad3, Pad0, PadPeriod,
    F11 = 87, F12,
    PadEnter = 156, RightCtrl,
    PadDivide = 181,
    PrintScreen = 183, RightAlt,
    Pause = 197,
    Home = 199, Up, PageUp,
    Left = 203,
    Right = 205,
    End = 207, Down, PageDown, Insert, Delete,
    // clang-format on

    WheelUp = 250,  ///< The wheel counts as down for the one frame in which it turned.
    WheelDown = 251,
    MouseLeft = 252,
    MouseRight = 253,
    MouseMiddle = 254,
};

/// Every key is below this number.
constexpr int32_t kKeyCount = 256;
