#pragma once

#include "Quib/GUIShared/Geometry.h"

/// Lets the horizontal and the vertical case of a rule be written once.
enum class Axis { X, Y };

constexpr Axis Crosswise(Axis axis) {
    return axis == Axis::X ? Axis::Y : Axis::X;
}

constexpr int32_t& Along(Axis axis, TPoint2D& point) {
    return axis == Axis::X ? point.x : point.y;
}

constexpr int32_t Along(Axis axis, const TPoint2D& point) {
    return axis == Axis::X ? point.x : point.y;
}

constexpr TPoint2D PointOn(Axis axis, int32_t along, int32_t across) {
    return axis == Axis::X ? TPoint2D(along, across) : TPoint2D(across, along);
}

constexpr int32_t StartAlong(Axis axis, const TRect2D& rect) {
    return Along(axis, rect.GetTopLeft());
}

constexpr int32_t LengthAlong(Axis axis, const TRect2D& rect) {
    return Along(axis, rect.GetSize());
}
