// The text operations of CRendererWrapper.

#include <algorithm>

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

void CRendererWrapper::DrawTextBlock(const TRect2D& rect, int x, int y, const TTextInfo* info, const char* text,
                                     int start, int count) {
    TPoint2D place(x, y);
    if (info) {
        const bool aligned = info->align.horz != TAlign::none || info->align.vert != TAlign::none;
        const TPoint2D extent = aligned ? MeasureText(info, text, start, count) : TPoint2D();
        place = PlaceText(info->align, rect, place, extent, m_origin);
    }
    DrawTextLine(place.x, place.y, info, text, start, count);
}

TPoint2D CRendererWrapper::MeasureText(const TTextInfo* info, const char* text, int start, int count) {
    return DrawTextLine(0, 0, info, text, start, count, TextLineFlag::MeasureOnly);
}

TPoint2D CRendererWrapper::DrawTextLine(int x, int y, const TTextInfo* info, const char* text, int start, int count,
                                        Flags<TextLineFlag> flags) {
    const CQuibFont& font = info ? info->font : m_defaultFont;
    const bool draws = !flags.Has(TextLineFlag::MeasureOnly);
    TPoint2D extent;
    float openLineHeight = 0.0f;  // a line is as high as the character that ends it

    const std::string_view range = ClampTextRange(info, text, start, count);
    for (size_t index = 0; index < range.size(); ++index) {
        const char c = range[index];
        const TCharSize size = font.GetCharSize(c);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && index + 1 < range.size() && range[index + 1] == '\n') ++index;
            extent = {0, Advance(extent.y, size.height)};
            openLineHeight = 0.0f;
        } else {
            if (draws) DrawGlyph(TPoint2D(x, y) + extent, c, font, size);
            extent.x = Advance(extent.x, size.width);
            openLineHeight = size.height;
        }
    }
    return {flags.Has(TextLineFlag::ReportNoWidth) ? 0 : extent.x, Advance(extent.y, openLineHeight)};
}

TPoint2D CRendererWrapper::DrawChar(TPoint2D position, char c, const CQuibFont* font) {
    return font ? DrawGlyph(position, c, *font, font->GetCharSize(c)) : TPoint2D();
}

TPoint2D CRendererWrapper::DrawGlyph(TPoint2D position, char c, const CQuibFont& font, TCharSize exact) {
    const CBaseFont* face = font.GetFace();
    const CImage* image = face ? face->GetImage(GlyphCode(c)) : nullptr;
    if (!image) return {};

    const TPoint2D size(Truncate(exact.width), Truncate(exact.height));
    DrawGlyphImage(image, TRect2D::FromSize(position, size), font.color, face->GetGlyph(GlyphCode(c)));
    return size;
}

void CRendererWrapper::DrawGlyphImage(const CImage* image, const TRect2D& destination, TColor32 color,
                                      const TTexRect& source) {
    DrawImage(image, destination, color, source);
}
