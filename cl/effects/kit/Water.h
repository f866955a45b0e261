#pragma once

#include <optional>

#include "cl/effects/EffectNode.h"

// The children of a splash, of whatever size. The parent's direction is the normal of the water.

/// A patch of foam. Sizes are half the side of its square, and times are ages.
struct Foam {
    float startSize = 0.0f;
    float growth = 0.0f;
    float holdTime = 0.0f;
    float fadeTime = 0.0f;
    bool wellsUp = false;  ///< It spreads at once and brightens before it fades. Other foam only fades.
};

void SpawnFoam(const EffectNode& parent, const XVec3& position, const Foam& foam);

/// One draw: how long a ring of foam lasts.
float RandomFoamRingTime();

/// The three rings around a small splash. Without a common time, each draws its own.
void SpawnFoamRings(const EffectNode& parent, const XVec3& position, std::optional<float> time = {});

/// The water that a splash throws up. Speeds and sizes are the least that a drop has.
struct WaterDrops {
    int count = 0;
    float scatter = 0.0f;  ///< The side of the cube in which they start.
    float speed = 0.0f;
    float size = 0.0f;
    float sizeSpread = 0.0f;
    float growth = 0.0f;
    float growthSpread = 0.0f;
    float growthScale = 1.0f;  ///< Of the growth drawn.
    float lifetime = 0.0f;
};

void ThrowWater(const EffectNode& parent, const WaterDrops& drops);
