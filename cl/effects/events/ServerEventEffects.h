#pragma once

#include "cl/effects/EffectNode.h"
#include "cl/effects/events/BodyHitEffects.h"

/// Turns the server's events into effects. The events that are one plain spawn each are rows of a table in
/// PlainEventEffects.cpp; those with conditions, repeats or other work have a function here.
class ServerEventEffects {
public:
    explicit ServerEventEffects(XCLFXManager& effects) : m_Effects(effects), m_BodyHits(effects) {}

    /// True when the event is the effects' own, even if nothing came of it.
    bool Handle(const ServerEventRecord& event);

private:
    using Event = const ServerEventRecord&;

    /// Starts an effect with the event's code.
    void Spawn(Event event, EffectId type, const FxSpawnParams& params = {});

    // Blasts and what they throw.
    void OnSurfaceExplosion(Event event);
    void OnSmokeBurst(Event event);
    void OnBalloonBurst(Event event);
    void OnBarrelExplosion(Event event);
    void OnVehicleTrails(Event event);
    void OnDebrisShower(Event event);
    void OnBricks(Event event);
    void OnTracer(Event event);
    void OnParticleModel(Event event);
    void OnWaterSplash(Event event);
    void OnLightningStorm(Event event);
    void OnKeyedEmitter(Event event);

    // Effects on entities.
    void OnBodyHit(Event event) { m_BodyHits.OnBodyHit(event); }
    void OnBloodPool(Event event);
    void OnProjectileGlow(Event event);
    void OnDetachEffects(Event event);
    void OnReleaseRagdoll(Event event);
    void OnStopAttachedSystem(Event event);
    void OnTelekineticAttack(Event event);
    void OnBoneTrails(Event event);
    void OnPowerUpGlow(Event event);

    // The view.
    void OnDeafen(Event event);
    void OnSceneEffect(Event event);
    void OnScreenFlashKind(Event event);
    void OnCameraKick(Event event);
    void OnScreenWaterDrops(Event event);
    void OnScreenBloodDrops(Event event);
    void OnScreenBloodShower(Event event);
    void OnBlastVisionPulse(Event event);
    void OnWeaponOffsetBlend(Event event);
    void OnVideo(Event event);
    void SpawnBloodDrops(const XVec3& origin, int count, float longestDelay);

    void OnPrecacheEvent(Event event);

    XCLFXManager& m_Effects;
    BodyHitEffects m_BodyHits;
};
