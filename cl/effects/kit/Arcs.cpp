/*
 * Chooses where lightning bolts run and starts them. SpawnDischargeArcs sends out random rays
 * through FindRandomSurface and makes an ArcShape from what they hit. SpawnElectricArc then lays
 * that shape out on an arc from the manager's pool, or drops it when the pool gives none.
 */
#include "cl/effects/kit/Arcs.h"

#include "cl/effects/EffectRandom.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/kit/World.h"
#include "cl/effects/weapons/ElectricArcs.h"

namespace {

/// Where a ray in a random direction meets a surface that is not too near.
std::optional<XVec3> FindRandomSurface(const XVec3& from, float radius) {
    const XVec3 direction = RandomSignedVector().Normalized();
    const TraceResult trace = TraceLine(from, from + direction * radius, TraceMask::Particles);
    return HitDistantSurface(trace) ? std::optional(trace.endPos) : std::nullopt;
}

}  // namespace

void SpawnElectricArc(float lifetime, const ArcShape& shape) {
    ElectricArc* arc = g_pCLFX->GetArcs().CreateArc();
    if (!arc) return;

    arc->m_fLifetime = lifetime;
    arc->LayoutArc(shape);
}

void SpawnDischargeArcs(const XVec3& origin, int count, float lifetimeRange, float radius, float amplitude,
                        float width) {
    constexpr float kMinLifetime = 0.1f;
    // Counts come from the network, and more attempts than this could not show more bolts.
    constexpr int kMaxAttempts = 4096;

    for (int attempt = 0; attempt < Min(count, kMaxAttempts); ++attempt) {
        const std::optional<XVec3> surface = FindRandomSurface(origin, radius);
        // A miss uses up its attempt, so fewer than `count` bolts may appear.
        if (!surface) continue;

        const float lifetime = RandomSpread(kMinLifetime, lifetimeRange);
        ArcShape shape{.start = origin, .end = *surface, .amplitude = amplitude, .width = width};
        const XVec3 halfway = (*surface + origin) * 0.5f;
        // A second ray from the middle of the first path may find another surface. The bolt then
        // ends there and bends towards that middle; otherwise it runs straight to the first
        // surface.
        if (const std::optional<XVec3> otherSurface = FindRandomSurface(halfway, radius)) {
            shape.end = *otherSurface;
            shape.control = halfway;
        }
        SpawnElectricArc(lifetime, shape);
    }
}
