#pragma once

#include "cl/effects/IEffectWorld.h"

// Short ways to what surrounds an effect: the viewer, the level and the camera.

/// The camera's position, with sway and shake.
const XVec3& EyeOrigin();
/// The point that the camera looks at.
const XVec3& EyeTarget();
/// Null when the local player has no entity.
CClEnt* FindPlayerEntity();

/// What a ray meets in the level, without its entities. Ask the result HitSurface, or IsBlocked.
TraceResult TraceLine(const XVec3& start, const XVec3& end, TraceMask mask);

/// True when a trace has come from the open to a surface, other than one so near that it started on it.
bool HitDistantSurface(const TraceResult& trace);

/// A velocity after it has met a surface: at `strength` 1 it slides along it, at 2 it bounces off without loss.
constexpr XVec3 Rebound(const XVec3& velocity, const XVec3& normal, float strength) {
    return velocity - normal * (Dot(velocity, normal) * strength);
}

/// The same, with the normal scaled by `strength` before the speed along it. The products round differently in the
/// last bit, and some pieces bounce the one way and some the other.
constexpr XVec3 ReboundOffScaledNormal(const XVec3& velocity, const XVec3& normal, float strength) {
    return velocity - normal * strength * Dot(velocity, normal);
}

/// Jolts the camera: by `strength` when the eye is at `position`, and not at all from `radius` away.
void AddEarthquake(const XVec3& position, float strength, float radius);

/// The mean of ten random directions, without those in which a surface lies near: the way to the open. It may be zero.
XVec3 AverageTraceDirection(const XVec3& point);
