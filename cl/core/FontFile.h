#pragma once

#include <span>
#include <string_view>

#include "base/XVec2.h"

// What the readers of font files share: the client's own, and the toolkit's.

inline constexpr std::string_view k8BitFontMagic = "!!DornaFont";
inline constexpr std::string_view kFontExtension = ".jfn";

/// The start of a font file of either kind.
struct FontHeader {
    char magic[12] = "!!DornaFont";
    XVec2 baseScale;  ///< The atlas's size in pixels.
    char textureName[256] = {};
};
static_assert(sizeof(FontHeader) == 276);

/// A text field of the file, which need not be terminated.
inline std::string_view FieldText(std::span<const char> field) {
    const std::string_view text(field.data(), field.size());
    return text.substr(0, text.find('\0'));
}
