#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/FixedString.h"
#include "base/Flags.h"
#include "base/XVec2.h"
#include "engine/IEngineRenderer.h"

class CScript;
class EngineFile;

/// The corners of a character's image, in texture coordinates.
struct GlyphRect {
    XVec2 Size() const { return {x1 - x0, y1 - y0}; }

    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
};

struct WideGlyph {
    char16_t code = 0;
    GlyphRect rect;
};

/// What went wrong with a font. One that is fully loaded has none of these.
enum class FontFault : uint32_t { NotLoaded = 0x1, NoFile = 0x2, BadHeader = 0x4, NoTexture = 0x8, ShortBody = 0x10 };
KAVLO_FLAGS(FontFault);

enum class TextMode : int32_t {
    Plain = 0,
    GrowIn = 1,  ///< The characters slide and grow into place one after another.
};

/// How DrawTextF shapes each glyph about its centre. None of it moves the pen.
struct GlyphStyle {
    XVec2 stretch = {1.0f, 1.0f};
    TextMode mode = TextMode::Plain;
    float progress = 0.0f;  ///< Of the growing in, from 0 to 1.
};

struct TextExtent {
    int width = 0;
    int height = 0;
};

/// A font whose glyphs lie in one texture, from a ".jfn" file. An 8-bit font has a glyph for each byte of the code
/// page, a wide font has ASCII and a sorted list of further codes. A font that failed to load stays usable. Texts may
/// hold the markup of MarkupReader, and positions name the top left corner.
class CBitmapFont {
public:
    /// The name has no extension. Each failure is shown in a box and kept in `state`, which is returned.
    Flags<FontFault> Load(const char* name);
    /// Reads a form script's block `{ file "font/text" scale 0.5 }` and loads the font that it names, unless the name
    /// leaves the game's folder: that is refused with the script's file and line.
    void ReadScript(CScript& script, std::string_view scriptFile);

    /// Empty for a character that a wide font lacks.
    GlyphRect GetGlyph(char16_t character) const;

    // Each returns the advance. The first two use the scale of the last text drawn.
    int DrawChar(int x, int y, uint32_t color, char16_t character) const;
    float DrawCharF(XVec2 position, uint32_t color, char16_t character, XVec2 stretch = {1.0f, 1.0f}) const;
    /// A glyph at a projected point of the world; `perspective` is 1 / w.
    int DrawCharScaled(int x, int y, uint32_t color, char16_t character, float depth, float perspective) const;

    /// Keeps every glyph on whole units.
    void DrawText(int x, int y, uint32_t color, float scale, float lineSpacing, std::u16string_view text);
    void DrawTextF(XVec2 position, uint32_t color, XVec2 scale, std::u16string_view text, const GlyphStyle& style = {});

    /// The widest line by the sum of the lines' heights.
    XVec2 GetTextExtentF(XVec2 scale, std::u16string_view text) const;
    TextExtent GetTextExtent(float scale, std::u16string_view text) const;

    /// Copies `source` with a line feed before each word that would pass `maxWidth`; cut to fit, and terminated.
    void WrapText(float maxWidth, float scale, std::u16string_view source, std::span<char16_t> destination) const;

    Flags<FontFault> state = FontFault::NotLoaded;
    XString scriptName;
    XString fileName;
    TextureHandle texture = kNoHandle;  ///< Belongs to the renderer.
    QuadFlags renderFlags;
    float scriptScale = 1.0f;  ///< Multiplies every scale that a caller gives.

private:
    void Fail(FontFault fault, std::string_view format, const char* name);
    void LoadTexture(std::string_view textureName, const char* name);
    void ReadWideBody(EngineFile& file, const char* name);
    bool ReadWideGlyphs(EngineFile& file);
    GlyphRect FindWideGlyph(char16_t code) const;

    /// Screen units for one unit of texture coordinates.
    XVec2 UnitsPerTexture(XVec2 scale) const;
    float SpaceHeight() const { return GetGlyph(u' ').Size().y; }

    bool m_is8Bit = true;
    GlyphRect m_glyphs[256];
    std::vector<WideGlyph> m_wideGlyphs;
    XVec2 m_baseScale;
    XVec2 m_drawScale = {1.0f, 1.0f};
};

/// A font under the name that a script gave it.
class CNamedFont : public CBitmapFont {
public:
    CNamedFont() = default;
    explicit CNamedFont(std::string_view name) { scriptName = name; }
};
