/*
 * Moves the local player by the client's commands and gathers the state that is sent back. Run
 * takes the look, flies the rockets and then walks, leans, uses and fights, in that order, since
 * the later steps look from the eye that the earlier ones have moved. SendState brings weapon,
 * ammunition and body up to date in m_State and sends a copy of it. The position belongs to the
 * entity in the world, and m_State.origin is a copy made at each send, from which a destroyed
 * entity gets its place back.
 */
#include "host/driver/server/Player.h"

#include <utility>

#include "engine/CClEntManagerBase.h"
#include "host/driver/server/Usables.h"
#include "host/services/Services.h"
#include "host/services/game/GameSide.h"

namespace host {
namespace {

// The origin is at the feet, in the middle of the box. Crouching lowers the eye but leaves this
// box as it is.
constexpr XBBox kBody{{-300.0f, 0.0f, -300.0f}, {300.0f, 1800.0f, 300.0f}};
constexpr float kEyeHeight = 1650.0f;
constexpr float kCrouchedEyeHeight = 1000.0f;
// Units a second: the 650 between standing and crouching take about 0.16 seconds.
constexpr float kEyeSpeed = 4000.0f;
constexpr float kStepHeight = 350.0f;
constexpr float kGravity = 14000.0f;
// Against this gravity a jump rises about 4400 * 4400 / (2 * 14000), or 690 units, nearly twice
// the height of a step.
constexpr float kJumpSpeed = 4400.0f;
constexpr float kRunFactor = 1.7f;

/// Seconds to lean all the way, and how far that tilts the view and moves the eye.
constexpr float kLeanTime = 0.25f;
constexpr float kLeanRoll = 12.0f;
constexpr float kLeanReach = 420.0f;
/// The eye keeps this far from a wall that it leans towards.
constexpr XBBox kEyeBox{{-80.0f, -80.0f, -80.0f}, {80.0f, 80.0f, 80.0f}};
constexpr float kUseReach = 2000.0f;
constexpr int32_t kObjectUseHint = 2;

// Members not named here start at zero or at their own defaults. The weapons listed are those
// held; ShowAmmunition sorts them again by what the arsenal has for them.
PlayerState MakeFreshState() {
    return {.viewOffset = {0.0f, kEyeHeight, 0.0f},
            .drawWeapon = true,
            .weaponOrigin = kViewWeaponOrigin,
            .weaponInstance = kNoHandle,
            .weaponId = TWeaponId::Stg44,
            .handsInstance = kNoHandle,
            .heGrenades = 2,
            .molotovGrenades = 1,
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
    io("drawWeapon", state.drawWeapon);
    io("weaponSpread", state.weaponSpread);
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

Player::Player(Services& services, GameSide& game)
    : m_Services(services), m_Game(game), m_State(MakeFreshState()), m_Arsenal(game.items) {
    // Called for its effect, which is to spawn the entity. It reads m_State, so that has to be
    // initialized by now.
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
    // Set after the model, so that the player's own box is the one that stays.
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
    // Called for a real change alone, because Look makes the next state turn the client's view and
    // has Run ignore the commands' look until then.
    if (leftRight != m_fLookLR || upDown != m_fLookUD) Look(leftRight, upDown);

    io("origin", GetOrigin());
    io("fly", m_bFlying);
    TransferView(io, m_State);
    // Saved is the view without the sights, and a load puts them down.
    float openFov = m_fOpenFov;
    io("fov", openFov);
    if (openFov != m_fOpenFov) {
        // A new field of view holds at once, without the gradual change that NarrowView makes.
        m_State.fov = m_fOpenFov = openFov;
        m_bZoomed = false;
    }

    m_Arsenal.Transfer(io, m_State.weaponsWithAmmo | m_State.weaponsWithoutAmmo);
    TWeaponId weapon = m_State.weaponId;
    io("weapon", weapon);
    // The weapon has to change before the ammunition is transferred, as those rounds go to the
    // weapon in hand. The equipment follows because the transfer of ammunition sorts the masks of
    // held weapons again, which would overwrite masks read earlier.
    SelectWeapon(weapon);
    TransferAmmunition(io);
    TransferEquipment(io, m_State);
    TransferCondition(io, m_State);
}

bool Player::IsWholeLine(Fields line) const {
    // A copy reads the line. The origin is the entity's, which stays where it is: it is only looked at.
    XVec3 origin;
    FieldIo io(line);
    io("origin", origin);
    // The copy below refers to the same world, so its Transfer would move the real entity if the
    // line still had an origin.
    line.Forget("origin");
    Player reader(*this);
    reader.Transfer(FieldIo(line));
    return line.FindBadValue().empty() && line.FindUnread().empty();
}

/// The rounds of the weapon in hand, as the client is sent them, go to its magazine and its kind of ammunition.
void Player::TransferAmmunition(FieldIo& io) {
    // Fetches the numbers of the weapon now in hand, as m_State may still have those of the one
    // before. A weapon without a magazine or spare rounds shows -1, and what is read for it is
    // dropped.
    ShowAmmunition();
    int32_t loaded = m_State.ammoInWeapon;
    int32_t spare = m_State.ammoTotal;
    io("ammoInWeapon", loaded);
    io("ammoTotal", spare);
    if (int32_t* magazine = m_Arsenal.Magazine(m_State.weaponId)) *magazine = loaded;
    if (int32_t* spares = m_Arsenal.Spare(m_State.weaponId)) *spares = spare;
    ShowAmmunition();
}

void Player::Look(float leftRight, float upDown) {
    m_fLookLR = leftRight;
    m_fLookUD = upDown;
    m_bLookChanged = true;
}

void Player::LookAt(const XVec3& point) {
    const XEuler aim = (point - GetEye()).ToEuler();
    // The inverse of GetAim. In these angles pitch turns to the sides and yaw up and down, both
    // with the sign opposite to the client's: a look of 30 to the left is a pitch of -30.
    Look(-aim.pitch, -aim.yaw);
}

void Player::Run(const UserCommand& command, float seconds, CClEntManagerBase& client) {
    m_State.ackCommand = command.sequence;
    // A look set here stands until SendState has told the client; a command made before that still
    // has the old one and would undo it.
    if (!m_bLookChanged) {
        m_fLookLR = command.lookLR;
        m_fLookUD = command.lookUD;
    }
    // Without time m_Held is not updated either, so a button that first goes down in such a
    // command still counts as pressed in the next.
    if (seconds <= 0.0f) return;
    // Before the check below, so that rockets fly on while the player is dead or in a cut scene.
    FlyRockets(seconds);
    if (m_State.IsDead() || m_State.IsInCutScene()) return;

    // The exchange gives the buttons of the command before: with Run held then and Run and Use
    // now, Use alone is pressed.
    const InputButtons pressed = command.buttons.Without(std::exchange(m_Held, command.buttons));
    Walk(command, seconds);
    Lean(command.buttons, seconds);
    UseAhead(pressed.Has(InputButton::Use), client);
    UseWeapon(command.buttons, pressed, seconds, client);
}

void Player::SendState(CClEntManagerBase& client) {
    // First, because it finds the sights that HoldWeapon needs to place the weapon.
    ShowWeapon();
    HoldWeapon();
    ShowAmmunition();
    SoundWeapon(client);
    EntityState& body = GetEntity().state;
    body.angles = {.pitch = -m_fLookLR};
    // The room is that of the eye, not of the feet, since the two can be in different rooms.
    body.room = m_Game.scene.level.RoomAt(GetEye());
    m_State.origin = body.origin;

    // The lerp factor belongs to the entities' slower updates, so the player's states are not interpolated. The client
    // then follows no room crossings and has to be told.
    PlayerState sent = m_State;
    sent.flags.Set(PlayerFlag::NoLerp);
    sent.forcedRoom = m_Game.scene.GetViewer().room != body.room ? body.room : kNoRoom;
    // The exchange clears the mark, so the view is forced once for each look and the client's own
    // turning counts again afterwards.
    if (std::exchange(m_bLookChanged, false)) {
        sent.flags.Set(PlayerFlag::SetViewAngles);
        sent.viewAngles = {.yaw = m_fLookUD, .pitch = m_fLookLR};
    }
    client.SetPlayerState(0, &sent);
}

void Player::Walk(const UserCommand& command, float seconds) {
    const XEuler heading{.pitch = -m_fLookLR};
    const float pace = command.buttons.Has(InputButton::Run) ? kRunFactor : 1.0f;
    // The heading leaves out looking up and down, so that does not slow the walk. Its ToUp points
    // to the left, as in Lean, so a positive side goes to the right.
    const XVec3 run = (heading.ToForward() * command.forward - heading.ToUp() * command.side) * pace;
    XVec3& velocity = m_State.velocity;
    // The run replaces the speed along the ground outright, with no gliding on, while a fall adds
    // to the speed it has.
    velocity = {run.x, m_bFlying ? 0.0f : velocity.y - kGravity * seconds, run.z};
    if (command.buttons.Has(InputButton::Jump) && m_State.flags.Has(PlayerFlag::OnGround)) velocity.y = kJumpSpeed;

    // All walls lie along the axes, so moving along one axis at a time slides along them.
    Step({velocity.x * seconds, 0.0f, 0.0f});
    Step({0.0f, 0.0f, velocity.z * seconds});
    const bool isStopped = !Slide({0.0f, velocity.y * seconds, 0.0f});
    // Being stopped on the way down is ground; being stopped by a ceiling is not. Gravity
    // therefore has to pull at a standing player too, or he would lose the ground and could not
    // jump.
    m_State.flags.Set(PlayerFlag::OnGround, isStopped && velocity.y < 0.0f);
    // Otherwise the speed of falling would build up while he stands, and he would drop at full
    // speed from the next ledge.
    if (isStopped) velocity.y = 0.0f;

    const bool isCrouched = command.buttons.Has(InputButton::Duck);
    const float toEyeHeight = (isCrouched ? kCrouchedEyeHeight : kEyeHeight) - m_State.viewOffset.y;
    m_State.flags.Set(PlayerFlag::Crouched, isCrouched);
    // In 0.05 seconds the eye moves by 200 at most, and the clamp stops it at its goal without
    // overshooting.
    m_State.viewOffset.y += Clamp(toEyeHeight, -kEyeSpeed * seconds, kEyeSpeed * seconds);
}

// A blocked move still goes up to the obstacle, so a caller that wants to try another way has to
// keep the old origin.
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
    // In the air a blocked move ends here: ledges are climbed from the ground alone.
    if (Slide(way) || !m_State.flags.Has(PlayerFlag::OnGround)) return;

    // Tries again from the start: up, along and down. At a ledge of 200 it rises 350, passes over
    // the edge and comes down until the ledge stops it.
    GetOrigin() = start;
    Slide(kWorldUp * kStepHeight);
    Slide(way);
    // Goes down by what it really rose, which is less than a step under a low ceiling, and so
    // never below the height it began at.
    Slide(kWorldUp * (start.y - GetOrigin().y));
}

void Player::Lean(InputButtons buttons, float seconds) {
    // Both keys together cancel out and bring the player upright.
    const float toward =
        (buttons.Has(InputButton::LeanLeft) ? 1.0f : 0.0f) - (buttons.Has(InputButton::LeanRight) ? 1.0f : 0.0f);
    const float step = seconds / kLeanTime;
    // In 0.05 seconds the lean changes by 0.2 at most, and it stops at its goal.
    m_fLean = Clamp(toward, m_fLean - step, m_fLean + step);

    const XVec3 left = XEuler{.pitch = -m_fLookLR}.ToUp();
    const XVec3 upright = GetOrigin() + XVec3{0.0f, m_State.viewOffset.y, 0.0f};
    // Swept from the upright eye each time, so the offset does not add up from one command to the
    // next and shrinks as soon as a wall is near.
    TraceResult reach = m_Game.scene.TraceSweep(upright, upright + left * (kLeanReach * m_fLean), kEyeBox, kWalkMask);
    const XVec3 aside = reach.endPos - upright;
    // The height is left alone, as Walk sets it.
    m_State.viewOffset.x = aside.x;
    m_State.viewOffset.z = aside.z;
    m_State.viewAngles.roll = kLeanRoll * m_fLean;
}

void Player::UseAhead(bool wantsToUse, CClEntManagerBase& client) {
    WorldEntity* usable = FindUsable();
    if (usable && wantsToUse) Use(*usable, m_Game, m_Services, client);
    // An event is sent when the answer changes, not with each command. ForgetShownHint resets the
    // remembered answer, so a hint still due is sent again.
    if (std::exchange(m_bUseHintShown, usable != nullptr) == (usable != nullptr)) return;
    // The entity field has no entity's number here but 1 to show the hint and 0 to take it away.
    m_Game.QueueEvent({.entity = usable != nullptr, .code = EventCode::UseHint, .param = kObjectUseHint});
}

WorldEntity* Player::FindUsable() {
    const XVec3 eye = GetEye();
    TraceResult hit;
    m_Game.world.Trace(&hit, &kEntity, eye, eye + GetAim().ToForward() * kUseReach, {}, TraceMask::Shot, true, true);
    WorldEntity* found = hit.IsBlocked() ? m_Game.world.FindEntityById(hit.entity) : nullptr;
    if (found && !IsUsable(*found)) found = nullptr;

    // Triggers are not solid, and one that is only walked into must not hide what lies in it or behind it.
    const Sweep ray{eye, hit.endPos};
    for (auto& [number, entity] : m_Game.world.entities) {
        if (entity.type != EntityType::Trigger || !IsUsable(entity)) continue;
        // A trigger that the ray meets takes the place of the door found beyond it.
        if (ray.Clip(entity.GetWorldBox(), entity.surface, hit)) found = &entity;
    }
    return found;
}

}  // namespace host
