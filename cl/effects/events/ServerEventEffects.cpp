// Which function an event leads to, and the events that concern entities and the view. The blasts are in
// BlastEvents.cpp.

#include "cl/effects/events/ServerEventEffects.h"

#include <cstring>

#include "cl/core/Variables.h"
#include "cl/effects/EffectRandom.h"
#include "cl/effects/IEffectWorld.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/events/PlainEventEffects.h"
#include "cl/effects/pools/SidePools.h"
#include "cl/entity/CClEnt.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineRenderer.h"
#include "engine/IEngineScene.h"
#include "engine/PlayerState.h"
#include "engine/ServerEventRecord.h"

namespace {

// Null when there is no such entity. Callers either test for that or pass the result on as an
// effect's owner.
CClEnt* FindEntity(int32_t number) {
    return g_pEffectWorld->FindEntity(number);
}

// An entity that is not found counts as somebody else, so the event is then ignored.
bool IsAboutLocalPlayer(const ServerEventRecord& event) {
    const CClEnt* entity = FindEntity(event.entity);
    return entity && entity->IsLocalPlayer();
}

/// A name that would not fit with its suffix stays without one.
XString MakeVideoFileName(const XString& base, std::string_view suffix) {
    // The text may fill its buffer without a terminator, so the length is measured no further than
    // kMaxLength.
    XString name(std::string_view(base.text, strnlen(base.text, XString::kMaxLength)));
    // The sum has to stay below the maximum, not reach it: with the five characters of "v.ogg",
    // the base may have at most kMaxLength - 6.
    if (name.Length() + static_cast<int>(suffix.size()) < XString::kMaxLength) name.Append(suffix);
    return name;
}

}  // namespace

bool XCLFXManager::OnServerEvent(const ServerEventRecord& event) {
    return m_pServerEvents->Handle(event);
}

bool ServerEventEffects::Handle(const ServerEventRecord& event) {
    using Self = ServerEventEffects;
    // Several codes may share a function, which then reads `event.code` to tell them apart, as
    // OnDetachEffects and OnPowerUpGlow do. A second row for the same code would never run, since
    // the first match ends the search.
    static constexpr struct {
        EventCode code;
        void (Self::*handle)(Event);
    } kHandlers[] = {
        {EventCode::RocketExplosion, &Self::OnSurfaceExplosion},
        {EventCode::GrenadeExplosion, &Self::OnSurfaceExplosion},
        {EventCode::StunBoom, &Self::OnSurfaceExplosion},
        {EventCode::SmokeBurst, &Self::OnSmokeBurst},
        {EventCode::BalloonBurst, &Self::OnBalloonBurst},
        {EventCode::BarrelExplosion, &Self::OnBarrelExplosion},
        {EventCode::VehicleTrails, &Self::OnVehicleTrails},
        {EventCode::DebrisShower, &Self::OnDebrisShower},
        {EventCode::Bricks, &Self::OnBricks},
        {EventCode::Tracer, &Self::OnTracer},
        {EventCode::BodyHit, &Self::OnBodyHit},
        {EventCode::BloodPool, &Self::OnBloodPool},
        {EventCode::KeyedEmitter, &Self::OnKeyedEmitter},
        {EventCode::Deafen, &Self::OnDeafen},
        {EventCode::SceneEffect, &Self::OnSceneEffect},
        {EventCode::ProjectileGlow, &Self::OnProjectileGlow},
        {EventCode::DetachEffectsOfCode, &Self::OnDetachEffects},
        {EventCode::DetachOtherEffects, &Self::OnDetachEffects},
        {EventCode::PrecacheEvent, &Self::OnPrecacheEvent},
        {EventCode::ScreenFlashKind, &Self::OnScreenFlashKind},
        {EventCode::ReleaseRagdoll, &Self::OnReleaseRagdoll},
        {EventCode::StopAttachedSystem, &Self::OnStopAttachedSystem},
        {EventCode::CameraKick, &Self::OnCameraKick},
        {EventCode::ScreenWaterDrops, &Self::OnScreenWaterDrops},
        {EventCode::ScreenBloodDrops, &Self::OnScreenBloodDrops},
        {EventCode::BlastVisionPulse, &Self::OnBlastVisionPulse},
        {EventCode::ParticleModel, &Self::OnParticleModel},
        {EventCode::WaterSplash, &Self::OnWaterSplash},
        {EventCode::LightningStorm, &Self::OnLightningStorm},
        {EventCode::TelekineticAttack, &Self::OnTelekineticAttack},
        {EventCode::ScreenBloodShower, &Self::OnScreenBloodShower},
        {EventCode::WeaponOffsetBlend, &Self::OnWeaponOffsetBlend},
        {EventCode::BoneTrails, &Self::OnBoneTrails},
        {EventCode::Video, &Self::OnVideo},
        {EventCode::OverheadLight, &Self::OnPowerUpGlow},
        {EventCode::PowerUpAura, &Self::OnPowerUpGlow},
    };

    for (const auto& [code, handle] : kHandlers) {
        if (code != event.code) continue;
        (this->*handle)(event);
        return true;
    }
    return SpawnPlainEventEffect(m_Effects, event);
}

// Handlers whose effect must carry another code, such as OnCameraKick and SpawnBloodDrops, call
// SpawnEffect themselves.
void ServerEventEffects::Spawn(Event event, EffectId type, const FxSpawnParams& params) {
    m_Effects.SpawnEffect(type, event.code, params);
}

// The entity field holds the code of the event to prepare for, not the number of an entity.
void ServerEventEffects::OnPrecacheEvent(Event event) {
    m_Effects.PrecacheForEvent(static_cast<EventCode>(event.entity));
}

void ServerEventEffects::OnKeyedEmitter(Event event) {
    m_Effects.GetSidePools().keyedEmitters.TouchKeyedEmitter(event.entity, event.origin, event.start.x);
}

// With a parameter, the pool takes the size of the surface that it lands on.
void ServerEventEffects::OnBloodPool(Event event) {
    constexpr XVec3 kDrop{0.0f, -3000.0f, 0.0f};
    constexpr float kUsualRadius = 800.0f;
    constexpr float kMinRadius = 300.0f;
    constexpr float kMaxRadius = 1000.0f;
    constexpr float kLift = 10.0f;
    // The entity has to exist for a pool to appear, but is not used beyond this test.
    if (!cl_blood->intValue || !FindEntity(event.entity)) return;

    TraceResult floor{.distance = kMaxRadius};
    gm->pScene->TraceBox(&floor, event.origin, event.origin + kDrop, {},
                         event.param ? TraceMask::Ground : TraceMask::Floor);
    // With a parameter, the radius is the distance of the trace, up to 1000: 450 gives 450 and
    // 2000 gives 1000, while 200 is under the minimum of 300 and leaves no mark. Without one it is
    // 800, so only a trace that hits nothing prevents the mark.
    const float radius = event.param ? Min(floor.distance, kMaxRadius) : kUsualRadius;
    if (!floor.IsBlocked() || radius < kMinRadius) return;
    // Lifted along the surface's normal, so that the mark does not lie in the same plane as the
    // surface.
    m_Effects.GetSidePools().bloodMarks.AddBloodMark(floor.endPos + floor.normal * kLift, floor.normal, radius);
}

// The x of the origin given to the effect is its lifetime and no coordinate; y and z pass through
// as the event has them. A parameter makes the glow last without limit, otherwise the setting
// decides.
void ServerEventEffects::OnProjectileGlow(Event event) {
    const float lifetime = event.param ? kUnlimitedLifetime : cl_fx_bulletflaretime->floatValue;
    Spawn(event, EffectId::ProjectileGlow,
          {.m_vOrigin = {lifetime, event.origin.y, event.origin.z}, .m_pOwner = FindEntity(event.entity)});
}

// Either the effects that one event started lose their owner, or all but those and the wounds.
void ServerEventEffects::OnDetachEffects(Event event) {
    // Here the `other` field is an event code. It is compared with the code that each effect
    // carries, not with its type.
    const auto named = static_cast<EventCode>(event.other);
    const bool namedOnly = event.code == EventCode::DetachEffectsOfCode;
    // Only the owner is cleared. No node is added or removed, so the walk over the list stays
    // valid.
    for (EffectNode& node : m_Effects.GetEffects()) {
        if (!node.m_pOwner || node.m_pOwner->GetNumber() != event.entity) continue;
        const bool isNamed = node.m_nEventCode == named;
        // The test for wounds belongs to the second branch alone: DetachEffectsOfCode does detach
        // wounds when it names BodyWound, while DetachOtherEffects leaves them on the entity
        // whatever it names.
        if (namedOnly ? isNamed : !isNamed && node.m_nEventCode != EventCode::BodyWound) node.m_pOwner = nullptr;
    }
}

void ServerEventEffects::OnReleaseRagdoll(Event event) {
    if (CClEnt* entity = FindEntity(event.entity)) entity->ResetRagdoll();
}

void ServerEventEffects::OnStopAttachedSystem(Event event) {
    const CClEnt* entity = FindEntity(event.entity);
    // Each step of the way from entity to instance to attached system may come up empty, and the
    // event then does nothing.
    ISceneInstance* instance = entity ? gm->pScene->GetInstance(entity->current.instance) : nullptr;
    ISceneInstance* system = instance ? instance->GetAttachedSystem() : nullptr;
    if (system) system->StopEmitting();
}

// The event's own origin is not used: the effect starts at the centre of the victim's bounds, and
// the entity field gives the owner. Without a victim there is no place to start it.
void ServerEventEffects::OnTelekineticAttack(Event event) {
    const CClEnt* victim = FindEntity(event.other);
    if (!victim) return;
    Spawn(event, EffectId::TelekineticAttack,
          {.m_vOrigin = victim->GetWorldBounds().Centre(), .m_pOwner = FindEntity(event.entity)});
}

void ServerEventEffects::OnBoneTrails(Event event) {
    if (event.other != kNoEntity) Spawn(event, EffectId::BoneTrails, {.m_pOwner = FindEntity(event.other)});
}

// The origin carries three numbers, of which the second is a duration: ages run at twice the clock's pace.
void ServerEventEffects::OnPowerUpGlow(Event event) {
    const EffectId type = event.code == EventCode::OverheadLight ? EffectId::OverheadLight : EffectId::PowerUpAura;
    // An origin of (5, 100, 7) reaches the effect as (5, 200, 7), so a duration of 100 runs out on
    // time although ages advance twice as fast.
    Spawn(event, type, {.m_vOrigin = Scale(event.origin, {1.0f, 2.0f, 1.0f}), .m_pOwner = FindEntity(event.entity)});
}

void ServerEventEffects::OnDeafen(Event event) {
    constexpr int32_t kDeafening = 1;  // The other kinds only blur, and go by the player's setting.
    const bool isWanted = event.param == kDeafening || cl_fx_onscreenblood->intValue;
    if (!isWanted || !IsAboutLocalPlayer(event)) return;
    Spawn(event, EffectId::DeafeningBlur, {.m_vOrigin = event.origin, .m_nVariant = event.param});
}

void ServerEventEffects::OnSceneEffect(Event event) {
    // The second vector is no direction here: it packs two radii and the mode.
    const auto [radiusA, radiusB, mode] = event.start;
    // Written as a negation so that a mode that is not a number also switches the effect off.
    if (!(mode > 0.0f)) {
        gm->pScene->SetEffectMode(SceneEffectMode::Off);
        return;
    }

    const bool isPlayerOutside =
        DistanceSquared(event.origin, g_pEffectWorld->GetPlayerState().origin) > Square(radiusA);
    // A mode of 2 always gives the sphere. A mode of 1 gives the shield only to a player within
    // `radiusA`: with a radius of 500, a player 300 units away gets the shield and one 600 away
    // the sphere. The choice is made once, when the event arrives.
    const bool isSphere = mode > 1.5f || isPlayerOutside;
    gm->pScene->SetEffectSphere(isSphere ? SceneEffectMode::Sphere : SceneEffectMode::Shield, event.origin, radiusA,
                                radiusB);
    if (isSphere) Spawn(event, EffectId::SphereArcs);
}

// Starts no effect; it only stores the kind, which comes in the entity field, in the manager.
void ServerEventEffects::OnScreenFlashKind(Event event) {
    m_Effects.m_nFlashKind = static_cast<FlashKind>(event.entity);
}

void ServerEventEffects::OnCameraKick(Event event) {
    if (!FindEntity(event.entity)) return;
    // Carries the code CameraShake instead of the event's own, as the shakes of the plain table
    // do. The entity is only required to exist and does not become the owner.
    m_Effects.SpawnEffect(EffectId::CameraShake, EventCode::CameraShake,
                          {.m_vOrigin = event.origin, .m_vDir = event.start, .m_nVariant = kVariantFlag});
}

void ServerEventEffects::OnScreenWaterDrops(Event event) {
    for (int drop = 0; drop < 70; ++drop) Spawn(event, EffectId::ScreenDrop, {.m_vOrigin = event.origin});
}

void ServerEventEffects::OnScreenBloodDrops(Event event) {
    if (cl_blood->intValue) SpawnBloodDrops(event.origin, 20, 0.2f);
}

// Takes nothing from the event. The drops start from a zero origin, with delays scaled to 4 where
// OnScreenBloodDrops uses 0.2.
void ServerEventEffects::OnScreenBloodShower(Event) {
    SpawnBloodDrops({}, 120, 4.0f);
}

void ServerEventEffects::SpawnBloodDrops(const XVec3& origin, int count, float longestDelay) {
    constexpr int32_t kBlood = 1;
    for (int drop = 0; drop < count; ++drop) {
        m_Effects.SpawnEffect(EffectId::ScreenDrop, EventCode::None,
                              {.m_vOrigin = origin, .m_nVariant = kBlood, .m_fParam = longestDelay * RandomFloat()});
    }
}

void ServerEventEffects::OnBlastVisionPulse(Event event) {
    if (IsAboutLocalPlayer(event)) Spawn(event, EffectId::BlastVisionPulse, {.m_vOrigin = event.origin});
}

void ServerEventEffects::OnWeaponOffsetBlend(Event event) {
    Spawn(event, EffectId::WeaponOffsetBlend, {.m_vOrigin = event.origin, .m_fParam = event.start.x});
}

void ServerEventEffects::OnVideo(Event event) {
    gm->pRenderer->VideoOp34();
    // Both names come from the one text of the event: "intro" gives "introv.ogg" and "intros.ogg".
    // The effect started below gets no parameters, so the names reach the renderer through this
    // call alone.
    gm->pRenderer->VideoOp33(MakeVideoFileName(event.text, "v.ogg"), MakeVideoFileName(event.text, "s.ogg"));
    Spawn(event, EffectId::InGameVideo);
}
