#include "cl/effects/kit/Spawning.h"

#include "cl/effects/XCLFXManager.h"

bool SpawnChild(const EffectNode& parent, EffectId type, const FxSpawnParams& params) {
    return g_pCLFX->SpawnEffect(type, parent.m_nEventCode, params);
}

bool SpawnParticleModel(const EffectNode& parent, ModelHandle model, const XVec3& position, const XVec3& direction,
                        CClEnt* owner) {
    return SpawnChild(parent, EffectId::ParticleModel,
                      {.m_vOrigin = position, .m_vDir = direction, .m_pOwner = owner, .m_nVariant = model});
}

void PrecacheEffects(std::initializer_list<EffectId> types) {
    for (const EffectId type : types) g_pCLFX->Precache(type);
}
