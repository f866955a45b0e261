#pragma once

#include "base/Random.h"
#include "base/XBBox.h"
#include "base/XEuler.h"
#include "base/XVec3.h"

/// One draw: base + spread * r.
inline float RandomSpread(float base, float spread) {
    return base + spread * RandomFloat();
}

/// One draw: [-0.5, 0.5).
inline float RandomCentred() {
    return RandomFloat() - 0.5f;
}

/// One draw: `direction` times RandomSpread. Draws made for the argument come first, so this is safe in one expression.
inline XVec3 WithRandomLength(const XVec3& direction, float base, float spread) {
    return direction * RandomSpread(base, spread);
}

// The random vectors that effects scatter things with. Each takes three draws, for x, y and z in this order.

/// Each component in [0, 1).
XVec3 RandomFractionVector();

/// Each component in [-0.5, 0.5).
XVec3 RandomCentredVector();

/// Each component in [-1, 1).
XVec3 RandomSignedVector();

/// RandomCentredVector, normalised. RandomUnitVector maps the same draws to another direction.
XVec3 RandomDirection();

/// A horizontal unit vector, from two draws only.
XVec3 RandomLevelDirection();

/// Each angle in [0, range).
XEuler RandomAngles(float range = 360.0f);

XVec3 RandomPointInBox(const XBBox& box);
