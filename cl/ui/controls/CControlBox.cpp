#include "cl/ui/controls/CControlBox.h"

#include <cmath>

void CControlLine::DrawSegment(XVec2 from, XVec2 to) const {
    const ScreenInfoRecord screen = GetScreenInfo();
    XVec2 size{std::abs(to.x - from.x), std::abs(to.y - from.y)};
    if (size.y != 0.0f) {
        size.x = width.GetFloat() * kVirtualScreenSize.x / static_cast<float>(screen.width);
    } else {
        size.y = height.GetFloat() * kVirtualScreenSize.y / static_cast<float>(screen.height);
    }
    const XVec2 corner{Min(from.x, to.x), Min(from.y, to.y)};
    DrawFormQuad(image.Get(), corner + size / 2, size, color_image.Get());
}

void CControlBox::Draw() {
    const XVec2 start = GetStart();
    const XVec2 end = GetEnd();
    DrawSegment(start, {end.x, start.y});
    DrawSegment(start, {start.x, end.y});
    DrawSegment(end, {start.x, end.y});
    DrawSegment(end, {end.x, start.y});
}
