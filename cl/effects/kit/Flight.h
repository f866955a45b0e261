#pragma once

#include "cl/effects/EffectNode.h"

// The motion of things that are thrown. A node's origin is then its position and its direction its velocity.

/// Takes over a request for an effect that has no owner and decides itself when it ends.
void InitUnowned(EffectNode& node, const FxSpawnParams& params);

/// Moves the node by one frame, then accelerates it upwards. Returns where it was.
XVec3 FlyStep(EffectNode& node, float acceleration);
