/*
 * Builds lines, frames and borders out of the rectangle filling that a subclass supplies, and
 * keeps the origin, scale and clip behind the conversion to screen coordinates. LineTo and
 * DrawFrame shape their bars with LineBar, while FrameRect takes a border's bars from m_borders or
 * nests calls of DrawFrame. Rectangles are handed on unconverted, for the subclass to convert as
 * it draws.
 */
#include "Quib/RendererWrapper/RendererWrapper.h"

#include <algorithm>

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/Image.h"
#include "Quib/RendererWrapper/MousePointer.h"
#include "base/Color.h"
#include "base/Math.h"

namespace {

constexpr int kLineWidth = 1;
constexpr TColor32 kDefaultFill = 0x7F7F7F7F;
constexpr uint32_t kMsPerBlinkLevel = 3;

}  // namespace

CRendererWrapper::CRendererWrapper() = default;

CRendererWrapper::~CRendererWrapper() = default;

std::unique_ptr<CMousePointerEx> CRendererWrapper::CreateMousePointer() {
    return std::make_unique<CMousePointerEx>();
}

void CRendererWrapper::InitMousePointers() {
    m_mousePointer = CreateMousePointer();
    m_mousePointer->RegisterStandardPointers();
    // The arrow waits for the pointer set's first Update; until then GetPointer says none.
    m_mousePointer->SetPointer(TMousePointerID::def_arrow, false);
}

std::unique_ptr<CImage> CRendererWrapper::CreateImage(const char* /*fileName*/, int /*id*/) {
    ReportToolkitError("CRendererWrapper::CreateImage(), can not create image in base class");
    return nullptr;
}

void CRendererWrapper::ReplaceImage(const char* fileName, std::unique_ptr<CImage>& image) {
    if (!image || image->file_name == fileName) return;
    const int id = image->GetId();
    // The old image is gone before the new one is made, so fileName must not point into it, and a
    // failed creation leaves the slot null.
    image.reset();
    image = CreateImage(fileName, id);
}

void CRendererWrapper::ResetViewport() {
    m_clipRect = TRect2D::FromSize({}, m_screenSize);
    m_origin = {};
    m_scale = {};
    m_isUnscaled = true;
    // Comes last, as it reads the clip and m_isUnscaled set above.
    UpdateMoveOnlyClip();
}

int32_t CRendererWrapper::Scale(int32_t coordinate, float scale) {
    // At a scale of 1, coordinates that a float holds exactly come back untouched. At 1.5, 5
    // becomes 7.5 and is cut to 7.
    const bool isExact = scale == 1.0f && IsExactInFloat(coordinate);
    return isExact ? coordinate : Truncate(static_cast<float>(coordinate) * scale);
}

void CRendererWrapper::ApplyScaleToPoint(TPoint2D& point) const {
    point.AddPoint(m_origin);
    point = {Scale(point.x, m_scale.x), Scale(point.y, m_scale.y)};
}

void CRendererWrapper::ScaleRect(TRect2D& rect) const {
    rect = {Scale(rect.left, m_scale.x), Scale(rect.top, m_scale.y), Scale(rect.right, m_scale.x),
            Scale(rect.bottom, m_scale.y)};
}

void CRendererWrapper::FillRectDefault(const TRect2D& rect) {
    FillRect(rect, kDefaultFill);
}

void CRendererWrapper::FillRects(const TRect2D& /*bounds*/, std::span<const TFilledRect> rects) {
    for (const TFilledRect& fill : rects) FillRect(fill.rect, fill.color);
}

void CRendererWrapper::FillKeptBorder(const TRect2D& rect, const KeptBorder& border) {
    std::array<TFilledRect, KeptBorder::kBarsPerFrame * KeptBorder::kMaxFrames> bars;
    const std::span<const TFilledRect> kept = border.Rects();
    const TPoint2D corner = rect.GetTopLeft();
    for (size_t index = 0; index < kept.size(); ++index) {
        // Kept bars are relative to the border's corner and serve again, so a copy is moved: for a
        // corner of (100, 200), the bar (0, 0, 50, 1) becomes (100, 200, 150, 201).
        bars[index] = {.rect = TRect2D(kept[index].rect).AddPoint(corner), .color = kept[index].color};
    }
    FillRects(rect, std::span(bars).first(kept.size()));
}

namespace {

/// What a line between two points of one column, or else of one row, fills: it spans `width` from the pen across the
/// line, to the right or below for a positive width and to the left or above for a negative one.
constexpr TRect2D LineBar(TPoint2D from, TPoint2D to, int width) {
    // From (10, 20) to (30, 20), a width of 1 fills (10, 20, 30, 21) and a width of -2 fills (10,
    // 18, 30, 20).
    const TPoint2D across =
        to.x == from.x ? TPoint2D{WrappingAdd(from.x, width), to.y} : TPoint2D{to.x, WrappingAdd(from.y, width)};
    return {std::min(from.x, across.x), std::min(from.y, across.y), std::max(from.x, across.x),
            std::max(from.y, across.y)};
}

}  // namespace

void CRendererWrapper::LineTo(TPoint2D to, TColor32 color, int width) {
    // A width of -1 is the default's mark, so it gives one pixel to the right or below, not to the
    // left or above.
    if (width == kDefaultWidth) width = kLineWidth;
    if (to.x != m_pen.x && to.y != m_pen.y) {
        OnSlantedLine();
        return;
    }
    FillRect(LineBar(m_pen, to, width), color);
    m_pen = to;
}

/// One pixel wide, clockwise from the top, inside the rectangle: the lines that `LineTo` would draw, without the pen.
void CRendererWrapper::DrawFrame(const TRect2D& rect, TColor32 top, TColor32 right, TColor32 bottom, TColor32 left) {
    // The bars meet without overlapping, so a translucent colour is not laid twice on a corner.
    // For (0, 0, 10, 5) they are (0, 0, 10, 1), (9, 1, 10, 5), (0, 4, 9, 5) and (0, 1, 1, 4).
    const TRect2D inner = TRect2D(rect).Deflate(kLineWidth);
    FillRect(LineBar({rect.left, rect.top}, {rect.right, rect.top}, kLineWidth), top);
    FillRect(LineBar({inner.right, inner.top}, {inner.right, rect.bottom}, kLineWidth), right);
    FillRect(LineBar({inner.right, inner.bottom}, {rect.left, inner.bottom}, kLineWidth), bottom);
    FillRect(LineBar({rect.left, inner.bottom}, {rect.left, inner.top}, kLineWidth), left);
}

// Every control's border passes here: most are thin, of a common colour and shading, and lie on the screen.
void CRendererWrapper::FrameRect(const TRect2D& rect, int thickness, TColor32 color, TDrawBorderFlags shade) {
    if (thickness <= 0) return;
    if (KeptBorder::Keeps(rect, thickness)) {
        FillKeptBorder(rect, m_borders.Get(rect, thickness, color, shade));
        return;
    }
    const EdgeShades top(color, kEdgeTop, shade);
    const EdgeShades right(color, kEdgeRight, shade);
    const EdgeShades bottom(color, kEdgeBottom, shade);
    const EdgeShades left(color, kEdgeLeft, shade);
    for (int i = 0; i < thickness; ++i) {
        const int index = static_cast<uint16_t>(i);  // as `ShadeEdgeColor` holds it
        DrawFrame(TRect2D(rect).Deflate(i), top.At(index), right.At(index), bottom.At(index), left.At(index));
    }
}

TColor32 CRendererWrapper::GetBlinkColor() {
    const uint32_t now = GetToolkitTime();
    // The level has eight bits and wraps to start over: 30 ms after a level of 250, 250 + 10 = 260
    // is stored as 4.
    m_blinkGreen += (now - m_lastBlinkMs) / kMsPerBlinkLevel;
    m_lastBlinkMs = now;
    return kColorBlack | PackColor(0, 0, m_blinkGreen, 0);
}

void CRendererWrapper::AnimatedLineTo(TPoint2D to, [[maybe_unused]] int extra, TColor32 color) {
    LineTo(to, color == kBlinkColor ? GetBlinkColor() : color);
}

void CRendererWrapper::DrawAnimatedFrame(const TRect2D& rect, [[maybe_unused]] int extra, TColor32 color) {
    // Asked once for the whole frame, so that its four sides share one colour.
    if (color == kBlinkColor) color = GetBlinkColor();
    DrawFrame(rect, color, color, color, color);
}
