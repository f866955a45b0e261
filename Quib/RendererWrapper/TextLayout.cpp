// The text operations of CRendererWrapper.

#include <algorithm>
#include <utility>

#include "Quib/RendererWrapper/BaseFont.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "Quib/RendererWrapper/TextInfo.h"
#include "base/Math.h"

namespace {

/// Keeps a text that is not aligned off its rectangle's left edge.
constexpr int kUnalignedIndent = 4;

/// The characters that a caller means, as far as they exist.
std::string_view ClampTextRange(const TTextInfo* info, const char* text, int start, int count) {
    std::string_view range = text ? text : info ? info->text.View() : "";
    range.remove_prefix(std::min<size_t>(std::max(start, 0), range.size()));
    return count == CRendererWrapper::kWholeText ? range : range.substr(0, std::max(count, 0));
}

int Advance(int from, float by) {
    return Truncate(static_cast<float>(from) + by);
}

/// Where a text of the given extent starts.
TPoint2D PlaceText(TStdAlign align, const TRect2D& rect, TPoint2D shift, TPoint2D extent, TPoint2D origin) {
    const TPoint2D spare = rect.GetSize() - extent;
    const TPoint2D margin(spare.x / 2, spare.y / 2);
    const TPoint2D centred = rect.GetTopLeft() + margin;
    const TPoint2D flush = rect.GetBottomRight() - extent;

    TPoint2D place = shift;
    if (align.horz == TAlign::none) place.x = (shift + kUnalignedIndent).x;
    if (align.horz == TAlign::right) place.x = (shift + flush).x;
    if (align.horz == TAlign::center) place.x = (shift + centred).x;
    if (align.horz == TAlign::absolute_center) place.x = (origin + rect.GetTopLeft() - margin).x;

    if (align.vert == TAlign::bottom) place.y = flush.y;
    if (align.vert == TAlign::center) place.y = (shift + centred).y;
    if (align.vert == TAlign::absolute_center) place.y = (origin + centred).y;
    return place;
}

}  // namespace

inline bool CRendererWrapper::QueueGlyph(TPoint2D position, char c, const CQuibFont& font, TPoint2D size) {
    const CBaseFont* face = font.GetFace();
    const CImage* image = face ? face->GetImage(GlyphCode(c)) : nullptr;
    if (!image) return false;

    if (image != m_queuedImage || font.color != m_queuedColor || m_queuedGlyphs == kQueuedGlyphs) {
        FlushChars();
        m_queuedImage = image;
        m_queuedColor = font.color;
    }
    m_glyphQueue[m_queuedGlyphs++] = {TRect2D::FromSize(position, size), &face->GetCharGlyph(c).source};
    return true;
}

void CRendererWrapper::DrawTextBlock(const TRect2D& rect, int x, int y, const TTextInfo* info, const char* text,
                                     int start, int count) {
    const TPoint2D shift(x, y);
    const bool aligned = info && (info->align.horz != TAlign::none || info->align.vert != TAlign::none);
    const std::string_view range = ClampTextRange(info, text, start, count);
    if (!info) {
        LayOutText(shift, m_defaultFont, range, true);
    } else if (!aligned) {
        LayOutText(PlaceText(info->align, rect, shift, {}, m_origin), info->font, range, true);
    } else if (range.size() > kQueuedGlyphs) {
        const TPoint2D extent = LayOutText({}, info->font, range, false);
        LayOutText(PlaceText(info->align, rect, shift, extent, m_origin), info->font, range, true);
    } else {
        // Laid out once: the queue, which the whole text fits, holds the glyphs until the extent tells where they go.
        FlushChars();
        const TPoint2D extent = LayOutText({}, info->font, range, true);
        const TPoint2D place = PlaceText(info->align, rect, shift, extent, m_origin);
        for (size_t index = 0; index < m_queuedGlyphs; ++index) m_glyphQueue[index].destination.AddPoint(place);
    }
    FlushChars();
}

TPoint2D CRendererWrapper::MeasureText(const TTextInfo* info, const char* text, int start, int count) {
    return LayOutText({}, info ? info->font : m_defaultFont, ClampTextRange(info, text, start, count), false);
}

TPoint2D CRendererWrapper::DrawTextLine(int x, int y, const TTextInfo* info, const char* text, int start, int count,
                                        Flags<TextLineFlag> flags) {
    const std::string_view range = ClampTextRange(info, text, start, count);
    const TPoint2D extent =
        LayOutText({x, y}, info ? info->font : m_defaultFont, range, !flags.Has(TextLineFlag::MeasureOnly));
    FlushChars();
    return {flags.Has(TextLineFlag::ReportNoWidth) ? 0 : extent.x, extent.y};
}

TPoint2D CRendererWrapper::LayOutText(TPoint2D pen, const CQuibFont& font, std::string_view range, bool draws) {
    TPoint2D extent;
    float openLineHeight = 0.0f;  // a line is as high as the character that ends it
    for (size_t index = 0; index < range.size(); ++index) {
        const char c = range[index];
        const TCharSize size = font.GetCharSize(c);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && index + 1 < range.size() && range[index + 1] == '\n') ++index;
            extent = {0, Advance(extent.y, size.height)};
            openLineHeight = 0.0f;
        } else {
            if (draws) QueueGlyph(pen + extent, c, font, {Truncate(size.width), Truncate(size.height)});
            extent.x = Advance(extent.x, size.width);
            openLineHeight = size.height;
        }
    }
    return {extent.x, Advance(extent.y, openLineHeight)};
}

TPoint2D CRendererWrapper::DrawChar(TPoint2D position, char c, const CQuibFont* font) {
    if (!font) return {};
    const TPoint2D size = font->GetCharPixels(c);
    if (!QueueGlyph(position, c, *font, size)) return {};
    FlushChars();
    return size;
}

void CRendererWrapper::QueueChar(TPoint2D position, char c, const CQuibFont& font) {
    QueueGlyph(position, c, font, font.GetCharPixels(c));
}

void CRendererWrapper::FlushChars() {
    if (m_queuedGlyphs == 0) return;
    const std::span<const TPlacedGlyph> glyphs(m_glyphQueue.data(), std::exchange(m_queuedGlyphs, 0));
    DrawGlyphs(m_queuedImage, m_queuedColor, glyphs);
}

void CRendererWrapper::DrawGlyphs(const CImage* image, TColor32 color, std::span<const TPlacedGlyph> glyphs) {
    for (const TPlacedGlyph& glyph : glyphs) DrawGlyphImage(image, glyph.destination, color, *glyph.source);
}

void CRendererWrapper::DrawGlyphImage(const CImage* image, const TRect2D& destination, TColor32 color,
                                      const TTexRect& source) {
    DrawImage(image, destination, color, source);
}
