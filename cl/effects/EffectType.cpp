/*
 * Shared bodies that work only on the node they are given, so a type can use them without keeping
 * state per effect.
 */
#include "cl/effects/EffectType.h"

#include "cl/effects/kit/Instances.h"

void EffectSlot_InitHolder(EffectNode& node, const FxSpawnParams& params) {
    // A blank node has lifetime 0 and would never be updated, so a holder needs one that does not
    // run out.
    node.m_fLifetime = kUnlimitedLifetime;
    node.m_pOwner = params.m_pOwner;
    node.m_nUser = 0.0f;
}

void EffectSlot_FreeInstance(EffectNode& node) {
    DeleteInstance(node.m_hHandles[0]);
}

void EffectSlot_FreeTwoInstances(EffectNode& node) {
    DeleteInstance(node.m_hHandles[0]);
    DeleteInstance(node.m_hHandles[1]);
}

void EffectSlot_FreeInstanceIfSet(EffectNode& node) {
    if (node.m_hHandles[0] != kNoHandle) EffectSlot_FreeInstance(node);
}

bool EffectSlot_UpdateWhileInstanceRuns(EffectNode& node) {
    return IsRunning(node.m_hHandles[0]);
}

bool EffectSlot_UpdateWhileFirstElseSecondInstanceRuns(EffectNode& node) {
    return IsRunning(node.m_hHandles[0]) || IsRunning(node.m_hHandles[1]);
}
