/*
 * Translates SDL's keyboard scancodes and mouse buttons into the engine's Key numbers. Keyboard
 * input goes through a constant table of pairs and mouse input through a switch; both give
 * Key::None for what they do not list, so a caller has to expect that value. Nothing here keeps
 * state, so calls may come in any order. Supporting another keyboard key takes one more pair in
 * the table, once Key has a value for it.
 */
#include "host/window/KeyMap.h"

#include <SDL_mouse.h>

#include <utility>

namespace host {
namespace {

// clang-format off
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_A, Key::A}, {SDL_SCANCODE_B, Key::B}, {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_D, Key::D}, {SDL_SCANCODE_E, Key::E}, {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_G, Key::G}, {SDL_SCANCODE_H, Key::H}, {SDL_SCANCODE_I, Key::I},
    {SDL_SCANCODE_J, Key::J}, {SDL_SCANCODE_K, Key::K}, {SDL_SCANCODE_L, Key::L},
    {SDL_SCANCODE_M, Key::M}, {SDL_SCANCODE_N, Key::N}, {SDL_SCANCODE_O, Key::O},
    {SDL_SCANCODE_P, Key::P}, {SDL_SCANCODE_Q, Key::Q}, {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_S, Key::S}, {SDL_SCANCODE_T, Key::T}, {SDL_SCANCODE_U, Key::U},
    {SDL_SCANCODE_V, Key::V}, {SDL_SCANCODE_W, Key::W}, {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_Y, Key::Y}, {SDL_SCANCODE_Z, Key::Z}, {SDL_SCANCODE_1, Key::Digit1},
    {SDL_SCANCODE_2, Key::Digit2}, {SDL_SCANCODE_3, Key::Digit3}, {SDL_SCANCODE_4, Key::Digit4},
    {SDL_SCANCODE_5, Key::Digit5}, {SDL_SCANCODE_6, Key::Digit6}, {SDL_SCANCODE_7, Key::Digit7},
    {SDL_SCANCODE_8, Key::Digit8}, {SDL_SCANCODE_9, Key::Digit9}, {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_F1, Key::F1}, {SDL_SCANCODE_F2, Key::F2}, {SDL_SCANCODE_F3, Key::F3},
    {SDL_SCANCODE_F4, Key::F4}, {SDL_SCANCODE_F5, Key::F5}, {SDL_SCANCODE_F6, Key::F6},
    {SDL_SCANCODE_F7, Key::F7}, {SDL_SCANCODE_F8, Key::F8}, {SDL_SCANCODE_F9, Key::F9},
    {SDL_SCANCODE_F10, Key::F10}, {SDL_SCANCODE_F11, Key::F11}, {SDL_SCANCODE_F12, Key::F12},
    {SDL_SCANCODE_KP_0, Key::Pad0}, {SDL_SCANCODE_KP_1, Key::Pad1},
    {SDL_SCANCODE_KP_2, Key::Pad2}, {SDL_SCANCODE_KP_3, Key::Pad3},
    {SDL_SCANCODE_KP_4, Key::Pad4}, {SDL_SCANCODE_KP_5, Key::Pad5},
    {SDL_SCANCODE_KP_6, Key::Pad6}, {SDL_SCANCODE_KP_7, Key::Pad7},
    {SDL_SCANCODE_KP_8, Key::Pad8}, {SDL_SCANCODE_KP_9, Key::Pad9},
    {SDL_SCANCODE_KP_MULTIPLY, Key::PadMultiply}, {SDL_SCANCODE_KP_DIVIDE, Key::PadDivide},
    {SDL_SCANCODE_KP_MINUS, Key::PadMinus}, {SDL_SCANCODE_KP_PLUS, Key::PadPlus},
    {SDL_SCANCODE_KP_PERIOD, Key::PadPeriod}, {SDL_SCANCODE_KP_ENTER, Key::PadEnter},
    {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
    {SDL_SCANCODE_RCTRL, Key::RightCtrl}, {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift}, {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt}, {SDL_SCANCODE_NUMLOCKCLEAR, Key::NumLock},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab}, {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket}, {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::Apostrophe}, {SDL_SCANCODE_GRAVE, Key::Grave},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash}, {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_PERIOD, Key::Period}, {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_SCROLLLOCK, Key::ScrollLock}, {SDL_SCANCODE_PRINTSCREEN, Key::PrintScreen},
    {SDL_SCANCODE_PAUSE, Key::Pause}, {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End}, {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown}, {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down}, {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
};
// clang-format on

}  // namespace

// Walks the table from the front and returns at the first match, so if a scancode were listed
// twice, the later pair would have no effect. A scancode names a key's place on the keyboard, not
// the letter that the user's layout puts there: on a French layout the key marked A reports
// SDL_SCANCODE_Q and comes out as Key::Q.
Key KeyOfScancode(SDL_Scancode scancode) {
    for (const auto& [code, key] : kKeys) {
        if (code == scancode) return key;
    }
    // SDL_SCANCODE_F13 and SDL_SCANCODE_LGUI, for example, have no pair and end here.
    return Key::None;
}

// SDL counts left, middle and right as 1, 2 and 3, so button 2 is the middle one, not the right
// one.
Key KeyOfMouseButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return Key::MouseLeft;
        case SDL_BUTTON_RIGHT:
            return Key::MouseRight;
        case SDL_BUTTON_MIDDLE:
            return Key::MouseMiddle;
        // The side buttons, SDL_BUTTON_X1 and SDL_BUTTON_X2, land here. The wheel does not come
        // this way, since SDL2 reports it as an event of its own.
        default:
            return Key::None;
    }
}

}  // namespace host
