// The text operations of CRendererWrapper.

#include <algorithm>
#include <span>
#include <utility>

#include "Quib/RendererWrapper/BaseFont.h"
#include "Quib/RendererWrapper/GlyphQuads.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "Quib/RendererWrapper/TextInfo.h"
#include "base/Math.h"

namespace {

/// Keeps a text that is not aligned off its rectangle's left edge.
constexpr int kUnalignedIndent = 4;

/// The text that a caller means: a null one is the info's.
std::string_view TextOf(const TTextInfo* info, const char* text) {
    return text ? text : info ? info->text.View() : "";
}

/// The characters of the range that a caller means, as far as they exist.
inline std::string_view ClampTextRange(std::string_view text, int start, int count) {
    text.remove_prefix(std::min<size_t>(std::max(start, 0), text.size()));
    return count == CRendererWrapper::kWholeText ? text : text.substr(0, std::max(count, 0));
}

int Advance(int from, float by) {
    return Truncate(static_cast<float>(from) + by);
}

/// The last character of the line break at `at`: CR LF is one.
const char* LineBreakEnd(const char* at, const char* end) {
    return *at == '\r' && at + 1 != end && at[1] == '\n' ? at + 1 : at;
}

constexpr bool IsLineBreak(char c) {
    // Nearly every character lies above both, and is told by one comparison.
    return static_cast<unsigned char>(c) <= '\r' && (c == '\r' || c == '\n');
}

/// Where a text of the given extent starts.
inline TPoint2D PlaceText(TStdAlign align, const TRect2D& rect, TPoint2D shift, TPoint2D extent, TPoint2D origin) {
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

void MoveGlyphs(std::span<TPlacedGlyph> glyphs, TPoint2D by) {
    // Edge by edge in the order that a rectangle keeps them, which the compiler does four at a time.
    for (TPlacedGlyph& glyph : glyphs) {
        TRect2D& destination = glyph.destination;
        destination.right = WrappingAdd(destination.right, by.x);
        destination.left = WrappingAdd(destination.left, by.x);
        destination.bottom = WrappingAdd(destination.bottom, by.y);
        destination.top = WrappingAdd(destination.top, by.y);
    }
}

/// Lays a text out from `pen` in a face whose sizes `AddsUpInWholePixels` at a scale of 1, as integers, and hands each
/// glyph to `put` in its order. Returns the extent.
template <typename Put>
TPoint2D PlacePixels(TPoint2D pen, const CBaseFont& face, std::string_view range, Put put) {
    TPoint2D at = pen;  // where the next glyph's top left corner goes
    for (const char* next = range.data(); next != range.data() + range.size(); ++next) {
        const char c = *next;
        const TGlyph& glyph = face.GetCharGlyph(c);
        if (IsLineBreak(c)) {
            next = LineBreakEnd(next, range.data() + range.size());
            at = {pen.x, WrappingAdd(at.y, glyph.pixels.y)};
            continue;
        }
        const TRect2D destination = TRect2D::FromSize(at, glyph.pixels);
        put(TPlacedGlyph{destination, &glyph.source});
        at.x = destination.right;
    }
    // A line is as high as the character that ends it, and the sums are too small to wrap, so the extent is how far
    // the pen went and the last line's height.
    const bool endsOpen = !range.empty() && !IsLineBreak(range.back());
    const int32_t openLineHeight = endsOpen ? face.GetCharGlyph(range.back()).pixels.y : 0;
    return {WrappingSub(at.x, pen.x), WrappingSub(at.y, pen.y) + openLineHeight};
}

/// Lays the characters out from (0, 0) into `laidOut`, for `DrawTextBlock`. Out of line, so that a text whose layout
/// holds saves no registers for it.
[[gnu::noinline]] void KeepLayout(LaidOutText& laidOut, const CBaseFont& face, std::string_view range) {
    const std::span<TPlacedGlyph> room = laidOut.MakeRoom(range.size());
    TPlacedGlyph* slot = room.data();
    const TPoint2D extent = PlacePixels({}, face, range, [&slot](const TPlacedGlyph& glyph) { *slot++ = glyph; });
    laidOut.Keep(range, face, static_cast<size_t>(slot - room.data()), extent);
}

}  // namespace

inline bool CRendererWrapper::QueueFrom(const CImage* image, TColor32 color) {
    if (!image) return false;
    if (image != m_queuedImage || color != m_queuedColor) {
        FlushChars();
        m_queuedImage = image;
        m_queuedColor = color;
    }
    return true;
}

inline void CRendererWrapper::PushGlyph(const TRect2D& destination, const TTexRect& source) {
    if (m_queuedGlyphs == kQueuedGlyphs) FlushChars();
    m_glyphQueue[m_queuedGlyphs++] = {destination, &source};
}

void CRendererWrapper::DrawTextBlock(const TRect2D& rect, int x, int y, const TTextInfo* info, const char* text,
                                     int start, int count) {
    // Only an info's own text is kept: a text handed in beside it, as a list's cells share their style, is not its.
    if (info && !text) {
        const std::string_view range = ClampTextRange(info->text.View(), start, count);
        if (KeepsLayout(info->font, range)) {
            DrawLaidOutText(rect, {x, y}, *info, range, info->laidOut);
            return;
        }
    }
    LayOutTextBlock(rect, x, y, info, text, start, count);
}

void CRendererWrapper::DrawTextBlock(const TRect2D& rect, int x, int y, const TTextInfo& info, const char* text,
                                     LaidOutText& kept) {
    const std::string_view range = TextOf(&info, text);
    if (KeepsLayout(info.font, range)) {
        DrawLaidOutText(rect, {x, y}, info, range, kept);
    } else {
        LayOutTextBlock(rect, x, y, &info, text, 0, kWholeText);
    }
}

// Out of line, so that a text block whose layout is kept saves no registers for this.
[[gnu::noinline]] void CRendererWrapper::LayOutTextBlock(const TRect2D& rect, int x, int y, const TTextInfo* info,
                                                         const char* text, int start, int count) {
    const TPoint2D shift(x, y);
    const std::string_view range = ClampTextRange(TextOf(info, text), start, count);
    const bool aligned = info && (info->align.horz != TAlign::none || info->align.vert != TAlign::none);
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
        MoveGlyphs({m_glyphQueue.data(), m_queuedGlyphs}, place);
    }
    FlushChars();
}

bool CRendererWrapper::KeepsLayout(const CQuibFont& font, std::string_view range) {
    const CBaseFont* face = font.GetFace();
    return face && font.IsAtNaturalSize() && face->AddsUpInWholePixels(range.size());
}

void CRendererWrapper::DrawLaidOutText(const TRect2D& rect, TPoint2D shift, const TTextInfo& info,
                                       std::string_view range, LaidOutText& laidOut) {
    FlushChars();
    const CBaseFont& face = *info.font.GetFace();
    if (!QueueFrom(face.GetImage(0), info.font.color)) return;  // all of a face's characters share it
    if (!laidOut.Holds(range, face)) KeepLayout(laidOut, face, range);
    if (laidOut.Glyphs().empty()) return;
    // The glyphs lie around the text's own corner, so an origin moved by where the text goes puts them where glyphs
    // laid out there would go.
    const TPoint2D place = PlaceText(info.align, rect, shift, laidOut.Extent(), m_origin);
    const TPoint2D origin = std::exchange(m_origin, m_origin + place);
    DrawKeptGlyphs(m_queuedImage, m_queuedColor, laidOut.Glyphs(), laidOut.Quads());
    m_origin = origin;
}

TPoint2D CRendererWrapper::MeasureText(const TTextInfo* info, const char* text, int start, int count) {
    return LayOutText({}, info ? info->font : m_defaultFont, ClampTextRange(TextOf(info, text), start, count), false);
}

TPoint2D CRendererWrapper::DrawTextLine(int x, int y, const TTextInfo* info, const char* text, int start, int count,
                                        Flags<TextLineFlag> flags) {
    const std::string_view range = ClampTextRange(TextOf(info, text), start, count);
    const TPoint2D extent =
        LayOutText({x, y}, info ? info->font : m_defaultFont, range, !flags.Has(TextLineFlag::MeasureOnly));
    FlushChars();
    return {flags.Has(TextLineFlag::ReportNoWidth) ? 0 : extent.x, extent.y};
}

TPoint2D CRendererWrapper::LayOutText(TPoint2D pen, const CQuibFont& font, std::string_view range, bool draws) {
    const CBaseFont* face = font.GetFace();
    if (!face) return {};  // every character measures nothing, and none is drawn
    const bool queues = draws && QueueFrom(face->GetImage(0), font.color);  // all of a face's characters share it
    if (queues && font.IsAtNaturalSize() && face->AddsUpInWholePixels(range.size())) {
        return QueuePixels(pen, *face, range);
    }
    return LayOutScaled(pen, font, range, queues);
}

TPoint2D CRendererWrapper::QueuePixels(TPoint2D pen, const CBaseFont& face, std::string_view range) {
    // The glyphs go straight into the queue's free slots.
    TPlacedGlyph* slot = m_glyphQueue.data() + m_queuedGlyphs;
    TPlacedGlyph* const slotsEnd = m_glyphQueue.data() + kQueuedGlyphs;
    const TPoint2D extent = PlacePixels(pen, face, range, [&](const TPlacedGlyph& glyph) {
        if (slot == slotsEnd) {
            m_queuedGlyphs = kQueuedGlyphs;
            FlushChars();
            slot = m_glyphQueue.data();
        }
        *slot++ = glyph;
    });
    m_queuedGlyphs = static_cast<size_t>(slot - m_glyphQueue.data());
    return extent;
}

TPoint2D CRendererWrapper::LayOutScaled(TPoint2D pen, const CQuibFont& font, std::string_view range, bool queues) {
    const CBaseFont& face = *font.GetFace();
    TPoint2D extent;
    float openLineHeight = 0.0f;
    for (const char* next = range.data(); next != range.data() + range.size(); ++next) {
        const char c = *next;
        const TCharSize size = font.GetCharSize(c);
        if (IsLineBreak(c)) {
            next = LineBreakEnd(next, range.data() + range.size());
            extent = {0, Advance(extent.y, size.height)};
            openLineHeight = 0.0f;
            continue;
        }
        if (queues) {
            PushGlyph(TRect2D::FromSize(pen + extent, {Truncate(size.width), Truncate(size.height)}),
                      face.GetCharGlyph(c).source);
        }
        extent.x = Advance(extent.x, size.width);
        openLineHeight = size.height;
    }
    return {extent.x, Advance(extent.y, openLineHeight)};
}

void CRendererWrapper::QueueChar(TPoint2D position, char c, const CQuibFont& font) {
    const CBaseFont* face = font.GetFace();
    if (!face) return;
    const CImage* image = face->GetImage(GlyphCode(c));
    if (image != m_queuedImage || font.color != m_queuedColor || m_queuedGlyphs == kQueuedGlyphs) {
        QueueGlyph(position, c, font);
    } else if (image) {
        const TGlyph& glyph = face->GetCharGlyph(c);
        const TPoint2D size = font.IsAtNaturalSize() ? glyph.pixels : font.GetCharPixels(c);
        m_glyphQueue[m_queuedGlyphs++] = {TRect2D::FromSize(position, size), &glyph.source};
    }
}

// Out of line, so that the common case of `QueueChar` saves no registers for a call.
[[gnu::noinline]] bool CRendererWrapper::QueueGlyph(TPoint2D position, char c, const CQuibFont& font) {
    const CBaseFont* face = font.GetFace();
    if (!face || !QueueFrom(face->GetImage(GlyphCode(c)), font.color)) return false;
    PushGlyph(TRect2D::FromSize(position, font.GetCharPixels(c)), face->GetCharGlyph(c).source);
    return true;
}

TPoint2D CRendererWrapper::DrawChar(TPoint2D position, char c, const CQuibFont* font) {
    if (!font) return {};
    const TPoint2D size = font->GetCharPixels(c);
    if (!QueueGlyph(position, c, *font)) return {};
    FlushChars();
    return size;
}

void CRendererWrapper::FlushChars() {
    if (m_queuedGlyphs == 0) return;
    const std::span<const TPlacedGlyph> glyphs(m_glyphQueue.data(), std::exchange(m_queuedGlyphs, 0));
    DrawGlyphs(m_queuedImage, m_queuedColor, glyphs);
}

void CRendererWrapper::DrawPlacedGlyphs(const CQuibFont& font, std::span<const TPlacedGlyph> glyphs) {
    const CBaseFont* face = font.GetFace();
    const CImage* image = face ? face->GetImage(0) : nullptr;  // all of a face's glyphs share it
    if (glyphs.empty() || !image) return;
    FlushChars();
    DrawGlyphs(image, font.color, glyphs);
}

void CRendererWrapper::DrawPlacedGlyphs(const CQuibFont& font, std::span<const TPlacedGlyph> glyphs,
                                        const GlyphQuads& quads) {
    const CBaseFont* face = font.GetFace();
    const CImage* image = face ? face->GetImage(0) : nullptr;
    if (glyphs.empty() || !image) return;
    FlushChars();
    DrawKeptGlyphs(image, font.color, glyphs, quads);
}

void CRendererWrapper::DrawGlyphs(const CImage* image, TColor32 color, std::span<const TPlacedGlyph> glyphs) {
    for (const TPlacedGlyph& glyph : glyphs) DrawGlyphImage(image, glyph.destination, color, *glyph.source);
}

void CRendererWrapper::DrawKeptGlyphs(const CImage* image, TColor32 color, std::span<const TPlacedGlyph> glyphs,
                                      const GlyphQuads& /*quads*/) {
    DrawGlyphs(image, color, glyphs);
}

void CRendererWrapper::DrawGlyphImage(const CImage* image, const TRect2D& destination, TColor32 color,
                                      const TTexRect& source) {
    DrawImage(image, destination, color, source);
}
