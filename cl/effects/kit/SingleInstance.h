#pragma once

#include "cl/effects/EffectNode.h"

/// The member of a type of which only one effect may run at a time. It knows which one that is.
///
///     void Init(EffectNode& node, const FxSpawnParams&) override { if (m_single.Claim(node)) Start(node); }
///     void Free(EffectNode& node) override { if (m_single.Release(node)) Stop(node); }
///     void Restore(EffectNode& node) override { m_single.Restore(node); }
class SingleInstance {
public:
    /// Null when none runs.
    EffectNode* Running() const { return m_pRunning; }

    /// Makes the node the running one. When another runs, the answer is false and the node ends without an update.
    bool Claim(EffectNode& node) {
        if (m_pRunning) {
            Refuse(node);
            return false;
        }
        m_pRunning = &node;
        return true;
    }

    /// Ends a node that is not to run, without an update.
    static void Refuse(EffectNode& node) { node.m_fLifetime = kRefusedLifetime; }

    /// True for the running node, which then runs no more; false for one that was refused.
    bool Release(const EffectNode& node) {
        if (m_pRunning != &node) return false;
        m_pRunning = nullptr;
        return true;
    }

    /// Claims a node from a saved game, unless it had been refused before it was saved. A load runs no Init, so an
    /// unclaimed node would run beside the next one, and its end would release that one's claim.
    bool Restore(EffectNode& node) { return node.m_fLifetime != kRefusedLifetime && Claim(node); }

private:
    static constexpr float kRefusedLifetime = -1.0f;

    EffectNode* m_pRunning = nullptr;
};
