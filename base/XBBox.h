#pragma once

#include "base/XVec3.h"

/// An axis-aligned box.
struct XBBox {
    XVec3 min;
    XVec3 max;

    /// An inside-out box, which the first AddPoint turns into exactly that point.
    static constexpr XBBox Empty() {
        constexpr XVec3 kFar{1e30f, 1e30f, 1e30f};
        return {kFar, -kFar};
    }

    constexpr bool operator==(const XBBox&) const = default;

    /// Grows the box just enough to hold the point.
    constexpr void AddPoint(const XVec3& point) {
        max = {Max(max.x, point.x), Max(max.y, point.y), Max(max.z, point.z)};
        min = {Min(min.x, point.x), Min(min.y, point.y), Min(min.z, point.z)};
    }

    constexpr XVec3 Centre() const { return (min + max) * 0.5f; }
    constexpr XVec3 Size() const { return max - min; }
    [[nodiscard]] constexpr XBBox Translated(const XVec3& offset) const { return {min + offset, max + offset}; }

    /// The faces count as inside.
    constexpr bool Contains(const XVec3& point) const { return Intersects({point, point}); }

    /// Boxes that only touch intersect.
    constexpr bool Intersects(const XBBox& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
};

static_assert(sizeof(XBBox) == 24 && std::is_trivially_copyable_v<XBBox>);
