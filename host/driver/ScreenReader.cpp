/*
 * Rebuilds the text of a frame from its quads, taken in the order they were drawn. The constructor
 * first turns quads into glyphs, then joins neighbours into lines within one long string. The
 * centre of each character is kept beside that string, with the start and length of each line.
 * Searching and listing only read these, so a reader describes the frame it was built from and
 * another frame needs a new reader.
 */
#include "host/driver/ScreenReader.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "host/driver/GlyphMap.h"

namespace host {
namespace {

using Glyph = ScreenReader::Glyph;

bool Contains(XVec2 centre, XVec2 size, XVec2 point) {
    return std::fabs(point.x - centre.x) <= size.x / 2 && std::fabs(point.y - centre.y) <= size.y / 2;
}

bool IsOpaqueFill(const ScreenQuad& quad) {
    return quad.blend == Blend::Alpha && AlphaOf(quad.leftColor) == 255 && quad.rotation == 0.0f &&
           IsPlainFill(quad.file);
}

// A fill erases only glyphs collected before it, so the quads must come in drawing order: text
// drawn after a panel stays readable. A glyph counts as covered when its centre is, even if its
// edges stick out.
std::vector<Glyph> VisibleGlyphs(std::span<const ScreenQuad> quads, ScreenSize screen) {
    const XVec2 whole = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    std::map<std::string, GlyphMap> fonts;
    std::vector<Glyph> glyphs;
    for (const ScreenQuad& quad : quads) {
        if (AlphaOf(quad.leftColor) == 0 || quad.size.x <= 0.0f || quad.size.y <= 0.0f) continue;
        if (IsOpaqueFill(quad)) {
            std::erase_if(glyphs, [&](const Glyph& glyph) { return Contains(quad.centre, quad.size, glyph.centre); });
        } else if (Contains(whole / 2, whole, quad.centre)) {
            // One map per texture file is built and then reused for the rest of the call, since a
            // text repeats the same file for each glyph.
            const GlyphMap& font = fonts.try_emplace(quad.file, quad.file).first->second;
            if (const auto character = font.CharacterIn(quad.window)) {
                glyphs.push_back({*character, quad.centre, quad.size});
            }
        }
    }
    return glyphs;
}

/// Advances are truncated, so neighbours may overlap a little.
bool Adjoins(const Glyph& previous, const Glyph& next) {
    // A previous glyph centred at 10 and 8 wide ends at 14; the next, centred at 19 and as wide,
    // begins at 15. The gap of 1 is below a quarter of a height of 12, so they adjoin.
    const float gap = (next.centre.x - next.size.x / 2) - (previous.centre.x + previous.size.x / 2);
    return next.centre.x > previous.centre.x && gap < next.size.y / 4 &&
           std::fabs(next.centre.y - previous.centre.y) < next.size.y / 4;
}

std::u16string WithSingleBlanks(std::u16string_view text) {
    std::u16string result(text);
    result.erase(std::unique(result.begin(), result.end(), [](char16_t a, char16_t b) { return a == u' ' && b == a; }),
                 result.end());
    return result;
}

}  // namespace

ScreenReader::ScreenReader(std::span<const ScreenQuad> quads, ScreenSize screen) {
    const std::vector<Glyph> glyphs = VisibleGlyphs(quads, screen);
    bool startsLine = true;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (i > 0 && !Adjoins(glyphs[i - 1], glyphs[i])) startsLine = true;
        Append(glyphs[i], startsLine);
        // A blank leaves the flag set, so a line starts at its first visible character.
        if (glyphs[i].character != u' ') startsLine = false;
    }
}

void ScreenReader::Append(const Glyph& glyph, bool startsLine) {
    const bool isBlank = glyph.character == u' ';
    if ((isBlank || startsLine) && !m_Text.empty() && m_Text.back() != u' ') {
        m_Text += u' ';
        // The blank borrows the centre before it, which keeps the centres as many as the
        // characters. "ab" and "c" on two lines give "ab c", with lines {0, 2} and {3, 1}.
        m_Centres.push_back(m_Centres.back());
    }
    if (isBlank) return;

    if (startsLine) m_Lines.push_back({m_Text.size(), 0});
    m_Text += glyph.character;
    m_Centres.push_back(glyph.centre);
    // Measured from the start and not counted up, so blanks inside a line are included while a
    // trailing one stays out.
    m_Lines.back().length = m_Text.size() - m_Lines.back().start;
}

std::optional<XVec2> ScreenReader::Find(std::u16string_view text) const {
    const std::u16string wanted = WithSingleBlanks(text);
    if (wanted.empty()) return std::nullopt;
    for (auto line = m_Lines.rbegin(); line != m_Lines.rend(); ++line) {
        if (TextOf(*line) == wanted) return MiddleOf(*line);
    }
    // Reached when no whole line matches. Searching from the back finds the last occurrence, which
    // may span several lines.
    const size_t start = m_Text.rfind(wanted);
    if (start == std::u16string::npos) return std::nullopt;
    return MiddleOf({start, wanted.size()});
}

std::vector<std::u16string> ScreenReader::Lines() const {
    std::vector<std::u16string> lines;
    for (const Line line : m_Lines) {
        // Only the line just before is compared, so the same text shows twice if another was drawn
        // between.
        if (lines.empty() || lines.back() != TextOf(line)) lines.emplace_back(TextOf(line));
    }
    return lines;
}

std::u16string_view ScreenReader::TextOf(Line line) const {
    return std::u16string_view(m_Text).substr(line.start, line.length);
}

XVec2 ScreenReader::MiddleOf(Line part) const {
    // This is the centre of the middle character, the third of five, and not of the whole extent.
    // The part must not be empty.
    return m_Centres[part.start + part.length / 2];
}

}  // namespace host
