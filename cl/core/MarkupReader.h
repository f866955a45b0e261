#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// A character to draw, or an instruction to the pen.
struct MarkupItem {
    enum class Kind { Character, Tab, NewLine, Color, LineSpacing };

    Kind kind;
    char16_t character = 0;
    uint32_t color = 0;
    float lineSpacing = 0.0f;
};

/// Splits a text into what the fonts draw and measure:
///
///     \$t$\ or TAB    on to the next tab stop
///     \$n$\ or LF     a new line
///     \$ff00ff00$\    the colour of what follows
///     \$i1.5          the factor of the line step, in exactly three characters
///
/// Other control characters are skipped, and markup that is cut off ends the text.
class MarkupReader {
public:
    /// Where line spacing is not known, its markup opens a colour.
    enum class LineSpacing { Unknown, Known };

    explicit MarkupReader(std::u16string_view text, LineSpacing lineSpacing = LineSpacing::Unknown)
        : m_rest(text), m_lineSpacing(lineSpacing) {}

    std::optional<MarkupItem> Next();

private:
    bool Skip(std::u16string_view sequence);
    std::optional<MarkupItem> ReadLineSpacing();
    std::optional<MarkupItem> ReadColor();

    std::u16string_view m_rest;
    LineSpacing m_lineSpacing;
};
