#pragma once

#include <SDL_scancode.h>

#include "engine/Keys.h"

namespace host {

/// Key::None for a key or a button that the engine has no number for.
Key KeyOfScancode(SDL_Scancode scancode);
Key KeyOfMouseButton(int button);

}  // namespace host
