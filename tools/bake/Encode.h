#pragma once

#include <string>

#include "tools/bake/Bitmap.h"

namespace bake {

/// A run-length TGA file of 32 bits.
std::string EncodeTga(const Bitmap& bitmap);

/// An uncompressed TGA file of 24 bits, the only kind whose pixels the toolkit can read itself.
std::string EncodePlainTga(const Bitmap& bitmap);

/// A cursor file with one picture of 32 bits.
std::string EncodeCursor(const Bitmap& bitmap, int hotX, int hotY);

}  // namespace bake
