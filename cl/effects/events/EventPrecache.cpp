// What the server can have loaded ahead of an event.

#include "cl/effects/XCLFXManager.h"
#include "cl/effects/events/EntityEventEffects.h"

namespace {

// One type that one event needs. An event that starts two types takes two rows, as Bricks does.
// Nothing links a row to the code that starts the effect, so when a plain event gets another type
// in PlainEventEffects.cpp, its row here has to follow.
struct EventNeed {
    EventCode event;
    // Not always the type of the same name: BalloonBurst needs ContainerBurst, and SmokePuffs and
    // SmokeBurst both need FlamePuff.
    EffectId type;
};

/// The server's events, and the entities' events that OnEntityEvent answers without its table; the others of an entity
/// load through PrecacheEntityEventEffect. Events that are not listed show only types that the manager loads when it
/// is made, or load nothing.
constexpr EventNeed kEventNeeds[] = {
    {EventCode::Burning, EffectId::BurningEntity},
    {EventCode::FireMountedGun, EffectId::MountedGunBlast},
    {EventCode::SmokePuffs, EffectId::FlamePuff},
    {EventCode::StunBoom, EffectId::StunBoom},
    {EventCode::FireBurst, EffectId::FireBurst},
    {EventCode::SmokeBurst, EffectId::FlamePuff},
    {EventCode::FuelBurst, EffectId::FuelBurst},
    {EventCode::SharkExplosion, EffectId::SharkExplosion},
    {EventCode::FuelExplosion, EffectId::FuelExplosion},
    {EventCode::SmokeCloudBlast, EffectId::SmokeCloudBlast},
    {EventCode::GroundExplosion, EffectId::GroundExplosion},
    {EventCode::OpenGroundExplosion, EffectId::OpenGroundExplosion},
    {EventCode::HeavySandImpact, EffectId::HeavySandImpact},
    {EventCode::HeavyConcreteImpact, EffectId::HeavyConcreteImpact},
    {EventCode::ConcreteExplosion, EffectId::ConcreteExplosion},
    {EventCode::MetalExplosion, EffectId::MetalExplosion},
    {EventCode::BuildingExplosion, EffectId::BuildingExplosion},
    {EventCode::LargeExplosion, EffectId::LargeExplosion},
    {EventCode::ShockBlast, EffectId::ShockBlast},
    {EventCode::RockBlast, EffectId::RockBlast},
    {EventCode::BuildingBlast, EffectId::BuildingBlast},
    {EventCode::BalloonBurst, EffectId::ContainerBurst},
    {EventCode::ExtinguisherExplosion, EffectId::ExtinguisherExplosion},
    {EventCode::VehicleTrails, EffectId::VehicleTrail},
    {EventCode::MetalBlast, EffectId::MetalBlast},
    {EventCode::TankRocketEarthExplosion, EffectId::TankRocketEarthExplosion},
    {EventCode::TankRocketConcreteExplosion, EffectId::TankRocketConcreteExplosion},
    {EventCode::DebrisShower, EffectId::Debris},
    {EventCode::Bricks, EffectId::Brick},
    {EventCode::Bricks, EffectId::Debris},
    {EventCode::SparkShower, EffectId::SparkShower},
    {EventCode::SmokePuff, EffectId::SmokePuff},
    {EventCode::SandOrWaterHit, EffectId::SandOrWaterHit},
    {EventCode::SmokeColumn, EffectId::SmokeColumn},
    {EventCode::SmokeRing, EffectId::SmokeRing},
    {EventCode::HeavySmoke, EffectId::HeavySmoke},
    {EventCode::SteamJet, EffectId::SteamJet},
    {EventCode::DebrisBurst, EffectId::DebrisBurst},
    {EventCode::TorpedoHit, EffectId::TorpedoHit},
    {EventCode::ShipExplosion, EffectId::ShipExplosion},
    {EventCode::BubbleBurst, EffectId::BubbleBurst},
    {EventCode::FinalBlast, EffectId::FinalBlastSequence},
    {EventCode::JeepExplosion, EffectId::JeepExplosion},
    {EventCode::LightningStorm, EffectId::LightningStorm},
    {EventCode::TelekineticAttack, EffectId::TelekineticAttack},
    {EventCode::LightningBolt, EffectId::LightningBolt},
    {EventCode::RainWave, EffectId::RainWave},
};

}  // namespace

// ServerEventEffects::OnPrecacheEvent casts the code straight from a number in the event, so it
// may be none of the enumerators. Such a code equals no row and loads nothing from this table.
void XCLFXManager::PrecacheForEvent(EventCode code) {
    // Called for every code, since it sorts out for itself which ones it has a type for. The
    // search below runs in either case.
    PrecacheEntityEventEffect(*this, code);
    for (const EventNeed& need : kEventNeeds) {
        // The loop goes on after a match. For Bricks it loads Brick and then Debris; a stop at the
        // first hit would leave out the debris.
        if (need.event == code) Precache(need.type);
    }
}
