#pragma once

#include <cstdint>

#include "platform/Window.h"

class CControl;

/// A control's rectangle by its edges, (x, y)-(x + width, y + height) of its live properties. Design mode measures,
/// drags and frames controls with it, in whole form units or, after `ToPixels`, in screen pixels.
struct ControlRect {
    static ControlRect Of(const CControl& control);
    /// The edges of two corners in any order.
    static ControlRect Between(platform::Point a, platform::Point b);

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    /// Edges included.
    bool Contains(platform::Point point) const;
    /// Also when they only share an edge.
    bool Overlaps(const ControlRect& other) const;

    ControlRect ToPixels() const;
    ControlRect ToFormUnits() const;
    /// Into "x", "y", "width" and "height".
    void WriteTo(CControl& control) const;

    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr bool operator==(const ControlRect&) const = default;
};
