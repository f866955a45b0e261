#pragma once

#include <initializer_list>

#include "cl/effects/EffectNode.h"

/// Starts an effect at the spawn's origin, turned along its direction, for a lifetime: by default until its Update
/// ends it.
void PlaceAtSpawn(EffectNode& node, const FxSpawnParams& params, float lifetime = kUnlimitedLifetime);

/// Starts an effect that carries its parent's event code. False when effects are off or the pool is full.
bool SpawnChild(const EffectNode& parent, EffectId type, const FxSpawnParams& params = {});

/// Shows a model once, turned along a direction or, with an owner, following that entity.
bool SpawnParticleModel(const EffectNode& parent, ModelHandle model, const XVec3& position, const XVec3& direction,
                        CClEnt* owner = nullptr);

/// The short, still ball of fire at the heart of a blast.
bool SpawnBurstSprite(const EffectNode& parent, const XVec3& position, float size, uint32_t color,
                      float duration = 1.0f);

/// Runs the Precache of other types, in the order given: that of a type's children.
void PrecacheEffects(std::initializer_list<EffectId> types);
