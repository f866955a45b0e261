#include "Quib/Controls/TextLayoutWalk.h"

#include "Quib/RendererWrapper/TextInfo.h"
#include "base/Math.h"

namespace {

constexpr double kSpacesPerTab = 4.0;

}  // namespace

TextLayoutWalk::TextLayoutWalk(const TTextInfo& info) : m_text(info.text), m_font(info.font) {}

bool TextLayoutWalk::Advance() {
    if (IsAtEnd()) return false;
    if (IsAtGlyph()) {
        const TPoint2D glyph = SizeOf(GetChar());
        m_pen.x = WrappingAdd(m_pen.x, glyph.x);
        m_lineHeight = Max(m_lineHeight, glyph.y);
    } else if (IsAtLineEnd()) {
        m_pen = {0, WrappingAdd(m_pen.y, m_lineHeight > 0 ? m_lineHeight : GetSpaceSize().y)};
        m_lineHeight = 0;
        if (m_text.substr(m_index).starts_with("\r\n")) ++m_index;
    } else {
        m_pen.x = Truncate(m_pen.x + kSpacesPerTab * m_font.GetCharSize(' ').width);
    }
    ++m_index;
    return true;
}
