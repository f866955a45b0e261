#pragma once

#include <string_view>

#include "Quib/GUIShared/Geometry.h"
#include "Quib/RendererWrapper/QuibFont.h"

struct TTextInfo;

/// Moves a pen over a text as the edits lay it out, in pixels from the text's top left corner. It stops before each
/// character, where CR LF is one, and once more at the end.
///
///     TextLayoutWalk walk(text);
///     do { ... } while (walk.Advance());
class TextLayoutWalk {
public:
    explicit TextLayoutWalk(const TTextInfo& info);

    /// False when it was at the end already.
    bool Advance();

    int GetIndex() const { return static_cast<int>(m_index); }
    TPoint2D GetPen() const { return m_pen; }
    /// Zero at the end.
    char GetChar() const { return IsAtEnd() ? '\0' : m_text[m_index]; }
    bool IsAtEnd() const { return m_index == m_text.size(); }
    bool IsAtLineEnd() const { return GetChar() == '\r' || GetChar() == '\n'; }
    /// Whether there is something to draw here.
    bool IsAtGlyph() const { return !IsAtEnd() && !IsAtLineEnd() && GetChar() != '\t'; }
    /// The size of the glyph; where there is none, that of a space.
    TPoint2D GetCellSize() const { return SizeOf(IsAtGlyph() ? GetChar() : ' '); }
    TPoint2D GetSpaceSize() const { return SizeOf(' '); }

private:
    TPoint2D SizeOf(char c) const { return m_font.GetCharPixels(c); }

    std::string_view m_text;
    const CQuibFont& m_font;
    size_t m_index = 0;
    TPoint2D m_pen;
    int m_lineHeight = 0;
};
