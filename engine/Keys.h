#pragma once

#include <cstdint>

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

/// The editing keys as the host sends them among the typed characters.
namespace CharCode {

constexpr char16_t SelectAll = 0x01;  ///< Ctrl with a letter gives the letter's place in the alphabet.
constexpr char16_t Copy = 0x03;
constexpr char16_t Backspace = 0x08;
constexpr char16_t Tab = 0x09;
constexpr char16_t Enter = 0x0d;
constexpr char16_t Home = 0x15;
constexpr char16_t Paste = 0x16;
constexpr char16_t End = 0x17;
constexpr char16_t Left = 0x18;
constexpr char16_t Cut = 0x18;  ///< The same code as Left; the Ctrl key tells them apart.
constexpr char16_t Right = 0x19;
constexpr char16_t Up = 0x1a;
constexpr char16_t Down = 0x1b;
constexpr char16_t Delete = 0x1c;
constexpr char16_t PageDown = 0x1d;
constexpr char16_t PageUp = 0x1e;
constexpr char16_t Insert = 0x1f;
constexpr char16_t FirstPrintable = 0x20;

}  // namespace CharCode
