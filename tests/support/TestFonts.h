#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/services/DrawList.h"

// Fonts whose quads can be read back as text. Every glyph is 8 by 16 at scale 1, and the left edge of its texture
// window is its code.

inline constexpr XVec2 kTestGlyphSize{8.0f, 16.0f};

/// The file of an 8-bit font. The texture "font\shadow" is that of a font which ReadTexts passes over.
std::string TestFontBytes(std::string_view textureName = "glyphs", XVec2 glyphSize = kTestGlyphSize);
/// The file of a wide font with ASCII and these codes, which must ascend.
std::string WideTestFontBytes(std::u16string_view codes);

/// The name has no extension: "font/text".
void WriteTestFont(std::string_view name);
/// The five fonts that start-up loads.
void WriteSystemFonts();
/// The two fonts and the book, without texts, that the effects manager loads.
void WriteCreditsFiles();

/// Glyphs of one colour that follow one another on a line.
struct DrawnText {
    bool operator==(const DrawnText&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const DrawnText& drawn);

    std::string text;
    XVec2 position;  ///< Of the top left corner.
    uint32_t color = 0;
};

std::vector<DrawnText> ReadTexts(std::span<const host::DrawnQuad> quads, IEngineRenderer& renderer);
/// The texts alone.
std::vector<std::string> Wording(std::span<const DrawnText> texts);
