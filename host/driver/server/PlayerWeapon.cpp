// The player's weapon: shots, the second attack, reloads that take their time, the sights, and the choice of weapon.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "base/Math.h"
#include "engine/CClEntManagerBase.h"
#include "host/driver/server/Guns.h"
#include "host/driver/server/Player.h"
#include "host/services/Services.h"
#include "host/services/game/GameSide.h"
#include "host/services/scene/WeaponShapes.h"

namespace host {
namespace {

constexpr float kShotRange = 200000.0f;
constexpr int32_t kWeaponSoundSlot = 1;
/// The kind of tracer that every shot shows.
constexpr int32_t kSteadyTracer = 2;
/// A rocket bursts this far short of what it hits, so that the blast looks for the surface ahead of it.
constexpr float kBurstStandOff = 100.0f;
/// A rocket leaves this far ahead of the eye, where the launcher's mouth is, and flies this fast, in units a second.
constexpr float kRocketStart = 900.0f;
constexpr float kRocketSpeed = 30000.0f;
constexpr const char* kRocketModel = "models/props/rocket.mif";

/// The second attack: a stroke with the butt, or the blade's stab, which is also its first.
constexpr float kStrikeTime = 0.6f;  // seconds
constexpr float kStrikeReach = 1400.0f;
/// Seconds from taking a weapon to its first shot.
constexpr float kRaiseTime = 0.35f;
/// How fast the sights narrow the view and widen it again, in degrees a second.
constexpr float kZoomSpeed = 400.0f;

// How the weapon is held while it is reloaded: lowered, tipped up and turned on its side, in millimetres and degrees.
// The weapon turns about its grip, and the hands go with it.
constexpr float kReloadDrop = 45.0f;
constexpr float kReloadTip = 6.0f;
constexpr float kReloadTurn = 15.0f;
/// The share of a reload that it takes to lower the weapon, and again to raise it.
constexpr float kReloadLowering = 0.2f;
constexpr float kStrikeThrust = 260.0f;

const char* kShotSound = "waves/weapons/shot";
const char* kEmptySound = "waves/weapons/empty";
const char* kReloadSound = "waves/weapons/reload";
const char* kStrikeSound = "waves/weapons/swing";

/// Where a weapon's sights are in its model; none for one without.
std::optional<XVec3> FindSights(Instance* weapon) {
    const int32_t tag = weapon ? weapon->FindTag(kSightTag) : kNoTag;
    if (tag == kNoTag) return std::nullopt;
    XMatrix sights;
    weapon->GetTagMatrix(tag, sights, TagSpace::Model);
    return sights.GetTranslation();
}

}  // namespace

void Player::UseWeapon(InputButtons buttons, InputButtons pressed, float seconds, CClEntManagerBase& client) {
    const Gun& gun = GunOf(m_State.weaponId);
    m_fUntilNextShot -= seconds;
    if (m_Action != Action::Ready && (m_fActionLeft -= seconds) <= 0.0f) {
        if (std::exchange(m_Action, Action::Ready) == Action::Reloading) FinishReload();
    }
    if (pressed.Has(InputButton::Zoom)) ToggleZoom(gun);
    NarrowView(seconds);
    // A tap of the key between two shots is not lost.
    m_bReloadAsked = m_bReloadAsked || buttons.Has(InputButton::Reload);
    if (m_fUntilNextShot > 0.0f || m_Action != Action::Ready || WeaponBit(m_State.weaponId) == 0) return;
    m_fUntilNextShot = 0.0f;

    const int32_t* magazine = m_Arsenal.Magazine(m_State.weaponId);
    if (buttons.Has(InputButton::Attack2) || (buttons.Has(InputButton::Attack1) && gun.IsBlade())) {
        Strike(gun);
    } else if (buttons.Has(InputButton::Attack1) && magazine && *magazine > 0) {
        Fire(gun, client);
    } else if (buttons.Has(InputButton::Attack1) || std::exchange(m_bReloadAsked, false)) {
        StartReload(gun);
        if (m_Action != Action::Reloading && pressed.Has(InputButton::Attack1)) m_pWeaponSound = kEmptySound;
    }
}

void Player::Fire(const Gun& gun, CClEntManagerBase& client) {
    m_fUntilNextShot = gun.interval;
    --*m_Arsenal.Magazine(m_State.weaponId);

    const XVec3 eye = GetEye();
    TraceResult hit;
    m_Game.world.Trace(&hit, &kEntity, eye, eye + GetAim().ToForward() * kShotRange, {}, TraceMask::Shot, true, true);
    const TraceResult water = m_Game.scene.TraceLine(eye, hit.endPos, TraceMask::WaterAndGlass);
    if (water.HitSurface()) hit = water;

    client.SetEntityEffect(kEntity, gun.muzzle, 0);
    m_pWeaponSound = kShotSound;
    if (gun.firesRockets) return Launch(hit);
    m_Game.QueueEvent(
        {.entity = kEntity, .code = EventCode::Tracer, .param = kSteadyTracer, .origin = hit.endPos, .start = eye});
    m_Game.QueueEvent({.entity = kEntity, .code = gun.shell, .origin = eye});
    if (hit.HitSurface()) SendImpact(hit);
}

/// The launcher's rocket flies at what the player aims at, with its flame and smoke, to burst just short of it or at
/// the end of its range.
void Player::Launch(const TraceResult& hit) {
    const XVec3 eye = GetEye();
    const XVec3 flight = GetAim().ToForward();
    const float way = Max((hit.endPos - eye).Length() - kBurstStandOff, 0.0f);
    const float start = Min(kRocketStart, way);

    const int32_t number = m_Game.world.FindFreeNumber();
    // With no room for another entity in the world, it bursts at once.
    if (number >= kMaxEntities) return Burst(eye + flight * way, flight);
    WorldEntity& rocket = m_Game.world.Spawn(number, EntityType::Prop);
    rocket.state.origin = eye + flight * start;
    rocket.state.angles = flight.ToEuler();
    rocket.state.flags |= EntityFlag::NotSolid;
    rocket.state.flags |=
        EntityFlags::FromBits(static_cast<uint32_t>(EventCode::RocketFlight) << EntityState::kFireCodeShift);
    m_Game.world.SetModel(rocket, kRocketModel);
    m_Rockets.push_back({number, flight, way - start});
}

/// Each rocket goes on its way, and bursts at its end. One that has gone from the world goes from here too.
void Player::FlyRockets(float seconds) {
    std::erase_if(m_Rockets, [&](Rocket& rocket) {
        WorldEntity* entity = m_Game.world.FindEntityById(rocket.entity);
        if (!entity) return true;
        const float step = Min(kRocketSpeed * seconds, rocket.wayLeft);
        rocket.wayLeft -= step;
        entity->state.origin += rocket.flight * step;
        entity->state.room = m_Game.scene.level.RoomAt(entity->state.origin);
        if (rocket.wayLeft > 0.0f) return false;

        Burst(entity->state.origin, rocket.flight);
        m_Game.world.Remove(rocket.entity);
        return true;
    });
}

bool Player::IsRocket(int32_t entity) const {
    return std::ranges::any_of(m_Rockets, [entity](const Rocket& rocket) { return rocket.entity == entity; });
}

void Player::Burst(const XVec3& point, const XVec3& flight) {
    m_Game.QueueEvent({.entity = kEntity, .code = EventCode::RocketExplosion, .origin = point, .start = flight});
}

void Player::Strike(const Gun& gun) {
    m_Action = Action::Striking;
    m_fActionLeft = m_fActionTime = kStrikeTime;
    m_bZoomed = false;
    m_pWeaponSound = kStrikeSound;

    const XVec3 eye = GetEye();
    TraceResult hit;
    m_Game.world.Trace(&hit, &kEntity, eye, eye + GetAim().ToForward() * kStrikeReach, {}, TraceMask::Shot, true, true);
    if (!hit.HitSurface()) return;
    if (static_cast<Surface>(hit.GetSurfaceId()) == Surface::Flesh) return SendImpact(hit);
    m_Game.QueueEvent({.code = gun.IsBlade() ? EventCode::KnifeContact : EventCode::MeleeContact,
                       .param = hit.GetSurfaceId(),
                       .origin = hit.endPos,
                       .normal = hit.normal});
}

void Player::StartReload(const Gun& gun) {
    const int32_t* magazine = m_Arsenal.Magazine(m_State.weaponId);
    const int32_t* spare = m_Arsenal.Spare(m_State.weaponId);
    if (!magazine || !spare || *magazine >= gun.magazine || *spare <= 0) return;

    m_Action = Action::Reloading;
    m_fActionLeft = m_fActionTime = gun.reloadTime;
    m_bZoomed = false;
    m_pWeaponSound = kReloadSound;
}

void Player::FinishReload() {
    int32_t* magazine = m_Arsenal.Magazine(m_State.weaponId);
    int32_t* spare = m_Arsenal.Spare(m_State.weaponId);
    if (!magazine || !spare) return;
    const int32_t rounds = Clamp(GunOf(m_State.weaponId).magazine - *magazine, 0, *spare);
    *magazine += rounds;
    *spare -= rounds;
}

void Player::ToggleZoom(const Gun& gun) {
    if (gun.zoomedFov > 0.0f && m_Action == Action::Ready) m_bZoomed = !m_bZoomed;
}

void Player::NarrowView(float seconds) {
    const float goal = m_bZoomed ? GunOf(m_State.weaponId).zoomedFov : m_fOpenFov;
    const float step = kZoomSpeed * seconds;
    m_State.fov = Clamp(goal, m_State.fov - step, m_State.fov + step);
}

void Player::SendImpact(const TraceResult& hit) {
    const bool isFlesh = static_cast<Surface>(hit.GetSurfaceId()) == Surface::Flesh;
    m_Game.QueueEvent({.entity = hit.entity,
                       .code = isFlesh ? EventCode::BodyHit : EventCode::BulletImpact,
                       .flags = hit.entity != kNoEntity ? ServerEventFlag::HitEntity : ServerEventFlags{},
                       .param = isFlesh ? 0 : hit.GetSurfaceId(),
                       .origin = hit.endPos,
                       .start = GetEye(),
                       .other = kEntity,
                       .normal = hit.normal});
}

void Player::SoundWeapon(CClEntManagerBase& client) {
    const char* sound = std::exchange(m_pWeaponSound, nullptr);
    if (sound) client.SetEntitySound(kEntity, kWeaponSoundSlot, m_Services.sound.Obtain(sound));
}

void Player::ShowWeapon() {
    if (std::exchange(m_ShownWeapon, m_State.weaponId) == m_State.weaponId) return;

    const std::string path = m_Game.items.GetWeaponPath(m_State.weaponId);
    m_Game.scene.DeleteInstance(m_State.weaponInstance);
    m_Game.scene.DeleteInstance(m_State.handsInstance);
    m_State.weaponInstance = path.empty() ? kNoHandle : m_Game.scene.CreateEntityInstance(path).handle;
    m_State.handsInstance = m_Game.scene.CreateEntityInstance(HandsFor(path)).handle;
    m_Sights = FindSights(m_Game.scene.GetInstance(m_State.weaponInstance));
    m_State.ammoType = m_Game.items.Describe(m_State.weaponId).ammoType;

    EntityFlags& flags = GetEntity().state.flags;
    flags.Clear(EntityFlag::WeaponMask);
    if (!path.empty()) flags |= EntityFlags::FromBits(static_cast<uint32_t>(m_State.weaponId) + 1);
}

void Player::HoldWeapon() {
    const float done = m_fActionTime > 0.0f ? 1.0f - m_fActionLeft / m_fActionTime : 1.0f;
    const float lowered = m_Action == Action::Reloading ? Saturate(Min(done, 1.0f - done) / kReloadLowering) : 0.0f;
    const float thrust = m_Action == Action::Striking ? std::sin(kPi * done) : 0.0f;
    const XVec3 held = kViewWeaponOrigin + XVec3{0.0f, -kReloadDrop * lowered, kStrikeThrust * thrust};
    // The model's left is the view's right.
    const XVec3 aimed = m_Sights ? XVec3{m_Sights->z, -m_Sights->y, kViewWeaponOrigin.z} : held;
    m_State.weaponOrigin = Lerp(held, aimed, GetSightsRaised());
    m_State.weaponAngles = {.yaw = GunOf(m_State.weaponId).tip - kReloadTip * lowered, .pitch = -kReloadTurn * lowered};
}

float Player::GetSightsRaised() const {
    const float sightsFov = GunOf(m_State.weaponId).zoomedFov;
    if (sightsFov <= 0.0f) return 0.0f;
    // A view that is no wider than the sights' does not narrow, and the sights are simply up or down.
    if (m_fOpenFov <= sightsFov) return m_bZoomed ? 1.0f : 0.0f;
    return Saturate((m_fOpenFov - m_State.fov) / (m_fOpenFov - sightsFov));
}

void Player::ShowAmmunition() {
    const int32_t* magazine = m_Arsenal.Magazine(m_State.weaponId);
    const int32_t* spare = m_Arsenal.Spare(m_State.weaponId);
    m_State.ammoInWeapon = magazine ? *magazine : -1;
    m_State.ammoTotal = spare ? *spare : -1;

    const uint32_t held = m_State.weaponsWithAmmo | m_State.weaponsWithoutAmmo;
    m_State.weaponsWithAmmo = m_State.weaponsWithoutAmmo = 0;
    for (int32_t index = 0; index < kWeaponCount; ++index) {
        const auto weapon = static_cast<TWeaponId>(index);
        if ((held & WeaponBit(weapon)) == 0) continue;
        (m_Arsenal.IsEmpty(weapon) ? m_State.weaponsWithoutAmmo : m_State.weaponsWithAmmo) |= WeaponBit(weapon);
    }
}

void Player::SelectWeapon(TWeaponId weapon) {
    if (weapon == m_State.weaponId) return;
    m_State.weaponId = weapon;
    m_Action = Action::Ready;
    m_bZoomed = false;
    m_fUntilNextShot = kRaiseTime;
}

void Player::SelectFromGroup(int32_t group, TWeaponId start) {
    const uint32_t held = m_State.weaponsWithAmmo | m_State.weaponsWithoutAmmo;
    for (uint32_t back = 1; back <= kWeaponCount; ++back) {
        const auto weapon = static_cast<TWeaponId>((static_cast<uint32_t>(start) + kWeaponCount - back) % kWeaponCount);
        if ((held & WeaponBit(weapon)) != 0 && m_Game.items.GetWeaponGroup(weapon) == group)
            return SelectWeapon(weapon);
    }
}

void Player::CycleSlot(int32_t slot) {
    constexpr int32_t kGrenadeSlot = 4;
    if (slot >= 0 && slot < kGrenadeSlot) SelectFromGroup(slot + 1, m_State.weaponId);
    if (slot != kGrenadeSlot) return;

    const std::pair<TWeaponId, int32_t> kinds[] = {{TWeaponId::Grenade, m_State.heGrenades},
                                                   {TWeaponId::GrenadeStun, m_State.stunGrenades},
                                                   {TWeaponId::Molotov, m_State.molotovGrenades}};
    size_t current = 0;
    while (current < std::size(kinds) && kinds[current].first != m_State.selectedGrenade) ++current;
    for (size_t step = 1; step <= std::size(kinds); ++step) {
        const auto& [kind, count] = kinds[(current + step) % std::size(kinds)];
        if (count > 0) {
            m_State.selectedGrenade = kind;
            return;
        }
    }
}

}  // namespace host
