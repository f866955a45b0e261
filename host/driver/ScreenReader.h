#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/driver/ScreenQuad.h"

namespace host {

/// The texts on the screen, read back from the glyph quads of a frame. Glyphs that are transparent, off the screen or
/// under an opaque fill do not count.
class ScreenReader {
public:
    ScreenReader(std::span<const ScreenQuad> quads, ScreenSize screen);

    /// The middle of a text, in pixels. A line that is the text and nothing else wins over one that only contains it,
    /// and then the one drawn last. A text may also run on over the ends of lines, which read as one blank.
    std::optional<XVec2> Find(std::u16string_view text) const;

    /// The runs of adjoining glyphs, in the order drawn and without repeats such as shadows.
    std::vector<std::u16string> Lines() const;

    /// A character and the place of its quad.
    struct Glyph {
        char16_t character;
        XVec2 centre;
        XVec2 size;
    };

private:
    /// Where a line lies in the text.
    struct Line {
        size_t start;
        size_t length;
    };

    void Append(const Glyph& glyph, bool startsLine);
    std::u16string_view TextOf(Line line) const;
    XVec2 MiddleOf(Line part) const;

    std::u16string m_Text;         ///< All lines, with single blanks between words and between lines.
    std::vector<XVec2> m_Centres;  ///< Of each character of the text.
    std::vector<Line> m_Lines;
};

}  // namespace host
