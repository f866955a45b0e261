#pragma once

#include <optional>
#include <set>

#include "engine/Keys.h"

namespace host {

/// Knows which keys are held, and so what character a key press stands for.
class Keyboard {
public:
    void Set(Key key, bool down);

    /// The code of CharCode that an editing key, or Ctrl with a letter, sends among the typed characters.
    std::optional<char> EditingCode(Key key) const;
    /// The character that a key types on a US keyboard. Scripts need this; a real keyboard has its own layout.
    std::optional<char> PrintedCharacter(Key key) const;

private:
    bool IsHeld(Key left, Key right) const { return m_Held.contains(left) || m_Held.contains(right); }

    std::set<Key> m_Held;
};

}  // namespace host
