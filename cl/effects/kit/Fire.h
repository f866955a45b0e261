#pragma once

#include <cstdint>

#include "base/XVec3.h"
#include "engine/Draw.h"
#include "engine/Handles.h"

class ISceneInstance;

/// The smoke that a burst sprite or a flame puff brings along, and the picture that it shows, as their variants.
inline constexpr int32_t kBurstWithSmoke = 1;
inline constexpr int32_t kBurstWithoutSmoke = 2;
inline constexpr int32_t kFlameBurst = 0x10002;
inline constexpr int32_t kBrightPuff = 0x10001;
inline constexpr int32_t kSootyPuff = 0x10002;
inline constexpr int32_t kSootyPuffWithSmoke = 2;

/// Draws the frame of a sheet that belongs to `phase`, as a square. Inline, as every flame puff draws one.
inline void DrawAnimatedSprite(TextureHandle texture, const XVec3& position, float size, uint32_t color, float rotation,
                               float phase) {
    DrawSprite({texture, position, {size, size}, color, rotation, SpriteMode::Animated, phase});
}

/// Sizes a system of flames for a burning thing with a box of this size.
void ScaleFlames(ISceneInstance& flames, const XVec3& box);

/// Lets the flames come from all of the box. They rise further by `stretch` for each unit of its height.
void SpreadFlames(ISceneInstance& flames, const XVec3& box, float stretch);
