#pragma once

#include "cl/effects/EffectNode.h"

// The standard bodies, which many types share.

inline void EffectSlot_DoNothing(const EffectNode&) {}
inline bool EffectSlot_ReturnFalse(const EffectNode&) {
    return false;
}
/// An effect that creates nothing and stays with its owner until its Update ends it.
void EffectSlot_InitHolder(EffectNode& node, const FxSpawnParams& params);
/// Deletes the instance of handle 0.
void EffectSlot_FreeInstance(EffectNode& node);
/// Deletes the instances of handles 0 and 1.
void EffectSlot_FreeTwoInstances(EffectNode& node);
/// As EffectSlot_FreeInstance, without a call to the engine when Init has created nothing.
void EffectSlot_FreeInstanceIfSet(EffectNode& node);
/// True while the instance of handle 0 exists and shows something.
bool EffectSlot_UpdateWhileInstanceRuns(EffectNode& node);
/// True while either of handles 0 and 1 runs. Handle 1 is looked up and asked only when handle 0 does not run.
bool EffectSlot_UpdateWhileFirstElseSecondInstanceRuns(EffectNode& node);

/// The behaviour of one type of effect: a row of the EffectTable. The manager owns one object for each type, whose
/// members are what all effects of the type share (models, textures, a budget); each effect's own state is its node.
///
/// As it stands here a type does nothing, and its effects end in the frame of their spawn.
class EffectType {
public:
    EffectType() = default;
    EffectType(const EffectType&) = delete;
    EffectType& operator=(const EffectType&) = delete;
    virtual ~EffectType() = default;

    /// Loads the type's resources. It may run many times, and an effect may be spawned before the first.
    virtual void Precache() {}
    /// Sets up a blank node. One whose lifetime stays 0 is never updated.
    virtual void Init(EffectNode&, const FxSpawnParams&) {}
    /// Moves and draws the effect, once a frame while it is alive. False ends it.
    virtual bool Update(EffectNode& node) { return EffectSlot_ReturnFalse(node); }
    /// True keeps the node's age where it is.
    virtual bool IsFrozen(const EffectNode& node) { return EffectSlot_ReturnFalse(node); }
    /// Gives back what the node holds in the engine. The owner may be gone.
    virtual void Free(EffectNode& node) { EffectSlot_DoNothing(node); }
    /// The node has come from a saved game, without Init: a type that keeps track of its nodes counts it again.
    virtual void Restore(EffectNode&) {}
};

/// A type whose effect shows an instance in handle 0 and, unless it says otherwise, lasts while that runs.
class InstanceEffect : public EffectType {
public:
    bool Update(EffectNode& node) override { return EffectSlot_UpdateWhileInstanceRuns(node); }
    void Free(EffectNode& node) override { EffectSlot_FreeInstance(node); }
};

/// A type whose effect holds nothing itself and acts for as long as it has an owner.
class HolderEffect : public EffectType {
public:
    void Init(EffectNode& node, const FxSpawnParams& params) override { EffectSlot_InitHolder(node, params); }
    bool Update(EffectNode& node) final {
        if (!node.m_pOwner) return false;
        return UpdateOnOwner(node, *node.m_pOwner);
    }

protected:
    virtual bool UpdateOnOwner(EffectNode& node, CClEnt& owner) = 0;
};
