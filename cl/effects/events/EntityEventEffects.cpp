// The effects that entities start on themselves.

#include "cl/effects/events/EntityEventEffects.h"

#include <span>

#include "cl/effects/EffectRandom.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/entity/CClEnt.h"

namespace {

constexpr bool kUnique = true;
constexpr bool kAnother = false;
constexpr bool kNotLoadedAhead = false;

/// An event that starts one effect, owned by its entity.
struct OwnedSpawn {
    // In kFireSpawns this is compared with the fire code in the entity's flags, not with an event
    // that has arrived.
    EventCode event;
    EffectId type;
    bool unique = kAnother;
    int32_t variant = 0;
    bool loadedAhead = true;  ///< Of an event's row: the server can have the type loaded ahead of the event.
};

// SpawnListed stops at the first row that matches, so a second row for the same event would not
// spawn anything. Codes with a case of their own in OnEntityEvent do not get as far as this table.
// A row that ends early takes the defaults: not unique, variant 0, loaded ahead.
constexpr OwnedSpawn kEventSpawns[] = {
    {EventCode::FireLuger, EffectId::LugerSmoke, kAnother, 0, kNotLoadedAhead},
    {EventCode::FireStg44, EffectId::Stg44Smoke, kAnother, 0, kNotLoadedAhead},
    {EventCode::FireK98, EffectId::K98Smoke, kAnother, 0, kNotLoadedAhead},
    {EventCode::FireMp40, EffectId::Mp40Smoke, kAnother, 0, kNotLoadedAhead},
    {EventCode::FireFg42, EffectId::Fg42Smoke, kAnother, 0, kNotLoadedAhead},
    {EventCode::FireWalter, EffectId::WalterSmoke, kAnother, 0, kNotLoadedAhead},
    {EventCode::FireColt, EffectId::ColtSmoke, kAnother, 0, kNotLoadedAhead},
    {EventCode::FireSvt40, EffectId::Svt40Smoke, kAnother, 0, kNotLoadedAhead},
    {EventCode::FirePpsh, EffectId::PpshSmoke, kAnother, 0, kNotLoadedAhead},
    {EventCode::FireThompson, EffectId::ThompsonSmoke, kAnother, 0, kNotLoadedAhead},
    {EventCode::FireM1918, EffectId::M1918Smoke, kAnother, 0, kNotLoadedAhead},
    {EventCode::FireMg42, EffectId::Mg42Smoke, kAnother, 0, kNotLoadedAhead},
    {EventCode::FireFlak, EffectId::FlakBlast, kAnother, 0, kNotLoadedAhead},
    {EventCode::FireFlakNoSmoke, EffectId::FlakBlast, kAnother, 1, kNotLoadedAhead},
    {EventCode::FireAndSmoke, EffectId::FireAndSmoke, kUnique},
    {EventCode::WreckSmoke, EffectId::WreckSmoke, kUnique},
    {EventCode::FadingWreckSmoke, EffectId::WreckSmoke, kUnique, 2},
    {EventCode::WreckBurst, EffectId::WreckBurst},
    {EventCode::Smoulder, EffectId::Smoulder},
    {EventCode::BlownApart, EffectId::BlownApart},
    {EventCode::BurningWreck, EffectId::BurningWreck},
    {EventCode::BurningWreckVariant, EffectId::BurningWreck, kAnother, 1},
    {EventCode::ConcreteDustBurst, EffectId::ConcreteDustBurst},
    {EventCode::FollowingDust, EffectId::FollowingDust},
    {EventCode::VehicleDestroyed, EffectId::VehicleDestroyed},
    {EventCode::TorpedoWake, EffectId::TorpedoWake, kUnique},
    {EventCode::BowWave, EffectId::BowWaveEmitter, kUnique, 0, kNotLoadedAhead},
    {EventCode::BrainSpray, EffectId::BrainSpray, kUnique, 0, kNotLoadedAhead},
    {EventCode::ElectroArcs, EffectId::ElectroArcs, kUnique},
    {EventCode::BodyHealing, EffectId::BodyHealing, kUnique},
    {EventCode::BodySparks, EffectId::BodySparks, kUnique},
    {EventCode::BodyDischarge, EffectId::BodyDischarge, kUnique, 0, kNotLoadedAhead},
    {EventCode::ElectricAura, EffectId::ElectricAura, kUnique},
    {EventCode::KnifeTipSparks, EffectId::KnifeTipSparks, kUnique},
    {EventCode::BodySmoke, EffectId::BodySmokePuffs},
    {EventCode::BodyWaterDrips, EffectId::BodyWaterDrips},
    {EventCode::RainCurtain, EffectId::RainCurtain},
    {EventCode::BodyLightning, EffectId::BodyLightning},
    {EventCode::BodyWound, EffectId::BodyWoundMark},
    {EventCode::BodyWoundVariant, EffectId::BodyWoundMark, kAnother, 1, kNotLoadedAhead},
    {EventCode::DustCloud, EffectId::DustCloud},
};

/// What goes with an entity from its activation on, by the fire code in its flags.
constexpr OwnedSpawn kFireSpawns[] = {
    {EventCode::RocketFlight, EffectId::RocketFlame},
    {EventCode::TorpedoFlight, EffectId::TorpedoWake, kUnique},
    {EventCode::ProjectileTrail, EffectId::ProjectileTrail},
    {EventCode::ProjectileTrailNoGlow, EffectId::ProjectileTrail, kAnother, 1},
    {EventCode::GrenadeSmoke, EffectId::GrenadeSmoke, kUnique},
    {EventCode::ShieldSphere, EffectId::ShieldSphere, kUnique},
    {EventCode::EyeAndKnifeGlow, EffectId::EyeAndKnifeGlow, kUnique},
    {EventCode::DartTrail, EffectId::DartTrail, kUnique},
    {EventCode::GlassesGlint, EffectId::GlassesGlint, kUnique},
};

/// Two events are known to their effects by the code of the event that they are a variant of.
EventCode GetEffectCode(EventCode event) {
    // The row is still found by the event's own code, and that row supplies the variant; the code
    // is exchanged only for the spawn. So ProjectileTrailNoGlow spawns with variant 1 under the
    // code of ProjectileTrail. Other variants, such as FadingWreckSmoke, keep their own codes.
    if (event == EventCode::ProjectileTrailNoGlow) return EventCode::ProjectileTrail;
    if (event == EventCode::BodyWoundVariant) return EventCode::BodyWound;
    return event;
}

// The result tells whether the table has a row for the event, not whether an effect came of it.
// The owner is passed on as it is, null included.
bool SpawnListed(XCLFXManager& effects, std::span<const OwnedSpawn> table, EventCode event, CClEnt* owner) {
    for (const OwnedSpawn& row : table) {
        if (row.event != event) continue;
        effects.SpawnEffect(row.type, GetEffectCode(event), {.m_pOwner = owner, .m_nVariant = row.variant}, row.unique);
        return true;
    }
    return false;
}

/// Grey puffs from all over the body, drifting the way it faces.
void SpawnBodySmoke(XCLFXManager& effects, const CClEnt& entity) {
    constexpr int kPuffs = 3;
    constexpr int32_t kFadingInSmoke = 0x10002;
    constexpr uint32_t kSmokeColor = 0x50505050;

    // Only the box's dimensions are used: the puffs are scattered about m_vOrigin, wherever the
    // box has its centre. The diagonal scales both the drift and the first value of m_vAux, so a
    // larger entity gives proportionally larger figures. No owner is set for the puffs.
    const XVec3 extent = entity.GetWorldBounds().Size();
    const float size = extent.Length();
    for (int puff = 0; puff < kPuffs; ++puff) {
        const FxSpawnParams params{
            .m_vOrigin = entity.m_vOrigin + Scale(RandomCentredVector(), extent),
            .m_vDir = WithRandomLength((RandomCentredVector() + entity.m_vAngles.ToForward()) * (size / 2), 1.0f, 1.0f),
            .m_vAux = {0.75f * size * RandomSpread(1.0f, 1.0f), RandomSpread(500.0f, 500.0f), RandomSpread(2.0f, 1.0f)},
            .m_nVariant = kFadingInSmoke,
            .m_nParam = ColorParam(kSmokeColor),
        };
        effects.SpawnEffect(EffectId::FlamePuff, EventCode::SmokePuffs, params);
    }
}

}  // namespace

// Answers whether the code was dealt with, not whether anything was shown: a back blast of the
// local player, or smoke puffs without an entity, show nothing and still give true. False means
// that a table has no row for the code or, for an active entity's None, that the entity is null.
// The entity may be null in every case, so a case that reads it has to test it first.
bool XCLFXManager::OnEntityEvent(CClEnt* entity, EventCode code, int32_t param, EntityLife life) {
    const bool isLocalPlayer = entity && entity->IsLocalPlayer();
    switch (code) {
        case EventCode::LauncherBackBlast:
            if (!isLocalPlayer) SpawnEffect(EffectId::LauncherBackBlast, code, {.m_pOwner = entity});
            return true;
        case EventCode::FlamethrowerFire:
            if (entity) entity->SpawnRateLimitedEffect();
            return true;
        case EventCode::Burning:
            // The player's own flames are a different effect and are not asked for as unique,
            // unlike those on any other entity.
            if (isLocalPlayer) {
                SpawnEffect(EffectId::SelfFlaming, code, {.m_pOwner = entity});
            } else {
                SpawnEffect(EffectId::BurningEntity, code, {.m_pOwner = entity}, kUnique);
            }
            return true;
        case EventCode::FireMountedGun:
            SpawnEffect(EffectId::MountedGunBlast, code, {.m_pOwner = entity, .m_nVariant = param});
            return true;
        case EventCode::SmokePuffs:
            if (entity) SpawnBodySmoke(*this, *entity);
            return true;
        case EventCode::DetachEffects:
            // Detaches as for a removed entity, whatever `life` the caller gave.
            DetachEntity(entity, EntityLife::Removed);
            return true;
        case EventCode::None:
            // With no event code, `life` decides. An active entity starts the effect of its fire
            // code; any other state detaches the entity's effects instead, with that state passed
            // along.
            if (life == EntityLife::Active) {
                // The entity is tested before its flags are read, and the order of the two
                // operands ensures that.
                return entity && SpawnListed(*this, kFireSpawns, entity->current.GetFireCode(), entity);
            }
            DetachEntity(entity, life);
            return true;
        default:
            // `param` is dropped here, because the variant comes from the table's row; of all the
            // cases, only the mounted gun passes it on.
            return SpawnListed(*this, kEventSpawns, code, entity);
    }
}

// Looks through kEventSpawns alone, so it does nothing for codes that have their own case in
// OnEntityEvent or that stand only in kFireSpawns. Rows marked kNotLoadedAhead are passed over as
// well.
void PrecacheEntityEventEffect(XCLFXManager& effects, EventCode event) {
    for (const OwnedSpawn& row : kEventSpawns) {
        if (row.event == event && row.loadedAhead) effects.Precache(row.type);
    }
}

void XCLFXManager::SpawnOwnedEffect(OwnedEffect type, CClEnt* owner) {
    // The cast below carries the number over unchanged, so both enums must give the same value to
    // the same effect. These checks stop the build if they drift apart; a further OwnedEffect
    // would need a check of its own.
    static_assert(static_cast<EffectId>(OwnedEffect::TagEditor) == EffectId::WeaponTagEditor);
    static_assert(static_cast<EffectId>(OwnedEffect::Flame) == EffectId::FlamethrowerFlame);
    SpawnEffect(static_cast<EffectId>(type), EventCode::None, {.m_pOwner = owner});
}
