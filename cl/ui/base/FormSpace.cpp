#include "cl/ui/base/FormSpace.h"

namespace {

/// Form units lie this far to the right of UI units: the frame of 640 is centred on a wider screen.
float FormOffsetX() {
    return UIToFormX(0.0f);
}

/// Scripts can give any numbers, so the sum saturates.
int32_t MiddleOf(int32_t start, int32_t length) {
    return Truncate(static_cast<double>(start) + (length >> 1));
}

}  // namespace

XVec2 UI_GetScreenToFormScale() {
    const ScreenInfoRecord screen = GetScreenInfo();
    return {static_cast<float>(screen.virtualWidth) / static_cast<float>(screen.width),
            kVirtualScreenSize.y / static_cast<float>(screen.height)};
}

XVec2 PixelsToUI(platform::Point pixel) {
    const XVec2 scale = UI_GetScreenToFormScale();
    const XVec2 point = ToVector(pixel);
    return {point.x * scale.x, point.y * scale.y};
}

platform::Point UI_ScreenToForm(platform::Point pixel) {
    const XVec2 point = PixelsToUI(pixel);
    return {Truncate(point.x), Truncate(point.y)};
}

float UIToFormX(float x) {
    return x + (kVirtualScreenSize.x - static_cast<float>(GetScreenInfo().virtualWidth)) * 0.5f;
}

// The ratios are taken in double precision, so that whole numbers convert without a loss: 240 units of a screen 720
// pixels high are 360 pixels, not 359.

platform::Point FormUnits::FromPixels(platform::Point pixel) {
    const ScreenInfoRecord screen = GetScreenInfo();
    return {Truncate(static_cast<double>(pixel.x) * screen.virtualWidth / screen.width + FormOffsetX()),
            Truncate(static_cast<double>(pixel.y) * kVirtualScreenHeight / screen.height)};
}

platform::Point FormUnits::ToPixels(platform::Point point) {
    const ScreenInfoRecord screen = GetScreenInfo();
    return {Truncate((static_cast<double>(point.x) - FormOffsetX()) * screen.width / screen.virtualWidth),
            Truncate(static_cast<double>(point.y) * screen.height / kVirtualScreenHeight)};
}

XVec2 FormUnits::ToUI(platform::Point point) {
    return {static_cast<float>(point.x) - FormOffsetX(), static_cast<float>(point.y)};
}

platform::Point FormRect::Middle() const {
    return {MiddleOf(x, width), MiddleOf(y, height)};
}

void DrawFormQuad(TextureHandle texture, XVec2 centre, XVec2 size, uint32_t color, const TextureWindow& window) {
    if (texture == kNoHandle) return;
    DrawOverlay({.texture = texture, .centre = centre, .size = size, .color = color, .window = window});
}

void DrawFormQuad(TextureHandle texture, const FormRect& rect, uint32_t color, const TextureWindow& window) {
    DrawFormQuad(texture, rect.Centre(), rect.Size(), color, window);
}
