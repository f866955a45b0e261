#pragma once

#include <cstdint>
#include <optional>

#include "base/XVec3.h"

/// The pale blue of nearly every arc.
inline constexpr uint32_t kArcColor = 0xFF5070B0;
/// The light that a discharge casts.
inline constexpr XVec3 kArcLight{0.1f, 0.3f, 0.6f};

/// Where a lightning bolt runs, and how it looks.
struct ArcShape {
    XVec3 start = {};
    XVec3 end = {};
    std::optional<XVec3> control = {};  ///< The bolt bends towards this point; without one it is straight.
    float amplitude = 1.0f;             ///< At 1 it swings some 400 units from its path.
    float width = 1.0f;                 ///< At 1 it is 40 units wide, and its flares 1000.
    uint32_t color = kArcColor;         ///< The alpha is not used.
};

/// Shows a bolt for that many seconds of engine time. Nothing happens when too many are showing.
void SpawnElectricArc(float lifetime, const ArcShape& shape);

/// Throws bolts from a point at the surfaces within `radius`: one for each of `count` random directions that meets
/// one. Each lasts from 0.1 to 0.1 + `lifetimeRange` seconds.
void SpawnDischargeArcs(const XVec3& origin, int count, float lifetimeRange, float radius, float amplitude,
                        float width);
