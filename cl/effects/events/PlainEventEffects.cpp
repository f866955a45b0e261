/*
 * Starts one effect for a server event by looking its code up in a table. The first row with that
 * code gives the effect's type and its fixed parameters, and MakeParams lays over these the event
 * fields that the row's flags name. GetEffectCode then settles which event code goes along to
 * SpawnEffect. ServerEventEffects::Handle comes here only after its own handlers have not matched,
 * so a row for a code that has a handler there would never be used.
 */
#include "cl/effects/events/PlainEventEffects.h"

#include "cl/effects/IEffectWorld.h"
#include "cl/effects/XCLFXManager.h"
#include "engine/ServerEventRecord.h"

namespace {

/// What an effect takes from its event, besides the origin.
enum class Take : uint32_t {
    // Start and Direction both write `m_vDir`, so a row names one of them at most.
    Start = 1 << 0,      ///< The second vector, as `m_vDir`.
    Direction = 1 << 1,  ///< The same, normalised.
    // Goes to `m_vAux2` and leaves `m_vDir` as the row fixes it.
    StartAsAux2 = 1 << 2,
    // Replaces the whole of `m_vAux`, so a fixed value for it in the same row would be lost.
    NormalAsAux = 1 << 3,
    Owner = 1 << 4,  ///< The event's entity.
    // The owner is looked up from the event's `other` number instead of its entity.
    OtherAsOwner = 1 << 5,
    EntityAsModel = 1 << 6,  ///< The entity field is a model's handle, for the variant.
    // Shares `m_nVariant` with EntityAsModel and is applied after it. Rows that take a model
    // therefore read the parameter as a float.
    ParamAsVariant = 1 << 7,
    ParamAsFloat = 1 << 8,
    ParamAsGrey = 1 << 9,  ///< Grey when the parameter is set, else no colour.
    Unique = 1 << 10,      ///< An effect that already runs on the owner starts again.
};
KAVLO_FLAGS(Take);
using enum Take;

struct PlainSpawn {
    EventCode event;
    EffectId type;
    // With no flags, the effect gets the event's origin and the fixed values, and nothing else of
    // the event.
    Flags<Take> takes = {};
    // The values to begin with. A field that a flag takes from the event overwrites the one given
    // here.
    FxSpawnParams fixed = {};
};

// One row for each code, because the search stops at the first match. Two codes may share a type:
// ColorFlashReversed starts ColorFlash with variant 1.
constexpr PlainSpawn kPlainSpawns[] = {
    {EventCode::FireBurst,
     EffectId::FireBurst,
     {},
     {.m_vAux = {7000, 0, 1}, .m_nVariant = 2, .m_nParam = ColorParam(0xffc0c0c0)}},
    {EventCode::FuelBurst, EffectId::FuelBurst, {}, {.m_vAux = {5000, 0, 0}}},
    {EventCode::SharkExplosion, EffectId::SharkExplosion},
    {EventCode::FuelExplosion, EffectId::FuelExplosion, ParamAsVariant, {.m_vAux = {3000, 0, 20}}},
    {EventCode::SmokeCloudBlast, EffectId::SmokeCloudBlast, {}, {.m_vDir = kWorldUp, .m_vAux = {6000, 0, 10}}},
    {EventCode::GroundExplosion, EffectId::GroundExplosion, Direction},
    {EventCode::OpenGroundExplosion, EffectId::OpenGroundExplosion, Direction},
    {EventCode::HeavySandImpact, EffectId::HeavySandImpact, Direction},
    {EventCode::HeavyConcreteImpact, EffectId::HeavyConcreteImpact, Direction},
    {EventCode::ConcreteExplosion, EffectId::ConcreteExplosion},
    {EventCode::MetalExplosion, EffectId::MetalExplosion, Start},
    {EventCode::BuildingExplosion, EffectId::BuildingExplosion, Start},
    {EventCode::LargeExplosion, EffectId::LargeExplosion, Start | ParamAsVariant},
    {EventCode::ShockBlast, EffectId::ShockBlast, {}, {.m_vDir = {20000, 5, 0}}},
    {EventCode::RockBlast, EffectId::RockBlast, Direction | ParamAsVariant},
    {EventCode::BuildingBlast, EffectId::BuildingBlast, Direction | ParamAsVariant},
    {EventCode::ExtinguisherExplosion, EffectId::ExtinguisherExplosion},
    {EventCode::ThermalBlast, EffectId::ThermalBlast, {}, {.m_vAux = {1, 0, 0}}},
    {EventCode::MetalBlast, EffectId::MetalBlast, Start},
    {EventCode::TankRocketEarthExplosion, EffectId::TankRocketEarthExplosion, Start},
    {EventCode::TankRocketConcreteExplosion, EffectId::TankRocketConcreteExplosion, Start},
    {EventCode::SparkShower, EffectId::SparkShower},
    {EventCode::ColorFlash, EffectId::ColorFlash, ParamAsGrey},
    {EventCode::ColorFlashReversed, EffectId::ColorFlash, ParamAsGrey, {.m_nVariant = 1}},
    {EventCode::GroundModel, EffectId::GroundModel, OtherAsOwner | ParamAsVariant},
    {EventCode::SmokePuff, EffectId::SmokePuff},
    {EventCode::SandOrWaterHit, EffectId::SandOrWaterHit, ParamAsVariant, {.m_vDir = kWorldUp}},
    {EventCode::SmokeColumn, EffectId::SmokeColumn, ParamAsVariant},
    {EventCode::SmokeRing, EffectId::SmokeRing, Direction},
    {EventCode::HeavySmoke, EffectId::HeavySmoke, Direction | ParamAsVariant},
    {EventCode::CameraShake, EffectId::CameraShake, Start | ParamAsVariant},
    {EventCode::SteamJet, EffectId::SteamJet, Start | Owner | Unique},
    {EventCode::SparkBurst, EffectId::SparkBurst, Direction | ParamAsVariant},
    {EventCode::DebrisBurst, EffectId::DebrisBurst, Start},
    {EventCode::ThrownDebris, EffectId::ThrownDebris, Start | EntityAsModel | ParamAsFloat},
    {EventCode::BallisticEmitter, EffectId::BallisticEmitter, Start | EntityAsModel | ParamAsFloat},
    {EventCode::TorpedoHit, EffectId::TorpedoHit, Start},
    {EventCode::ShipExplosion, EffectId::ShipExplosion, Start | Owner | ParamAsVariant},
    {EventCode::FoamSource, EffectId::FoamSource, Start},
    {EventCode::BubbleBurst, EffectId::BubbleBurst, Start},
    {EventCode::FinalBlast, EffectId::FinalBlastSequence, Direction},
    {EventCode::FadingLight, EffectId::FadingLight, Start | NormalAsAux},
    {EventCode::JeepExplosion, EffectId::JeepExplosion, Direction},
    {EventCode::LightningBolt, EffectId::LightningBolt, ParamAsVariant | StartAsAux2},
    {EventCode::PowerUpOverlay, EffectId::PowerUpScreenOverlay},
    {EventCode::DamagePowerUpView, EffectId::DamagePowerUpView},
    {EventCode::RainWave, EffectId::RainWave, Start | Owner, {.m_nVariant = 1}},
};

constexpr uint32_t kFlashGrey = 0x80808080;

// Copies the fixed values first and the event's fields after them. A FuelExplosion with parameter
// 4 keeps its fixed `m_vAux` of (3000, 0, 20) and gets variant 4, with the event's origin.
FxSpawnParams MakeParams(const PlainSpawn& row, const ServerEventRecord& event) {
    FxSpawnParams params = row.fixed;
    params.m_vOrigin = event.origin;
    if (row.takes.Has(Start)) params.m_vDir = event.start;
    if (row.takes.Has(Direction)) params.m_vDir = event.start.Normalized();
    if (row.takes.Has(StartAsAux2)) params.m_vAux2 = event.start;
    if (row.takes.Has(NormalAsAux)) params.m_vAux = event.normal;
    // The lookup can give null, and the effect is then started without an owner.
    if (row.takes.Has(Owner)) params.m_pOwner = g_pEffectWorld->FindEntity(event.entity);
    if (row.takes.Has(OtherAsOwner)) params.m_pOwner = g_pEffectWorld->FindEntity(event.other);
    if (row.takes.Has(EntityAsModel)) params.m_nVariant = event.entity;
    if (row.takes.Has(ParamAsVariant)) params.m_nVariant = event.param;
    if (row.takes.Has(ParamAsFloat)) params.m_fParam = static_cast<float>(event.param);
    if (row.takes.Has(ParamAsGrey) && event.param) params.m_nParam = ColorParam(kFlashGrey);
    return params;
}

/// Two events are known to their effects by the code of the event before them.
EventCode GetEffectCode(EventCode event) {
    // Only the code changes; the type still comes from the row. BuildingBlast starts the type
    // BuildingBlast under the code RockBlast.
    if (event == EventCode::SharkExplosion) return EventCode::FuelBurst;
    if (event == EventCode::BuildingBlast) return EventCode::RockBlast;
    return event;
}

}  // namespace

bool SpawnPlainEventEffect(XCLFXManager& effects, const ServerEventRecord& event) {
    for (const PlainSpawn& row : kPlainSpawns) {
        if (row.event != event.code) continue;
        effects.SpawnEffect(row.type, GetEffectCode(event.code), MakeParams(row, event), row.takes.Has(Unique));
        return true;
    }
    // Handle returns this to its caller as the sign that the event is not one of the effects' own.
    return false;
}
