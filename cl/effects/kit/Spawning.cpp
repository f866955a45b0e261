/*
 * Passes the spawn requests of effects to g_pCLFX. SpawnChild adds the parent's event code, and
 * the particle model and burst sprite helpers go through it and return its answer.
 */
#include "cl/effects/kit/Spawning.h"

#include "cl/effects/XCLFXManager.h"
#include "cl/effects/kit/Fire.h"

// Takes only the origin and direction from the request; a caller that needs the owner, variant or
// m_vAux must read them itself.
void PlaceAtSpawn(EffectNode& node, const FxSpawnParams& params, float lifetime) {
    node.m_fLifetime = lifetime;
    node.m_vOrigin = params.m_vOrigin;
    node.m_vDir = params.m_vDir;
}

bool SpawnChild(const EffectNode& parent, EffectId type, const FxSpawnParams& params) {
    return g_pCLFX->SpawnEffect(type, parent.m_nEventCode, params);
}

bool SpawnParticleModel(const EffectNode& parent, ModelHandle model, const XVec3& position, const XVec3& direction,
                        CClEnt* owner) {
    // The model handle travels as the variant.
    return SpawnChild(parent, EffectId::ParticleModel,
                      {.m_vOrigin = position, .m_vDir = direction, .m_pOwner = owner, .m_nVariant = model});
}

bool SpawnBurstSprite(const EffectNode& parent, const XVec3& position, float size, uint32_t color, float duration) {
    // The duration goes into z of m_vAux, while y stays 0.
    return SpawnChild(parent, EffectId::FireBurst,
                      {.m_vOrigin = position,
                       .m_vAux = {size, 0.0f, duration},
                       .m_nVariant = kBurstWithSmoke,
                       .m_nParam = ColorParam(color)});
}

void PrecacheEffects(std::initializer_list<EffectId> types) {
    for (const EffectId type : types) g_pCLFX->Precache(type);
}
