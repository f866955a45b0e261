#pragma once

#include <cstdint>

#include "base/XVec2.h"
#include "engine/Draw.h"
#include "platform/Window.h"

// Three spaces meet here. The system's pointer moves in pixels. The forms' pointer moves in UI units: 480 high and as
// wide as the screen's shape makes it. Controls lie and draw in form units: a frame of 640 by 480 in the middle of
// that.

constexpr XVec2 ToVector(platform::Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// UI units for one pixel.
XVec2 UI_GetScreenToFormScale();
XVec2 PixelsToUI(platform::Point pixel);
/// From pixels to whole UI units.
platform::Point UI_ScreenToForm(platform::Point pixel);

float UIToFormX(float x);
inline XVec2 UIToForm(XVec2 point) {
    return {UIToFormX(point.x), point.y};
}

/// Whole form units and pixels, the two ways that design mode needs; each direction truncates toward zero, so a round
/// trip may lose a pixel on a screen that is not 640 by 480.
namespace FormUnits {

platform::Point FromPixels(platform::Point pixel);
platform::Point ToPixels(platform::Point point);
/// Where a point in form units lies in UI units, which `CControl::HitTest` takes.
XVec2 ToUI(platform::Point point);

}  // namespace FormUnits

/// A rectangle in whole form units.
struct FormRect {
    /// An odd size loses its half.
    platform::Point Middle() const;
    XVec2 Centre() const { return ToVector(Middle()); }
    XVec2 Corner() const { return ToVector({x, y}); }
    XVec2 Size() const { return ToVector({width, height}); }

    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

/// Whether `point` lies in a rectangle that has its left and top edges, but not the other two.
constexpr bool IsInside(XVec2 point, XVec2 corner, XVec2 size) {
    return point.x >= corner.x && point.x < corner.x + size.x && point.y >= corner.y && point.y < corner.y + size.y;
}

/// Draws a tinted picture in form units, and nothing without a texture.
void DrawFormQuad(TextureHandle texture, XVec2 centre, XVec2 size, uint32_t color, const TextureWindow& window = {});
void DrawFormQuad(TextureHandle texture, const FormRect& rect, uint32_t color, const TextureWindow& window = {});
