#include "host/driver/server/Player.h"

#include <utility>

#include "engine/CClEntManagerBase.h"
#include "host/services/Services.h"
#include "host/services/game/GameSide.h"

namespace host {
namespace {

constexpr XBBox kBody{{-300.0f, 0.0f, -300.0f}, {300.0f, 1800.0f, 300.0f}};
constexpr float kEyeHeight = 1650.0f;
constexpr float kCrouchedEyeHeight = 1000.0f;
constexpr float kEyeSpeed = 4000.0f;
constexpr float kStepHeight = 350.0f;
constexpr float kGravity = 14000.0f;
constexpr float kJumpSpeed = 4400.0f;
constexpr float kRunFactor = 1.7f;

constexpr int32_t kClipSize = 30;
constexpr float kShotRange = 200000.0f;
constexpr int32_t kWeaponSoundSlot = 1;
/// The kind of tracer that every shot shows.
constexpr int32_t kSteadyTracer = 2;

struct Gun {
    TWeaponId weapon;
    EventCode muzzle;
    EventCode shell;
    float interval;  ///< Seconds.
};

/// Any other weapon fires like the first.
constexpr Gun kGuns[] = {
    {TWeaponId::Stg44, EventCode::FireStg44, EventCode::EjectRifleShell, 0.12f},
    {TWeaponId::Mp40, EventCode::FireMp40, EventCode::EjectShell, 0.1f},
    {TWeaponId::Luger, EventCode::FireLuger, EventCode::EjectShell, 0.35f},
    {TWeaponId::K98, EventCode::FireK98, EventCode::EjectRifleShell, 0.9f},
    {TWeaponId::Mg42, EventCode::FireMg42, EventCode::EjectHeavyShell, 0.06f},
};

const Gun& GunOf(TWeaponId weapon) {
    for (const Gun& gun : kGuns) {
        if (gun.weapon == weapon) return gun;
    }
    return kGuns[0];
}

PlayerState MakeFreshState() {
    return {.viewOffset = {0.0f, kEyeHeight, 0.0f},
            .drawWeapon = true,
            .weaponOrigin = {-kViewWeaponPlace.z, kViewWeaponPlace.y, kViewWeaponPlace.x},
            .weaponInstance = kNoHandle,
            .weaponId = TWeaponId::Stg44,
            .ammoInWeapon = kClipSize,
            .ammoTotal = 4 * kClipSize,
            .handsInstance = kNoHandle,
            .heGrenades = 2,
            .selectedGrenade = TWeaponId::Grenade,
            .health = 100,
            .maxHealth = 100,
            .hostEntity = kNoEntity,
            .playerEntity = Player::kEntity,
            .fov = 90.0f,
            .ackCommand = -1,
            .weaponsWithAmmo = WeaponBit(TWeaponId::Luger) | WeaponBit(TWeaponId::K98) | WeaponBit(TWeaponId::Mp40) |
                               WeaponBit(TWeaponId::Stg44),
            .cameraFov = 90.0f,
            .energy = 100.0f,
            .knifeHitTimer = -1.0f,
            .headshotTimer = -1.0f,
            .maxEnergy = 100.0f};
}

void TransferView(FieldIo& io, PlayerState& state) {
    io("mode", state.m_nGameState);
    io("fov", state.fov);
    io("aimAngles", state.aimAngles);
    io("hostEntity", state.hostEntity);
    io("controlsLocked", state.controlsLocked);
    io("limitsOn", state.limitsOn);
    io("lrMin", state.lrMin);
    io("lrMax", state.lrMax);
    io("udMin", state.udMin);
    io("udMax", state.udMax);
    io("cameraActive", state.cameraActive);
    io("cameraOrigin", state.cameraOrigin);
    io("cameraAngles", state.cameraAngles);
    io("cameraFov", state.cameraFov);
    io("cameraHidesPlayer", state.cameraHidesPlayer);
}

void TransferEquipment(FieldIo& io, PlayerState& state) {
    io("weapon", state.weaponId);
    io("drawWeapon", state.drawWeapon);
    io("weaponSpread", state.weaponSpread);
    io("ammoInWeapon", state.ammoInWeapon);
    io("ammoTotal", state.ammoTotal);
    io("weaponsWithAmmo", state.weaponsWithAmmo);
    io("weaponsWithoutAmmo", state.weaponsWithoutAmmo);
    io("heGrenades", state.heGrenades);
    io("stunGrenades", state.stunGrenades);
    io("molotovGrenades", state.molotovGrenades);
    io("selectedGrenade", state.selectedGrenade);

    uint32_t firstItems = state.itemSlots[0];
    io("items", firstItems);
    state.itemSlots[0] = static_cast<uint8_t>(firstItems);
}

void TransferCondition(FieldIo& io, PlayerState& state) {
    io("health", state.health);
    io("maxHealth", state.maxHealth);
    io("armor", state.armor);
    io("shield", state.shield);
    io("energy", state.energy);
    io("maxEnergy", state.maxEnergy);
    io("psychicThreshold", state.psychicThreshold);
    io("tripleHeadshots", state.tripleHeadshots);
    io("headshots", state.headshots);
    io("headshotTimer", state.headshotTimer);
    io("knifeHits", state.knifeHits);
    io("knifeHitTimer", state.knifeHitTimer);
}

}  // namespace

Player::Player(Services& services, GameSide& game) : m_Services(services), m_Game(game), m_State(MakeFreshState()) {
    m_State.handsInstance = game.scene.CreateEntityInstance("models/weapons/hands.mif").handle;
    GetEntity();
}

/// Made again when a tool has destroyed it.
WorldEntity& Player::GetEntity() {
    if (WorldEntity* entity = m_Game.world.FindEntityById(kEntity)) return *entity;

    WorldEntity& entity = m_Game.world.Spawn(kEntity, EntityType::Player);
    m_Game.world.SetModel(entity, "models/players/player.mif");
    entity.name = kLocalPlayerName;
    entity.state.flags.Set(EntityFlag::LocalPlayer);
    entity.state.origin = m_State.origin;
    entity.state.box = kBody;
    return entity;
}

XVec3& Player::GetOrigin() {
    return GetEntity().state.origin;
}

void Player::Transfer(FieldIo io) {
    float leftRight = m_fLookLR;
    float upDown = m_fLookUD;
    io("lookLR", leftRight);
    io("lookUD", upDown);
    if (leftRight != m_fLookLR || upDown != m_fLookUD) Look(leftRight, upDown);

    io("origin", GetOrigin());
    io("fly", m_bFlying);
    TransferView(io, m_State);
    TransferEquipment(io, m_State);
    TransferCondition(io, m_State);
}

void Player::Look(float leftRight, float upDown) {
    m_fLookLR = leftRight;
    m_fLookUD = upDown;
    m_bLookChanged = true;
}

void Player::LookAt(const XVec3& point) {
    const XEuler aim = (point - GetEye()).ToEuler();
    Look(-aim.pitch, -aim.yaw);
}

void Player::Run(const UserCommand& command, float seconds, CClEntManagerBase& client) {
    m_State.ackCommand = command.sequence;
    if (!m_bLookChanged) {
        m_fLookLR = command.lookLR;
        m_fLookUD = command.lookUD;
    }
    if (seconds <= 0.0f || m_State.IsDead() || m_State.IsInCutScene()) return;

    Walk(command, seconds);
    UseWeapon(command.buttons, seconds, client);
}

void Player::SendState(CClEntManagerBase& client) {
    ShowWeapon();
    EntityState& body = GetEntity().state;
    body.angles = {.pitch = -m_fLookLR};
    body.room = m_Game.scene.level.RoomAt(GetEye());
    m_State.origin = body.origin;

    // The lerp factor belongs to the entities' slower updates, so the player's states are not interpolated. The client
    // then follows no room crossings and has to be told.
    PlayerState sent = m_State;
    sent.flags.Set(PlayerFlag::NoLerp);
    sent.forcedRoom = m_Game.scene.GetViewer().room != body.room ? body.room : kNoRoom;
    if (std::exchange(m_bLookChanged, false)) {
        sent.flags.Set(PlayerFlag::SetViewAngles);
        sent.viewAngles = {.yaw = m_fLookUD, .pitch = m_fLookLR};
    }
    client.SetPlayerState(0, &sent);
}

void Player::Walk(const UserCommand& command, float seconds) {
    const XEuler heading{.pitch = -m_fLookLR};
    const float pace = command.buttons.Has(InputButton::Run) ? kRunFactor : 1.0f;
    const XVec3 run = (heading.ToForward() * command.forward - heading.ToUp() * command.side) * pace;
    XVec3& velocity = m_State.velocity;
    velocity = {run.x, m_bFlying ? 0.0f : velocity.y - kGravity * seconds, run.z};
    if (command.buttons.Has(InputButton::Jump) && m_State.flags.Has(PlayerFlag::OnGround)) velocity.y = kJumpSpeed;

    // All walls lie along the axes, so moving along one axis at a time slides along them.
    Step({velocity.x * seconds, 0.0f, 0.0f});
    Step({0.0f, 0.0f, velocity.z * seconds});
    const bool isStopped = !Slide({0.0f, velocity.y * seconds, 0.0f});
    m_State.flags.Set(PlayerFlag::OnGround, isStopped && velocity.y < 0.0f);
    if (isStopped) velocity.y = 0.0f;

    const bool isCrouched = command.buttons.Has(InputButton::Duck);
    const float toEyeHeight = (isCrouched ? kCrouchedEyeHeight : kEyeHeight) - m_State.viewOffset.y;
    m_State.flags.Set(PlayerFlag::Crouched, isCrouched);
    m_State.viewOffset.y += Clamp(toEyeHeight, -kEyeSpeed * seconds, kEyeSpeed * seconds);
}

bool Player::Slide(const XVec3& way) {
    XVec3& origin = GetOrigin();
    TraceResult result;
    m_Game.world.Trace(&result, &kEntity, origin, origin + way, kBody, kWalkMask, true, true);
    // An entity that has walked into the player does not hold him.
    if (result.IsInSolid()) result = m_Game.scene.TraceSweep(origin, origin + way, kBody, kWalkMask);
    origin = result.endPos;
    return !result.IsBlocked();
}

void Player::Step(const XVec3& way) {
    const XVec3 start = GetOrigin();
    if (Slide(way) || !m_State.flags.Has(PlayerFlag::OnGround)) return;

    GetOrigin() = start;
    Slide(kWorldUp * kStepHeight);
    Slide(way);
    Slide(kWorldUp * (start.y - GetOrigin().y));
}

void Player::UseWeapon(InputButtons buttons, float seconds, CClEntManagerBase& client) {
    m_fUntilNextShot -= seconds;
    if (m_fUntilNextShot > 0.0f || WeaponBit(m_State.weaponId) == 0) return;
    m_fUntilNextShot = 0.0f;

    const bool wantsToFire = buttons.Has(InputButton::Attack1);
    if (wantsToFire && m_State.ammoInWeapon > 0) {
        Fire(client);
    } else if (wantsToFire || buttons.Has(InputButton::Reload)) {
        const int32_t rounds = Clamp(kClipSize - m_State.ammoInWeapon, 0, m_State.ammoTotal);
        m_State.ammoInWeapon += rounds;
        m_State.ammoTotal -= rounds;
        m_fUntilNextShot = rounds > 0 ? 1.0f : 0.0f;
    }
}

void Player::Fire(CClEntManagerBase& client) {
    const Gun& gun = GunOf(m_State.weaponId);
    m_fUntilNextShot = gun.interval;
    --m_State.ammoInWeapon;

    const XVec3 eye = GetEye();
    TraceResult hit;
    m_Game.world.Trace(&hit, &kEntity, eye, eye + GetAim().ToForward() * kShotRange, {}, TraceMask::Shot, true, true);
    const TraceResult water = m_Game.scene.TraceLine(eye, hit.endPos, TraceMask::WaterAndGlass);
    if (water.HitSurface()) hit = water;

    client.SetEntityEffect(kEntity, gun.muzzle, 0);
    client.SetEntitySound(kEntity, kWeaponSoundSlot, m_Services.sound.Obtain("waves/weapons/shot"));
    m_Game.QueueEvent(
        {.entity = kEntity, .code = EventCode::Tracer, .param = kSteadyTracer, .origin = hit.endPos, .start = eye});
    m_Game.QueueEvent({.entity = kEntity, .code = gun.shell, .origin = eye});
    if (hit.HitSurface()) SendImpact(hit);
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

void Player::ShowWeapon() {
    if (std::exchange(m_ShownWeapon, m_State.weaponId) == m_State.weaponId) return;

    const std::string path = m_Game.items.GetWeaponPath(m_State.weaponId);
    m_Game.scene.DeleteInstance(m_State.weaponInstance);
    m_State.weaponInstance = path.empty() ? kNoHandle : m_Game.scene.CreateEntityInstance(path).handle;
    m_State.ammoType = m_Game.items.Describe(m_State.weaponId).ammoType;

    EntityFlags& flags = GetEntity().state.flags;
    flags.Clear(EntityFlag::WeaponMask);
    if (!path.empty()) flags |= EntityFlags::FromBits(static_cast<uint32_t>(m_State.weaponId) + 1);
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

    TWeaponId& grenade = m_State.selectedGrenade;
    grenade = grenade == TWeaponId::Grenade       ? TWeaponId::GrenadeStun
              : grenade == TWeaponId::GrenadeStun ? TWeaponId::Molotov
                                                  : TWeaponId::Grenade;
}

}  // namespace host
