/*
 * Turns keys into 8-bit characters by two tables, one of editing keys and one of the rows of a US
 * keyboard. Set keeps the held keys, which the two lookups read for Ctrl and Shift, so a modifier
 * must be set before the key that it changes is looked up.
 */
#include "host/driver/Keyboard.h"

#include <string_view>
#include <utility>

namespace host {
namespace {

constexpr std::pair<Key, char16_t> kEditingKeys[] = {
    {Key::Backspace, CharCode::Backspace}, {Key::Tab, CharCode::Tab},       {Key::Enter, CharCode::Enter},
    {Key::PadEnter, CharCode::Enter},      {Key::Home, CharCode::Home},     {Key::End, CharCode::End},
    {Key::Left, CharCode::Left},           {Key::Right, CharCode::Right},   {Key::Up, CharCode::Up},
    {Key::Down, CharCode::Down},           {Key::Delete, CharCode::Delete}, {Key::PageDown, CharCode::PageDown},
    {Key::PageUp, CharCode::PageUp},       {Key::Insert, CharCode::Insert},
};

/// Neighbouring keys have consecutive numbers.
struct KeyRow {
    Key first;
    std::string_view plain;
    // Must be as long as `plain`, whose length bounds the index into both.
    std::string_view shifted;
};

constexpr KeyRow kRows[] = {
    {Key::Digit1, "1234567890-=", "!@#$%^&*()_+"},
    {Key::Q, "qwertyuiop[]", "QWERTYUIOP{}"},
    {Key::A, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {Key::Backslash, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {Key::Space, " ", " "},
};

std::optional<char> CharacterOnKey(Key key, bool shift) {
    for (const KeyRow& row : kRows) {
        // Unsigned, so a key before the row wraps to a huge number and fails the same test as one
        // behind it. Ten keys after Digit1 is '-', or '_' with Shift.
        const auto place = static_cast<size_t>(key) - static_cast<size_t>(row.first);
        if (place < row.plain.size()) return (shift ? row.shifted : row.plain)[place];
    }
    return std::nullopt;
}

}  // namespace

void Keyboard::Set(Key key, bool down) {
    if (down) {
        m_Held.insert(key);
    } else {
        m_Held.erase(key);
    }
}

std::optional<char> Keyboard::EditingCode(Key key) const {
    for (const auto& [editingKey, code] : kEditingKeys) {
        if (editingKey == key) return static_cast<char>(code);
    }
    // Looked up without Shift, so Ctrl+Shift+C gives the same code as Ctrl+C: 'c' - 'a' + 1 = 3.
    const char letter = CharacterOnKey(key, false).value_or('\0');
    if (letter < 'a' || letter > 'z' || !IsHeld(Key::LeftCtrl, Key::RightCtrl)) return std::nullopt;
    return static_cast<char>(letter - 'a' + 1);
}

std::optional<char> Keyboard::PrintedCharacter(Key key) const {
    if (IsHeld(Key::LeftCtrl, Key::RightCtrl)) return std::nullopt;
    return CharacterOnKey(key, IsHeld(Key::LeftShift, Key::RightShift));
}

}  // namespace host
