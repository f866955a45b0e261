#pragma once

#include <string>

namespace bake {

/// The two files of a font.
struct BakedFont {
    std::string table;  ///< NAME.jfn
    std::string atlas;  ///< NAME.tga
};

/// Bakes the font that a ".font" text describes (see data/README.md) from a TrueType face in `faceFolder`.
BakedFont BakeFont(const std::string& name, const std::string& description, const std::string& faceFolder);

}  // namespace bake
