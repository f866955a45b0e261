/*
 * Gives effects the viewer, the player's entity and traces against the level, and lets them shake
 * the camera. The getters ask the effect world anew on each call and keep nothing. AddEarthquake
 * adds to a shake that the world holds, so several blasts in a frame add up.
 */
#include "cl/effects/kit/World.h"

#include "cl/core/Variables.h"
#include "cl/effects/EffectRandom.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineScene.h"
#include "engine/PlayerState.h"
#include "engine/XViewer.h"

const XVec3& EyeOrigin() {
    return g_pEffectWorld->GetViewer().origin;
}

const XVec3& EyeTarget() {
    return g_pEffectWorld->GetViewer().lookAt;
}

CClEnt* FindPlayerEntity() {
    return g_pEffectWorld->FindEntity(g_pEffectWorld->GetPlayerState().playerEntity);
}

TraceResult TraceLine(const XVec3& start, const XVec3& end, TraceMask mask) {
    return gm->pScene->TraceLine(start, end, mask);
}

bool HitDistantSurface(const TraceResult& trace) {
    // A share of the ray's length: on the 1000 unit rays of AverageTraceDirection, a hit within 50
    // units does not count.
    constexpr float kOwnSurfaceFraction = 0.05f;
    return trace.IsBlocked() && !trace.startSolid && trace.fraction > kOwnSurfaceFraction;
}

void AddEarthquake(const XVec3& position, float strength, float radius) {
    const bool isSinglePlayer = g_gamemode->intValue == 0;
    if (!cl_fx_earthquake->intValue || !isSinglePlayer) {
        // With the setting off, this also ends a shake that is still dying away.
        g_pEffectWorld->GetCameraShake(ShakeOf::Origin) = {};
        return;
    }

    const XVec3 jolt = RandomSignedVector();
    const float distance = Distance(EyeOrigin(), position);
    // At the radius the jolt is nothing anyway. Stopping there keeps a radius of 0 at the eye from dividing 0 by 0:
    // the shake would be NaN, and the camera would stay lost, since halving never brings it back.
    if (!(distance < radius)) return;

    // The jolt falls off linearly. With strength 10 and radius 1000, an eye at distance 250 gets
    // 0.75 * 10 * 0.5 = 3.75 times the random vector.
    const XVec3 offset = jolt * ((radius - distance) / radius * strength * 0.5f);
    g_pEffectWorld->GetCameraShake(ShakeOf::Origin) += offset;
    g_pEffectWorld->GetCameraShake(ShakeOf::ScriptedCamera) += offset;
}

XVec3 AverageTraceDirection(const XVec3& point) {
    constexpr int kProbes = 10;
    constexpr float kReach = 1000.0f;

    XVec3 sum;
    for (int probe = 0; probe < kProbes; ++probe) {
        const XVec3 direction = RandomSignedVector().Normalized();
        const TraceResult trace = TraceLine(point, point + direction * kReach, TraceMask::Solid);
        // Blocked directions add nothing, so the sum leans away from walls. A ray that starts
        // inside something solid counts as open.
        if (!HitDistantSurface(trace)) sum += direction;
    }
    return sum.Normalized();
}
