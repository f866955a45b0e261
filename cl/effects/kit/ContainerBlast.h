#pragma once

#include "cl/effects/EffectType.h"

/// A container that bursts at the node's origin: it shakes the camera for a moment, then lets its model die out.
class ContainerBlastEffect : public InstanceEffect {
public:
    bool Update(EffectNode& node) final;
};
