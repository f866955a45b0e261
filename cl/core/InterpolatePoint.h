#pragma once

#include "base/XVec3.h"

/// A point between two network states. At the ends of the interval no rounding moves it off the state.
constexpr XVec3 InterpolatePoint(const XVec3& previous, const XVec3& current, float t) {
    return t == 0.0f ? previous : t == 1.0f ? current : Lerp(previous, current, t);
}
