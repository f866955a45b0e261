#pragma once

#include "cl/effects/EffectType.h"

/// A container that bursts at the node's origin: it shakes the camera for a moment, then lets its model die out.
class ContainerBlastEffect : public InstanceEffect {
public:
    bool Update(EffectNode& node) final;

protected:
    static constexpr float kShakeTime = 0.33f;

    /// The share of the full shake left at an age below kShakeTime, worked out by the reciprocal of kShakeTime.
    virtual float ShakeLeft(float age) const;
};
