#pragma once

#include "base/Random.h"
#include "base/XVec3.h"

// The random vectors that effects scatter things with. Each takes three draws, for x, y and z in this order.

/// Each component in [0, 1).
XVec3 RandomFractionVector();

/// Each component in [-0.5, 0.5).
XVec3 RandomCentredVector();

/// Each component in [-1, 1).
XVec3 RandomSignedVector();

/// RandomCentredVector, normalised. RandomUnitVector maps the same draws to another direction.
XVec3 RandomDirection();
