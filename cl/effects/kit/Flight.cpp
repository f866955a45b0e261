#include "cl/effects/kit/Flight.h"

#include "cl/effects/kit/Timing.h"
#include "cl/effects/kit/World.h"

void InitUnowned(EffectNode& node, const FxSpawnParams& params) {
    node.CopyFrom(params);
    node.m_pOwner = nullptr;
    node.m_fLifetime = kUnlimitedLifetime;
}

XVec3 FlyStep(EffectNode& node, float acceleration) {
    const XVec3 start = node.m_vOrigin;
    node.m_vOrigin += node.m_vDir * EffectFrameStep();
    node.m_vDir.y += acceleration * EffectFrameStep();
    return start;
}

void BounceStep(XVec3& position, XVec3& velocity, const XVec3& normal) {
    velocity = Rebound(velocity, normal, 1.2f);
    position += normal * kPushOut;
}
