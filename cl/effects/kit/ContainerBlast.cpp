#include "cl/effects/kit/ContainerBlast.h"

#include "cl/effects/kit/Instances.h"
#include "cl/effects/kit/World.h"

bool ContainerBlastEffect::Update(EffectNode& node) {
    constexpr float kShakeTime = 0.33f;
    constexpr float kShakeFalloff = 3.030303f;  // 1 / kShakeTime, as the strength has always been worked out
    constexpr float kShakeStrength = 2000.0f;
    constexpr float kShakeRadius = 15000.0f;

    if (node.m_fAge >= kShakeTime) return StopAndIsRunning(node.m_hHandles[0]);
    AddEarthquake(node.m_vOrigin, kShakeStrength * (1.0f - node.m_fAge * kShakeFalloff), kShakeRadius);
    return true;
}
