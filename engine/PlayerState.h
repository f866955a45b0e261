#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/Flags.h"
#include "base/XEuler.h"
#include "base/XVec3.h"
#include "engine/AnimChannelState.h"
#include "engine/Handles.h"
#include "engine/TWeaponId.h"

/// What the player is doing, which decides how the view is oriented and what the input does.
enum class ViewMode : int32_t {
    Normal = 0,         ///< On foot: the only mode with head sway.
    Crew = 1,           ///< Aims relative to hostEntity.
    Mounted = 2,        ///< As Normal, without head sway.
    Spectator = 3,      ///< Looks along aimAngles and viewAngles, without HUD or bob.
    Periscope = 4,      ///< Looks along aimAngles, which also turn the HUD's aim scale.
    Passenger = 5,      ///< As Mounted.
    Frozen = 6,         ///< The view keeps its orientation, without HUD.
    Dying = 7,          ///< The death camera.
    Dead = 8,           ///< The death camera.
    CutScene = 9,       ///< Looks through the camera in the player's model; no input.
    Guided = 10,        ///< Looks along aimAngles.
    Intermission = 11,  ///< Input is reduced to the first attack and the player list.
};

enum class PlayerFlag : uint16_t {
    OnGround = 0x1,
    Crouched = 0x2,
    AddViewAngles = 0x4,  ///< The client adds viewAngles to its look angles.
    SetViewAngles = 0x8,  ///< The client takes viewAngles as its look angles.
    NoLerp = 0x20,        ///< This update is not interpolated.
};
KAVLO_FLAGS(PlayerFlag);
using PlayerFlags = Flags<PlayerFlag>;

/// The server's state of the local player. Angles are in degrees; the fields named "host" are only carried along.
struct PlayerState {
    /// False for a bit outside itemSlots.
    bool HasItem(int32_t bit) const {
        return bit >= 0 && static_cast<size_t>(bit / 8) < itemSlots.size() && (itemSlots[bit / 8] >> bit % 8 & 1) != 0;
    }
    bool IsInCutScene() const { return m_nGameState == ViewMode::CutScene; }
    bool IsDead() const { return m_nGameState == ViewMode::Dying || m_nGameState == ViewMode::Dead; }

    ViewMode m_nGameState = ViewMode::Normal;
    XVec3 origin{};
    XVec3 velocity{};
    PlayerFlags flags{};
    bool controlsLocked = false;  ///< No weapon can be selected.
    uint8_t hostBytes0[5] = {};

    // The view.
    bool limitsOn = false;  ///< The look angles are held inside the four limits.
    int32_t lrMax = 0;
    int32_t lrMin = 0;
    int32_t udMax = 0;
    int32_t udMin = 0;
    uint8_t hostBytes1[148] = {};
    XEuler aimAngles{};
    XVec3 viewOffset{};   ///< From the origin to the eye.
    XEuler viewAngles{};  ///< The server's correction of the look: yaw is up-down, pitch is left-right.

    // The first-person weapon and the hands that hold it.
    bool drawWeapon = false;
    XVec3 weaponOrigin{};
    XEuler weaponAngles{};
    InstanceHandle weaponInstance = 0;
    AnimChannelState weaponAnim;
    uint8_t hostBytes2[4] = {};
    TWeaponId weaponId = TWeaponId::None;
    int32_t ammoType = 0;  ///< A record of the item database.
    float weaponSpread = 0.0f;
    int32_t ammoInWeapon = 0;  ///< Negative when not shown.
    int32_t ammoTotal = 0;     ///< Negative when not shown.
    InstanceHandle handsInstance = 0;
    uint8_t hostBytes3[12] = {};
    int32_t handsAnim = 0;
    float handsTime = 0.0f;
    uint8_t hostBytes4[80] = {};

    int32_t heGrenades = 0;
    int32_t stunGrenades = 0;
    int32_t molotovGrenades = 0;
    TWeaponId selectedGrenade = TWeaponId::None;
    int32_t health = 0;
    int32_t maxHealth = 0;
    int32_t armor = 0;

    int32_t hostEntity = 0;  ///< The entity that carries the player in ViewMode::Crew.
    int32_t playerEntity = 0;
    float fov = 0.0f;
    int32_t ackCommand = 0;        ///< The sequence of the last UserCommand that the server has run; negative for none.
    int32_t forcedRoom = 0;        ///< The room to enter on an update that is not interpolated, or kNoRoom.
    uint32_t weaponsWithAmmo = 0;  ///< See WeaponBit.
    uint32_t weaponsWithoutAmmo = 0;
    uint8_t hostBytes5[4] = {};

    // The scripted camera.
    XVec3 cameraOrigin{};
    XEuler cameraAngles{};
    float cameraFov = 0.0f;
    bool cameraActive = false;  ///< It drives the view. It overrides the weapon: the HUD then needs no weapon model.
    bool cameraHidesPlayer = false;
    uint8_t hostBytes6[6] = {};

    std::array<uint8_t, 17> itemSlots = {};  ///< One bit for each item; see HasItem.

    // Psychic energy and the rewards for skill.
    float energy = 0.0f;
    int32_t tripleHeadshots = 0;
    int32_t knifeHits = 0;
    float knifeHitTimer = 0.0f;  ///< Seconds; negative while it does not run.
    int32_t headshots = 0;
    float headshotTimer = 0.0f;  ///< Seconds; negative while it does not run.
    int32_t psychicThreshold = 0;
    float maxEnergy = 0.0f;
    int32_t shield = 0;
    uint8_t hostBytes7[28] = {};
};

static_assert(sizeof(PlayerState) == 680);
static_assert(offsetof(PlayerState, flags) == 28 && offsetof(PlayerState, limitsOn) == 36);
static_assert(offsetof(PlayerState, lrMax) == 40 && offsetof(PlayerState, aimAngles) == 204);
static_assert(offsetof(PlayerState, drawWeapon) == 240 && offsetof(PlayerState, weaponAnim) == 272);
static_assert(offsetof(PlayerState, weaponId) == 376 && offsetof(PlayerState, handsInstance) == 396);
static_assert(offsetof(PlayerState, handsAnim) == 412 && offsetof(PlayerState, heGrenades) == 500);
static_assert(offsetof(PlayerState, hostEntity) == 528 && offsetof(PlayerState, weaponsWithAmmo) == 548);
static_assert(offsetof(PlayerState, cameraOrigin) == 560 && offsetof(PlayerState, cameraActive) == 588);
static_assert(offsetof(PlayerState, itemSlots) == 596 && offsetof(PlayerState, energy) == 616);
