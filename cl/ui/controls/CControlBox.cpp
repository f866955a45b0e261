/*
 * Draws a line as one textured bar and a box as four. The box hands DrawSegment pairs of corners
 * that share a coordinate, so each side has a length along one axis and takes its thickness from
 * `width` or `height`. Without a texture nothing is drawn.
 */
#include "cl/ui/controls/CControlBox.h"

#include <algorithm>
#include <cmath>

void CControlLine::DrawSegment(XVec2 from, XVec2 to) const {
    const TextureHandle texture = image.Get();
    if (texture == kNoHandle) return;
    // Worked out in double precision and rounded to floats once, when the bar is drawn.
    const double left = std::min<double>(from.x, to.x);
    const double top = std::min<double>(from.y, to.y);
    double sizeX = std::abs(static_cast<double>(to.x) - from.x);
    double sizeY = std::abs(static_cast<double>(to.y) - from.y);
    const ScreenInfoRecord screen = GetScreenInfo();
    if (sizeY != 0.0) {
        // The thickness is in pixels but the quad is in virtual units: on a screen twice as wide
        // as the virtual one, a width of 2 becomes 1.
        sizeX = static_cast<double>(width.GetFloat()) * kVirtualScreenWidth / screen.width;
    } else {
        sizeY = static_cast<double>(height.GetFloat()) * kVirtualScreenHeight / screen.height;
    }
    const XVec2 centre{static_cast<float>(left + sizeX * 0.5), static_cast<float>(top + sizeY * 0.5)};
    DrawFormQuad(texture, centre, {static_cast<float>(sizeX), static_cast<float>(sizeY)}, color_image.Get());
}

void CControlBox::Draw() {
    const XVec2 start = GetStart();
    const XVec2 end = GetEnd();
    DrawSegment(start, {end.x, start.y});
    DrawSegment(start, {start.x, end.y});
    DrawSegment(end, {start.x, end.y});
    DrawSegment(end, {end.x, start.y});
}
