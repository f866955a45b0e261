#pragma once

#include "cl/effects/EffectNode.h"
#include "cl/effects/kit/Bouncing.h"
#include "engine/TraceResult.h"

// The motion of things that are thrown. A node's origin is then its position and its direction its velocity.

/// Takes over a request for an effect that has no owner and decides itself when it ends.
void InitUnowned(EffectNode& node, const FxSpawnParams& params);

/// Moves the node by one frame, then accelerates it upwards. Returns where it was.
XVec3 FlyStep(EffectNode& node, float acceleration);

/// Throws a piece back from a surface with a fifth of the speed at which it came, and lifts it clear.
void BounceStep(XVec3& position, XVec3& velocity, const XVec3& normal);

/// True when the trace has met a surface on which things stay.
inline bool HitFloor(const TraceResult& trace) {
    return trace.HitSurface() && IsFloor(trace.normal);
}
