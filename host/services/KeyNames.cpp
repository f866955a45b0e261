/*
 * Translates between key codes and their names, with one table as the source for both directions.
 * FindNames looks a row up by its key for the three functions that return a name, and KeyOfName
 * searches the same rows by text. A new key therefore needs one row and no other change here.
 */
#include "host/services/KeyNames.h"

#include "base/Text.h"

namespace host {
namespace {

// The rows leave this prefix out: ScriptNameOfKey puts it on and KeyOfName takes it off.
constexpr std::string_view kScriptPrefix = "DIK_";

// A row may stop after any member from `name` on, and the rest then default to `name`. Tab has two
// values, so its script name comes from "Tab" and the player sees "Tab"; Enter adds "RETURN" for
// scripts and is still shown as "Enter". Values go by position, so Minus has to spell out "MINUS"
// to reach its shown "-". `name` must stay ahead of the two members that are initialised from it.
struct KeyName {
    Key key;
    std::string_view name;
    /// What follows the prefix in a script, where that is not the name.
    std::string_view scriptName = name;
    /// What the player is shown, where that is not the name: the character on a key of punctuation.
    std::string_view shownName = name;
};

// clang-format off
constexpr KeyName kKeyNames[] = {
    {Key::Escape, "Escape"}, {Key::Digit1, "1"}, {Key::Digit2, "2"}, {Key::Digit3, "3"}, {Key::Digit4, "4"},
    {Key::Digit5, "5"}, {Key::Digit6, "6"}, {Key::Digit7, "7"}, {Key::Digit8, "8"}, {Key::Digit9, "9"},
    {Key::Digit0, "0"}, {Key::A, "A"}, {Key::B, "B"}, {Key::C, "C"}, {Key::D, "D"}, {Key::E, "E"}, {Key::F, "F"},
    {Key::G, "G"}, {Key::H, "H"}, {Key::I, "I"}, {Key::J, "J"}, {Key::K, "K"}, {Key::L, "L"}, {Key::M, "M"},
    {Key::N, "N"}, {Key::O, "O"}, {Key::P, "P"}, {Key::Q, "Q"}, {Key::R, "R"}, {Key::S, "S"}, {Key::T, "T"},
    {Key::U, "U"}, {Key::V, "V"}, {Key::W, "W"}, {Key::X, "X"}, {Key::Y, "Y"}, {Key::Z, "Z"}, {Key::F1, "F1"},
    {Key::F2, "F2"}, {Key::F3, "F3"}, {Key::F4, "F4"}, {Key::F5, "F5"}, {Key::F6, "F6"}, {Key::F7, "F7"},
    {Key::F8, "F8"}, {Key::F9, "F9"}, {Key::F10, "F10"}, {Key::F11, "F11"}, {Key::F12, "F12"},
    {Key::Pad0, "Pad0", "NUMPAD0"}, {Key::Pad1, "Pad1", "NUMPAD1"}, {Key::Pad2, "Pad2", "NUMPAD2"},
    {Key::Pad3, "Pad3", "NUMPAD3"}, {Key::Pad4, "Pad4", "NUMPAD4"}, {Key::Pad5, "Pad5", "NUMPAD5"},
    {Key::Pad6, "Pad6", "NUMPAD6"}, {Key::Pad7, "Pad7", "NUMPAD7"}, {Key::Pad8, "Pad8", "NUMPAD8"},
    {Key::Pad9, "Pad9", "NUMPAD9"}, {Key::Minus, "Minus", "MINUS", "-"}, {Key::Equals, "Equals", "EQUALS", "="},
    {Key::Backspace, "Backspace", "BACK"}, {Key::Tab, "Tab"}, {Key::LeftBracket, "LeftBracket", "LBRACKET", "["},
    {Key::RightBracket, "RightBracket", "RBRACKET", "]"}, {Key::Enter, "Enter", "RETURN"},
    {Key::Semicolon, "Semicolon", "SEMICOLON", ";"}, {Key::Apostrophe, "Apostrophe", "APOSTROPHE", "'"},
    {Key::Grave, "Grave", "GRAVE", "~"}, {Key::Backslash, "Backslash", "BACKSLASH", "\\"},
    {Key::Comma, "Comma", "COMMA", ","}, {Key::Period, "Period", "PERIOD", "."}, {Key::Slash, "Slash", "SLASH", "/"},
    {Key::Space, "Space"}, {Key::LeftCtrl, "Ctrl", "LCONTROL"},
    {Key::RightCtrl, "RightCtrl", "RCONTROL"}, {Key::LeftShift, "Shift", "LSHIFT"},
    {Key::RightShift, "RightShift", "RSHIFT"}, {Key::LeftAlt, "Alt", "LMENU"}, {Key::RightAlt, "RightAlt", "RMENU"},
    {Key::CapsLock, "CapsLock", "CAPITAL"}, {Key::NumLock, "NumLock"}, {Key::ScrollLock, "ScrollLock", "SCROLL"},
    {Key::PadMultiply, "PadMultiply", "MULTIPLY"}, {Key::PadMinus, "PadMinus", "SUBTRACT"},
    {Key::PadPlus, "PadPlus", "ADD"}, {Key::PadPeriod, "PadPeriod", "DECIMAL"},
    {Key::PadEnter, "PadEnter", "NUMPADENTER"}, {Key::PadDivide, "PadDivide", "DIVIDE"},
    {Key::PrintScreen, "PrintScreen", "SYSRQ"}, {Key::Pause, "Pause"}, {Key::Home, "Home"}, {Key::End, "End"},
    {Key::Up, "Up"}, {Key::Down, "Down"}, {Key::Left, "Left"}, {Key::Right, "Right"}, {Key::PageUp, "PageUp", "PRIOR"},
    {Key::PageDown, "PageDown", "NEXT"}, {Key::Insert, "Insert"}, {Key::Delete, "Delete"},
    {Key::WheelUp, "WheelUp", "MWHEELUP"}, {Key::WheelDown, "WheelDown", "MWHEELDOWN"}, {Key::MouseLeft, "Mouse1"},
    {Key::MouseRight, "Mouse2"}, {Key::MouseMiddle, "Mouse3"},
};
// clang-format on

const KeyName* FindNames(Key key) {
    // A plain walk through the rows, where the first match counts. A key without a row gives null,
    // which the callers turn into an empty text.
    for (const KeyName& names : kKeyNames) {
        if (names.key == key) return &names;
    }
    return nullptr;
}

}  // namespace

// The view refers to a string literal of the table, so it stays valid for the whole run of the
// program.
std::string_view NameOfKey(Key key) {
    const KeyName* names = FindNames(key);
    return names ? names->name : "";
}

std::string_view ShownNameOfKey(Key key) {
    const KeyName* names = FindNames(key);
    return names ? names->shownName : "";
}

std::string ScriptNameOfKey(Key key) {
    const KeyName* names = FindNames(key);
    if (!names) return {};
    std::string name(kScriptPrefix);
    // Raising the case here lets a row share one spelling between `name` and `scriptName`: "Home"
    // becomes DIK_HOME and "Mouse1" becomes DIK_MOUSE1.
    for (const char character : names->scriptName) name += platform::ToUpper(character);
    return name;
}

// The prefix is optional and does not decide which name is compared, so "DIK_RETURN", "return" and
// "dik_enter" all give Key::Enter. The shown names are not searched: "~" gives Key::Unknown, and
// "Grave" is the way to name that key.
Key KeyOfName(std::string_view name) {
    if (StartsWithNoCase(name, kScriptPrefix)) name.remove_prefix(kScriptPrefix.size());
    for (const KeyName& names : kKeyNames) {
        // No two rows may share a name or a script name, even in different case, or the later key
        // could not be reached by it.
        if (EqualsNoCase(name, names.name) || EqualsNoCase(name, names.scriptName)) return names.key;
    }
    return Key::Unknown;
}

}  // namespace host
