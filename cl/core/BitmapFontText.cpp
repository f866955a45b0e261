// Drawing, measuring and wrapping text with a CBitmapFont.

#include <cmath>

#include "base/Math.h"
#include "cl/core/BitmapFont.h"
#include "cl/core/MarkupReader.h"
#include "engine/Draw.h"

namespace {

using enum MarkupItem::Kind;

constexpr float kTabWidth = 32.0f;

// Growing in. Time counts in characters: a text of n characters takes n steps.
constexpr float kGrowDelay = 0.5f;  // from one character to the next
// A character needs four steps to grow fully. It starts 60 units to the left, with no width and 21
// times its height.
constexpr float kGrowRate = 0.25f;
constexpr float kGrowSlide = 60.0f;
constexpr float kGrowExtraHeight = 20.0f;

XVec2 Scaled(XVec2 size, XVec2 factors) {
    return {size.x * factors.x, size.y * factors.y};
}

XVec2 PointAt(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Stops are counted from x = 0, not from where the text begins. An x of 40 goes to 64, and an x of
// 64, already on a stop, goes on to 96.
float NextTabStop(float x) {
    return std::trunc(x / kTabWidth) * kTabWidth + kTabWidth;
}

// Callers give the top left corner, but a quad is placed by its centre, hence the half sizes.
Quad GlyphQuad(const CBitmapFont& font, const GlyphRect& glyph, XVec2 position, XVec2 size, uint32_t color) {
    return {.texture = font.texture,
            .centre = {position.x + 0.5f * size.x, position.y + 0.5f * size.y},
            .size = size,
            .color = color,
            .flags = font.renderFlags,
            .window = {glyph.x0, glyph.y0, glyph.x1, glyph.y1}};
}

/// A word with the spaces after it.
std::u16string_view FirstSegment(std::u16string_view text) {
    // "one  two" gives "one  ". With no space left, both searches return npos and the whole text
    // is taken. A text that is not empty yields at least one character, which is what ends the
    // loop in WrapText.
    return text.substr(0, text.find_first_not_of(u' ', text.find(u' ')));
}

}  // namespace

// A glyph 0.0625 wide in an atlas of 256 pixels, at scale 0.5 and a script scale of 1, comes out 8
// units wide.
XVec2 CBitmapFont::UnitsPerTexture(XVec2 scale) const {
    return Scaled({scale.x * scriptScale, scale.y * scriptScale}, m_baseScale);
}

int CBitmapFont::DrawChar(int x, int y, uint32_t color, char16_t character) const {
    return Truncate(DrawCharF(PointAt(x, y), color, character));
}

float CBitmapFont::DrawCharF(XVec2 position, uint32_t color, char16_t character, XVec2 stretch) const {
    const GlyphRect glyph = GetGlyph(character);
    Quad quad = GlyphQuad(*this, glyph, position, Scaled(glyph.Size(), m_drawScale), color);
    // Taken before the stretch, so that stretching does not move the characters after it. The
    // centre is already fixed as well, so the glyph spreads evenly to both sides.
    const float advance = quad.size.x;
    quad.size = Scaled(quad.size, stretch);
    DrawOverlay(quad);
    return advance;
}

// Unlike the other two, this ignores m_drawScale: only the scales of the script and the file
// count, whatever text was drawn before.
int CBitmapFont::DrawCharScaled(int x, int y, uint32_t color, char16_t character, float depth,
                                float perspective) const {
    const GlyphRect glyph = GetGlyph(character);
    // The script's scale comes before the file's here, and the last bits of the size depend on that order.
    const XVec2 size = Scaled(Scaled(glyph.Size(), {scriptScale, scriptScale}), m_baseScale);
    Quad quad = GlyphQuad(*this, glyph, PointAt(x, y), size, color);
    quad.depth = depth;
    quad.perspective = perspective;
    DrawOverlay(quad);
    return Truncate(quad.size.x);
}

void CBitmapFont::DrawText(int x, int y, uint32_t color, float scale, float lineSpacing, std::u16string_view text) {
    // Kept in the object, because DrawCharF takes its scale from here, as do later calls for
    // single characters.
    m_drawScale = UnitsPerTexture({scale, scale});
    const XVec2 start = PointAt(x, y);
    XVec2 pen = start;

    MarkupReader reader(text, MarkupReader::LineSpacing::Known);
    while (const auto item = reader.Next()) {
        switch (item->kind) {
            case Character:
                // An advance of 7.8 moves the pen by 7, so x stays whole from the whole start.
                pen.x += std::trunc(DrawCharF(pen, color, item->character));
                break;
            case Tab:
                pen.x = NextTabStop(pen.x);
                break;
            case NewLine:
                // The step comes from the height of the space glyph, so a line without characters
                // moves down just as far.
                pen = {start.x, std::trunc(pen.y + SpaceHeight() * m_drawScale.y * lineSpacing)};
                break;
            case Color:
                // The parameter itself is overwritten, so the new colour holds across lines until
                // the next change.
                color = item->color;
                break;
            case LineSpacing:
                lineSpacing = item->lineSpacing;
                break;
        }
    }
}

void CBitmapFont::DrawTextF(XVec2 position, uint32_t color, XVec2 scale, std::u16string_view text,
                            const GlyphStyle& style) {
    m_drawScale = UnitsPerTexture(scale);
    XVec2 pen = position;
    // The size includes the characters of the markup, whereas `drawn` counts only the glyphs.
    const float time = static_cast<float>(text.size()) * style.progress;
    float drawn = 0.0f;

    MarkupReader reader(text);
    while (const auto item = reader.Next()) {
        if (item->kind == Tab) pen.x = NextTabStop(pen.x);
        if (item->kind == NewLine) pen = {position.x, pen.y + SpaceHeight() * m_drawScale.y};
        if (item->kind == Color) color = item->color;
        if (item->kind != Character) continue;

        // With 8 plain characters at progress 0.5 the time is 4. The first has grown to 1; the
        // fifth has (4 - 2) * 0.25 = 0.5, so it is drawn at half width, 11 times the height and 30
        // units to the left.
        const float grown = style.mode == TextMode::GrowIn ? (time - kGrowDelay * drawn++) * kGrowRate : 1.0f;
        // This character has not begun, and those after it begin later still, so the rest of the
        // text can be left out. Plain text has the value 1 and does not stop here.
        if (grown < 0.0f) return;
        const float toGo = 1.0f - Min(grown, 1.0f);
        const XVec2 stretch = Scaled({1.0f - toGo, 1.0f + kGrowExtraHeight * toGo}, style.stretch);
        // The slide shifts only the drawn glyph. The pen moves by the full advance, so each
        // character heads for its final place from the start.
        pen.x += DrawCharF({pen.x - kGrowSlide * toGo, pen.y}, color, item->character, stretch);
    }
}

XVec2 CBitmapFont::GetTextExtentF(XVec2 scale, std::u16string_view text) const {
    const XVec2 units = UnitsPerTexture(scale);
    XVec2 extent;
    XVec2 line;
    const auto endLine = [&] {
        // A line without glyph height, such as an empty one, counts as high as a space.
        extent = {Max(extent.x, line.x), extent.y + (line.y == 0.0f ? SpaceHeight() * units.y : line.y)};
        line = {};
    };

    MarkupReader reader(text);
    while (const auto item = reader.Next()) {
        if (item->kind == Tab) line.x = NextTabStop(line.x);
        if (item->kind == NewLine) endLine();
        if (item->kind != Character) continue;

        const XVec2 size = Scaled(GetGlyph(item->character).Size(), units);
        // A line measures as high as its tallest glyph, while drawing steps down by the height of
        // the space.
        line = {line.x + size.x, Max(line.y, size.y)};
    }
    // The last line has no line feed to close it. An empty text therefore measures one space high,
    // and a final line feed adds a line.
    endLine();
    return extent;
}

TextExtent CBitmapFont::GetTextExtent(float scale, std::u16string_view text) const {
    const XVec2 extent = GetTextExtentF({scale, scale}, text);
    return {Truncate(extent.x), Truncate(extent.y)};
}

void CBitmapFont::WrapText(float maxWidth, float scale, std::u16string_view source,
                           std::span<char16_t> destination) const {
    // There would be no room for the terminator, and the size less one below would wrap round to a
    // huge number.
    if (destination.empty()) return;
    size_t written = 0;
    const auto store = [&](std::u16string_view text) {
        // One place stays free for the terminator. Once the buffer is full, further calls copy
        // nothing.
        written += text.copy(destination.data() + written, destination.size() - 1 - written);
    };

    float lineWidth = 0.0f;
    while (!source.empty()) {
        const std::u16string_view segment = FirstSegment(source);
        source.remove_prefix(segment.size());

        float width = 0.0f;
        // Taken by reference, because its address serves as a text of one character.
        for (const char16_t& character : segment) {
            if (character != u'\n') {
                // Measured alone, so markup counts as the glyphs that it is written with.
                width += static_cast<float>(GetTextExtent(scale, {&character, 1}).width);
                continue;
            }
            if (lineWidth + width > maxWidth) {
                store(u"\n");
            } else {
                width = 0.0f;
            }
            lineWidth = 0.0f;
        }
        // With a maximum of 100, a line at 70 and a word of 40, the line feed goes in first and
        // the new line stands at 40. Spaces after the word count towards its width, and a word
        // that is too wide by itself is not split.
        if (lineWidth + width > maxWidth) {
            store(u"\n");
            lineWidth = 0.0f;
        }
        lineWidth += width;
        store(segment);
    }
    destination[written] = u'\0';
}
