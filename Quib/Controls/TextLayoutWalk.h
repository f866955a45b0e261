#pragma once

#include <string_view>

#include "Quib/GUIShared/Geometry.h"
#include "Quib/RendererWrapper/QuibFont.h"
#include "Quib/RendererWrapper/TextInfo.h"
#include "base/Math.h"

/// Moves a pen over a text as the edits lay it out, in pixels from the text's top left corner. It stops before each
/// character, where CR LF is one, and once more at the end.
///
///     TextLayoutWalk walk(text);
///     do { ... } while (walk.Advance());
///
/// An edit draws every frame through it, so it is all inline: each stop looks at its character once, and a character's
/// size is looked up once, from the face's table where the font is not scaled. The font must not change during a walk.
class TextLayoutWalk {
public:
    explicit TextLayoutWalk(const TTextInfo& info)
        : m_text(info.text),
          m_font(info.font),
          m_glyphs(info.font.IsAtNaturalSize() ? info.font.GetFace() : nullptr),
          m_spaceSize(SizeOf(' ')) {
        Arrive();
    }

    /// False when it was at the end already.
    bool Advance() {
        switch (m_stop) {
            case Stop::glyph:
                m_pen.x = WrappingAdd(m_pen.x, m_cellSize.x);
                m_lineHeight = Max(m_lineHeight, m_cellSize.y);
                break;
            case Stop::lineEnd:
                m_pen = {0, WrappingAdd(m_pen.y, m_lineHeight > 0 ? m_lineHeight : m_spaceSize.y)};
                m_lineHeight = 0;
                if (m_char == '\r' && m_index + 1 < m_text.size() && m_text[m_index + 1] == '\n') ++m_index;
                break;
            case Stop::tab:
                m_pen.x = PenAfterTab(m_pen.x, m_font);
                break;
            case Stop::end:
                return false;
        }
        ++m_index;
        Arrive();
        return true;
    }

    /// Passes the glyphs from here on, up to the next stop that is none, telling `visit(pen, c, size, index)` of each:
    /// the same as `Advance` from each, in a loop that looks at a character once.
    template <class Visit>
    void PassGlyphs(Visit&& visit) {
        while (m_stop == Stop::glyph) {
            visit(m_pen, m_char, m_cellSize, GetIndex());
            m_pen.x = WrappingAdd(m_pen.x, m_cellSize.x);
            m_lineHeight = Max(m_lineHeight, m_cellSize.y);
            ++m_index;
            Arrive();
        }
    }

    int GetIndex() const { return static_cast<int>(m_index); }
    TPoint2D GetPen() const { return m_pen; }
    /// Zero at the end.
    char GetChar() const { return m_char; }
    bool IsAtEnd() const { return m_stop == Stop::end; }
    bool IsAtLineEnd() const { return m_stop == Stop::lineEnd; }
    /// Whether there is something to draw here.
    bool IsAtGlyph() const { return m_stop == Stop::glyph; }
    /// The size of the glyph; where there is none, that of a space.
    TPoint2D GetCellSize() const { return m_cellSize; }
    TPoint2D GetSpaceSize() const { return m_spaceSize; }

private:
    enum class Stop : uint8_t { glyph, lineEnd, tab, end };

    // Rare enough to be out of line; they take no walk, which stays in registers.
    static int PenAfterTab(int penX, const CQuibFont& font);
    static TPoint2D ScaledSizeOf(char c, const CQuibFont& font);

    /// Reads the character at the index.
    void Arrive() {
        if (m_index == m_text.size()) {
            m_char = '\0';
            m_stop = Stop::end;
        } else {
            m_char = m_text[m_index];
            m_stop = KindOf(m_char);
        }
        m_cellSize = m_stop == Stop::glyph ? SizeOf(m_char) : m_spaceSize;
    }
    static Stop KindOf(char c) {
        // Every control character that the walk treats apart lies at or below CR.
        if (static_cast<unsigned char>(c) > '\r') return Stop::glyph;
        if (c == '\r' || c == '\n') return Stop::lineEnd;
        return c == '\t' ? Stop::tab : Stop::glyph;
    }
    /// What `CQuibFont::GetCharPixels` gives, without asking again for the face and the scale.
    TPoint2D SizeOf(char c) const { return m_glyphs ? m_glyphs->GetCharGlyph(c).pixels : ScaledSizeOf(c, m_font); }

    std::string_view m_text;
    const CQuibFont& m_font;
    const CBaseFont* m_glyphs;  ///< the face, where the font is not scaled
    TPoint2D m_spaceSize;
    size_t m_index = 0;
    char m_char = '\0';
    Stop m_stop = Stop::end;
    TPoint2D m_cellSize;
    TPoint2D m_pen;
    int m_lineHeight = 0;
};
