#pragma once

#include <string>
#include <string_view>

#include "engine/Keys.h"

namespace host {

/// The name that bindings and scripts use: "W", "5", "Enter", "F1", "Up", "Shift", "Mouse1", "WheelUp", "Grave".
/// Empty for a number that is no key.
std::string_view NameOfKey(Key key);

/// The name that the player is shown: the same, but the character for a key of punctuation, such as "~" for the
/// console key. Empty for a number that is no key.
std::string_view ShownNameOfKey(Key key);

/// The name that the game's scripts use: "DIK_W", "DIK_RETURN", "DIK_LSHIFT". Empty for a number that is no key.
std::string ScriptNameOfKey(Key key);

/// Takes either name, in any case. Key::Unknown for one that is no key's.
Key KeyOfName(std::string_view name);

}  // namespace host
