/*
 * Holds a control's rectangle as four edges, so that tests and moves need no sums of position and
 * size. Of reads the edges from a control, the other methods work on plain copies, and WriteTo
 * turns the edges back into position and size. Nothing here sorts edges except Between.
 */
#include "cl/ui/base/ControlRect.h"

#include <algorithm>

#include "base/Math.h"
#include "cl/ui/base/CControl.h"

ControlRect ControlRect::Of(const CControl& control) {
    const FormRect rect = control.GetRect();
    // Scripts can give any numbers, so the sums saturate.
    return {rect.x, rect.y, Truncate(static_cast<double>(rect.x) + rect.width),
            Truncate(static_cast<double>(rect.y) + rect.height)};
}

ControlRect ControlRect::Between(platform::Point a, platform::Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A negative width or height leaves right below left, or bottom below top, and then no point is
// inside.
bool ControlRect::Contains(platform::Point point) const {
    return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
}

bool ControlRect::Overlaps(const ControlRect& other) const {
    return !(other.left > right || other.right < left || other.top > bottom || other.bottom < top);
}

ControlRect ControlRect::ToPixels() const {
    // The two corners are converted, not the size, so the new width is the difference of two
    // converted edges.
    const platform::Point corner = FormUnits::ToPixels({left, top});
    const platform::Point far = FormUnits::ToPixels({right, bottom});
    return {corner.x, corner.y, far.x, far.y};
}

ControlRect ControlRect::ToFormUnits() const {
    const platform::Point corner = FormUnits::FromPixels({left, top});
    const platform::Point far = FormUnits::FromPixels({right, bottom});
    return {corner.x, corner.y, far.x, far.y};
}

void ControlRect::WriteTo(CControl& control) const {
    control.x.Set(left);
    control.y.Set(top);
    control.width.Set(Width());
    control.height.Set(Height());
}
