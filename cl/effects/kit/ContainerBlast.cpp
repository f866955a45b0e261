#include "cl/effects/kit/ContainerBlast.h"

#include "cl/effects/kit/Instances.h"
#include "cl/effects/kit/World.h"

bool ContainerBlastEffect::Update(EffectNode& node) {
    constexpr float kShakeStrength = 2000.0f;
    constexpr float kShakeRadius = 15000.0f;

    // After its shake a blast lasts while its model runs, and without the model it ends at once: kept on, it would
    // hold its node, and go into every saved game, with nothing to show until the level ends.
    if (node.m_fAge >= kShakeTime) return StopAndIsRunning(node.m_hHandles[0]);
    AddEarthquake(node.m_vOrigin, kShakeStrength * ShakeLeft(node.m_fAge), kShakeRadius);
    return true;
}

float ContainerBlastEffect::ShakeLeft(float age) const {
    constexpr float kShakeFalloff = 3.030303f;  // 1 / kShakeTime, as the strength has always been worked out
    return 1.0f - age * kShakeFalloff;
}
