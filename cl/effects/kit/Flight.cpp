/*
 * Copies a spawn request into a node, then clears its owner and sets an unlimited lifetime.
 */
#include "cl/effects/kit/Flight.h"

void InitUnowned(EffectNode& node, const FxSpawnParams& params) {
    node.CopyFrom(params);
    node.m_pOwner = nullptr;
    node.m_fLifetime = kUnlimitedLifetime;
}
