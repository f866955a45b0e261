#pragma once

#include "cl/effects/EffectNode.h"
#include "cl/effects/kit/Timing.h"

// The motion of things that are thrown. A node's origin is then its position and its direction its velocity.

/// Takes over a request for an effect that has no owner and decides itself when it ends.
void InitUnowned(EffectNode& node, const FxSpawnParams& params);

/// Moves the node by one frame, then accelerates it upwards. Returns where it was. Inline, as most flying things call
/// it once a frame.
inline XVec3 FlyStep(EffectNode& node, float acceleration) {
    const XVec3 start = node.m_vOrigin;
    const float step = EffectFrameStep();
    node.m_vOrigin += node.m_vDir * step;
    node.m_vDir.y += acceleration * step;
    return start;
}
