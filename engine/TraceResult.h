#pragma once

#include <cstddef>
#include <cstdint>

#include "base/XVec3.h"
#include "engine/Handles.h"
#include "engine/WorldLimits.h"

/// What a trace stops at. The bits are the engine's, so the client names the whole masks, by what it uses them for.
/// All but the three marked ones stop at solid ground.
enum class TraceMask : uint32_t {
    Solid = 0,
    Particles = 0x2,  ///< Shells, sparks, drops and arcs.
    Debris = 0x8,
    Shot = 0x4D,  ///< Flames and lightning, which also strike entities.
    Camera = 0x100,
    MarkBlockers = 0x300,  ///< Only water and glass, which take no marks.
    Rooms = 0x10000,       ///< Only the crossings between rooms.
    Marks = 0x80100,
    WeatherGround = 0x100002,
    RainRipples = 0x100080,
    WaterAndGlass = 0x100300,  ///< Only water and glass.
    Floor = 0x200000,
    Ground = 0x200100,
    Everything = 0xFFFFFFFF,
};

/// What a ray or a swept box has met. As constructed it has met nothing.
struct TraceResult {
    /// Something stopped the trace before its end.
    bool IsBlocked() const { return fraction < 1.0f; }
    bool IsInSolid() const { return allSolid || startSolid; }
    /// The trace came from the open and met a surface, so endPos and normal describe that surface.
    bool HitSurface() const { return IsBlocked() && !IsInSolid(); }
    /// The kind of surface, as the surface manager knows it.
    int32_t GetSurfaceId() const { return static_cast<int32_t>(surface >> 8); }

    bool allSolid = false;
    bool startSolid = false;
    float fraction = 1.0f;  ///< Of the way from start to end; exactly 1 when nothing was hit.
    XVec3 endPos{};
    XVec3 normal{};
    float distance = 0.0f;  ///< How far the surface reaches around the hit. A caller may preset the most it cares for.
    uint32_t hostWords[2] = {};
    uint32_t surface = 0;  ///< The material: the surface id above the low eight bits.
    int32_t entity = kNoEntity;
    InstanceHandle instance = kNoHandle;
    int32_t room = kNoRoom;  ///< With TraceMask::Rooms, the room that was entered.
};

static_assert(sizeof(TraceResult) == 60);
static_assert(offsetof(TraceResult, fraction) == 4 && offsetof(TraceResult, normal) == 20);
static_assert(offsetof(TraceResult, distance) == 32 && offsetof(TraceResult, surface) == 44);
static_assert(offsetof(TraceResult, entity) == 48 && offsetof(TraceResult, room) == 56);
