#pragma once

#include <cstdint>

#include "base/XEuler.h"
#include "base/XVec3.h"
#include "engine/Handles.h"

class CMedia;
class LocalEntities;

enum class LocalEntityType : uint32_t {
    HitMarker,
    FallingPuff,
    Shell,
    SettlingPuff,
    NearCulledPuff,
    RisingPuff,
    FastRisingPuff,
    Flash,
    BleedingFragment,
    SmokingFragment,
    Unset,
};

/// A short-lived thing that only the client knows: a shell, a puff, a fragment. Times are the client timer's seconds.
struct LocalEntity {
    static constexpr int32_t kAtRest = 0x1;

    bool IsAtRest() const { return (flags & kAtRest) != 0; }
    /// Moves and draws it (LocalEntityMotion.cpp). False when it has ended.
    bool Update(LocalEntities& pool, const XVec3& eye);
    void Archive(CMedia& archive);

    LocalEntityType type = LocalEntityType::Unset;
    int32_t flags = 0;
    float startTime = 0.0f;
    float endTime = 0.0f;
    float invLifetime = 0.0f;
    float lastTrail = 0.0f;  ///< When a fragment last left a puff behind.
    float size = 0.0f;
    InstanceHandle instance = kNoHandle;  ///< Owned.
    TextureHandle texture = kNoHandle;
    XVec3 position{};
    XVec3 velocity{};
    XEuler angles{};
    float reserved = 0.0f;  ///< Only saved games carry it.
};
