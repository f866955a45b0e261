/*
 * Turns the descriptions of a splash's foam and drops into child effects of the parent.
 * SpawnFoamRings draws the sizes of three patches and hands them to SpawnFoam, while ThrowWater
 * spawns its drops directly. Nothing is kept here and the results of the spawns are ignored, so
 * when the pool is full a splash merely has fewer parts.
 */
#include "cl/effects/kit/Water.h"

#include "cl/effects/EffectRandom.h"
#include "cl/effects/kit/Spawning.h"

void SpawnFoam(const EffectNode& parent, const XVec3& position, const Foam& foam) {
    SpawnChild(parent, EffectId::FoamPatch,
               {.m_vOrigin = position,
                .m_vDir = parent.m_vDir,
                .m_vAux = {foam.startSize, foam.growth, foam.fadeTime},
                .m_nVariant = foam.wellsUp,
                .m_fParam = foam.holdTime});
}

float RandomFoamRingTime() {
    return RandomSpread(1.5f, 0.5f);
}

void SpawnFoamRings(const EffectNode& parent, const XVec3& position, std::optional<float> time) {
    // Each row gives startSize and growth. The rings leave fadeTime at 0 and wellsUp at false.
    constexpr Foam kSmallestRings[] = {{150.0f, 700.0f}, {100.0f, 500.0f}, {50.0f, 300.0f}};

    for (const Foam& least : kSmallestRings) {
        const float holdTime = time ? *time : RandomFoamRingTime();
        SpawnFoam(parent, position,
                  {RandomSpread(least.startSize, 50.0f), RandomSpread(least.growth, 200.0f), holdTime});
    }
}

void ThrowWater(const EffectNode& parent, const WaterDrops& drops) {
    constexpr int32_t kFirstWaterTexture = 3;

    for (int drop = 0; drop < drops.count; ++drop) {
        // One draw serves the drop's place, its direction and m_vAux2, so a drop that starts off
        // to one side also flies to that side.
        const XVec3 scatter = RandomCentredVector();
        const XVec3 direction = (parent.m_vDir + scatter * 0.7f).Normalized();
        const XVec3 velocity = WithRandomLength(direction, drops.speed, drops.speed);
        // The lowest bit of the draw picks texture 3 or 4.
        const int32_t texture = kFirstWaterTexture + (Rand() & 1);
        SpawnChild(parent, EffectId::DustQuad,
                   {.m_vOrigin = parent.m_vOrigin + scatter * drops.scatter,
                    .m_vDir = velocity,
                    .m_vAux = {RandomSpread(drops.size, drops.sizeSpread),
                               RandomSpread(drops.growth, drops.growthSpread) * drops.growthScale, drops.lifetime},
                    .m_nVariant = texture,
                    .m_vAux2 = scatter});
    }
}
