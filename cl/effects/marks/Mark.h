#pragma once

#include <cstdint>

#include "base/Color.h"
#include "base/XVec3.h"
#include "engine/Handles.h"
#include "engine/ISceneInstance.h"

struct ServerEventRecord;

/// A decal to lay on whatever an impact has hit: a bullet hole, a scorch or a spot of blood.
struct Mark {
    TextureHandle texture = kNoHandle;
    XVec3 position = {};
    XVec3 ray = {};     ///< Into the surface, which is looked for from position - ray to position + ray.
    float size = 0.0f;  ///< Half the side of the square.
    uint32_t color = kColorWhite;
    float angle = 0.0f;     ///< In degrees, about the surface's normal.
    bool drawOnce = false;  ///< A mark on the level is drawn in this frame and not kept.
    /// With ServerEventFlag::HitEntity the mark goes on the event's entity, and without it on the level. Without an
    /// event it goes on the level unless an entity is in the way.
    const ServerEventRecord* event = nullptr;
    // For a mark on an entity.
    bool relaxed = false;  ///< It also covers the triangles that face away from the hit.
    int32_t tag = kNoTag;  ///< On a skin, the mark is aimed along this tag instead of the ray.
};

/// A direction in the plane of a surface, of no particular length. It is zero when the normal's components are equal.
constexpr XVec3 MarkTangent(const XVec3& normal) {
    const auto [x, y, z] = normal;
    return {x * y - z * z, y * z - x * x, x * z - y * y};
}

/// The texture coordinate of a point that lies `along` from the centre of a mark on one of its unit axes.
constexpr float MarkTexCoord(float along, float size) {
    return along * 0.5f / size + 0.5f;
}
