#pragma once

#include "tools/bake/Bitmap.h"

struct SDL_Surface;

namespace bake {

/// Copies what an SDL call drew and frees the surface. Throws SDL's error when the call gave none.
Bitmap TakeSurface(SDL_Surface* surface);

}  // namespace bake
