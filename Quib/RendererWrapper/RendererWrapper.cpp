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
    m_mousePointer->SetPointer(TMousePointerID::def_arrow, false);
}

std::unique_ptr<CImage> CRendererWrapper::CreateImage(const char* /*fileName*/, int /*id*/) {
    ReportToolkitError("CRendererWrapper::CreateImage(), can not create image in base class");
    return nullptr;
}

void CRendererWrapper::ReplaceImage(const char* fileName, std::unique_ptr<CImage>& image) {
    if (!image || image->file_name == fileName) return;
    const int id = image->GetId();
    image.reset();
    image = CreateImage(fileName, id);
}

void CRendererWrapper::SetClipRect(const TRect2D& rect, bool scale) {
    m_clipRect = rect;
    if (scale) ApplyScaleToRect(m_clipRect);
}

void CRendererWrapper::ResetViewport() {
    m_clipRect = TRect2D::FromSize({}, m_screenSize);
    m_origin = {};
    m_scale = {};
}

namespace {

/// Below this, an integer survives the way through a float unchanged.
constexpr int32_t kExactInFloat = 1 << 24;

constexpr bool IsExactInFloat(int32_t coordinate) {
    return coordinate > -kExactInFloat && coordinate < kExactInFloat;
}

int32_t Scale(int32_t coordinate, float scale) {
    const bool isExact = scale == 1.0f && IsExactInFloat(coordinate);
    return isExact ? coordinate : Truncate(static_cast<float>(coordinate) * scale);
}

}  // namespace

void CRendererWrapper::ApplyScaleToPoint(TPoint2D& point) const {
    point.AddPoint(m_origin);
    point = {Scale(point.x, m_scale.x), Scale(point.y, m_scale.y)};
}

// Every quad passes here, and nearly always at a scale of 1, where only the origin moves it.
void CRendererWrapper::ApplyScaleToRect(TRect2D& rect) const {
    rect.AddPoint(m_origin);
    const bool isUnscaled = m_scale == TScale2D() && IsExactInFloat(rect.left) && IsExactInFloat(rect.top) &&
                            IsExactInFloat(rect.right) && IsExactInFloat(rect.bottom);
    if (isUnscaled) return;
    rect = {Scale(rect.left, m_scale.x), Scale(rect.top, m_scale.y), Scale(rect.right, m_scale.x),
            Scale(rect.bottom, m_scale.y)};
}

void CRendererWrapper::FillRectDefault(const TRect2D& rect) {
    FillRect(rect, kDefaultFill);
}

void CRendererWrapper::LineTo(TPoint2D to, TColor32 color, int width) {
    if (width == kDefaultWidth) width = kLineWidth;
    TRect2D bar(std::min(m_pen.x, to.x), std::min(m_pen.y, to.y), std::max(m_pen.x, to.x), std::max(m_pen.y, to.y));
    if (to.x == m_pen.x) {
        bar.right = WrappingAdd(bar.right, width);
    } else if (to.y == m_pen.y) {
        bar.bottom = WrappingAdd(bar.bottom, width);
    } else {
        OnSlantedLine();
        return;
    }
    FillRect(bar, color);
    m_pen = to;
}

/// One pixel wide, clockwise from the top, inside the rectangle.
void CRendererWrapper::DrawFrame(const TRect2D& rect, TColor32 top, TColor32 right, TColor32 bottom, TColor32 left) {
    const TPoint2D pen = m_pen;
    const TRect2D inner = TRect2D(rect).Deflate(kLineWidth);
    MoveTo({rect.left, rect.top});
    LineTo({rect.right, rect.top}, top);
    MoveTo({inner.right, inner.top});
    LineTo({inner.right, rect.bottom}, right);
    MoveTo({inner.right, inner.bottom});
    LineTo({rect.left, inner.bottom}, bottom);
    LineTo({rect.left, inner.top}, left);
    m_pen = pen;
}

void CRendererWrapper::FrameRect(const TRect2D& rect, int thickness, TColor32 color, TDrawBorderFlags shade) {
    for (int i = 0; i < thickness; ++i) {
        const auto shaded = [&](FrameEdge edge) {
            return ShadeEdgeColor(color, edge | static_cast<uint16_t>(i), shade);
        };
        DrawFrame(TRect2D(rect).Deflate(i), shaded(kEdgeTop), shaded(kEdgeRight), shaded(kEdgeBottom),
                  shaded(kEdgeLeft));
    }
}

TColor32 CRendererWrapper::GetBlinkColor() {
    const uint32_t now = GetToolkitTime();
    m_blinkGreen += (now - m_lastBlinkMs) / kMsPerBlinkLevel;
    m_lastBlinkMs = now;
    return kColorBlack | PackColor(0, 0, m_blinkGreen, 0);
}

void CRendererWrapper::AnimatedLineTo(TPoint2D to, TColor32 color) {
    LineTo(to, color == kBlinkColor ? GetBlinkColor() : color);
}

void CRendererWrapper::DrawAnimatedFrame(const TRect2D& rect, TColor32 color) {
    if (color == kBlinkColor) color = GetBlinkColor();
    DrawFrame(rect, color, color, color, color);
}
