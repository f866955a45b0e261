#include "cl/ui/base/FormSpace.h"

namespace {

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
