#include "cl/effects/kit/Flight.h"

#include "cl/effects/kit/Timing.h"

void InitUnowned(EffectNode& node, const FxSpawnParams& params) {
    node.CopyFrom(params);
    node.m_pOwner = nullptr;
    node.m_fLifetime = kUnlimitedLifetime;
}

XVec3 FlyStep(EffectNode& node, float acceleration) {
    const XVec3 start = node.m_vOrigin;
    const float step = EffectFrameStep();
    node.m_vOrigin += node.m_vDir * step;
    node.m_vDir.y += acceleration * step;
    return start;
}
