#pragma once

#include <string>

namespace bake {

/// An SVG picture as a TGA file: run-length coded, or plain when it says `data-encoding="plain"`.
std::string BakePicture(const std::string& svg);

/// An SVG picture as a cursor file, with the hot spot that it gives as `data-hot-spot="X Y"`.
std::string BakeCursor(const std::string& svg);

}  // namespace bake
