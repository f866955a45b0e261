#pragma once

#include <string>
#include <string_view>

#include "engine/Keys.h"

namespace host {

/// The name that the player is shown: "W", "5", "Enter", "F1", "Up", "Shift", "Mouse1", "WheelUp". Empty for a number
/// that is no key.
std::string_view NameOfKey(Key key);

/// The name that the game's scripts use: "DIK_W", "DIK_RETURN", "DIK_LSHIFT". Empty for a number that is no key.
std::string ScriptNameOfKey(Key key);

/// Takes either name, in any case. Key::Unknown for one that is no key's.
Key KeyOfName(std::string_view name);

}  // namespace host
