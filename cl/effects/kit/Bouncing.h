#pragma once

#include "base/XVec3.h"
#include "engine/TraceResult.h"

// What sparks and debris have in common when they meet a surface.

/// How far a piece is set off the surface that it has hit, so that its next trace does not start inside.
inline constexpr float kPushOut = 10.0f;

/// Whether a surface is level enough for a piece to come to rest on it.
constexpr bool IsFloor(const XVec3& normal) {
    return normal.y > 0.9f;
}

/// Whether a piece that meets a floor stays there. A slow one takes a draw to decide.
bool SettlesOnFloor(const XVec3& velocity);

/// Throws a piece back from a surface with a fifth of the speed at which it came, and lifts it clear.
void BounceStep(XVec3& position, XVec3& velocity, const XVec3& normal);
/// The same, with the loss applied to the normal first (ReboundOffScaledNormal), as bricks and plain debris bounce.
void BounceStepOffScaledNormal(XVec3& position, XVec3& velocity, const XVec3& normal);

/// True when the trace has met a surface on which things stay.
inline bool HitFloor(const TraceResult& trace) {
    return trace.HitSurface() && IsFloor(trace.normal);
}
