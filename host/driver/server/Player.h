#pragma once

#include <optional>
#include <vector>

#include "engine/PlayerState.h"
#include "engine/UserCommand.h"
#include "host/driver/server/Arsenal.h"
#include "host/driver/server/FieldIo.h"

class CClEntManagerBase;
struct TraceResult;
struct WorldEntity;

namespace host {

class GameSide;
class Services;
struct Gun;

/// The local player: a box that walks, jumps, leans, uses doors and fights, and the state that the client is sent
/// about it.
class Player {
public:
    static constexpr int32_t kEntity = 1;

    /// Puts the player's entity into the world.
    Player(Services& services, GameSide& game);

    /// The fields of "player" lines and of host_player.
    void Transfer(FieldIo io);
    /// Whether a "player" line has only a player's fields, each with a value that it can hold, as a saved game's line
    /// must. The player and its entity stay as they are.
    bool IsWholeLine(Fields line) const;
    /// In the client's degrees: positive is to the left, and down.
    void Look(float leftRight, float upDown);
    void LookAt(const XVec3& point);
    /// Puts the weapon in hand away, with its rounds, and takes that one.
    void SelectWeapon(TWeaponId weapon);
    /// The nearest weapon held of that group before `start`, going round.
    void SelectFromGroup(int32_t group, TWeaponId start);
    /// The next weapon held of the slot 0 to 3, or for 4 the next kind of grenade of which some are left.
    void CycleSlot(int32_t slot);

    /// Acts on a command for this long.
    void Run(const UserCommand& command, float seconds, CClEntManagerBase& client);
    void SendState(CClEntManagerBase& client);
    /// Whether the entity is a rocket of the player's on its way, which a saved game does not keep.
    bool IsRocket(int32_t entity) const;
    /// The client has made its HUD anew, which shows no hint until it is told again.
    void ForgetShownHint() { m_bUseHintShown = false; }

private:
    /// What the weapon in hand is doing, besides being ready.
    enum class Action { Ready, Reloading, Striking };
    /// A launcher's rocket on its way: an entity of the world that flies straight until it has gone the way to what
    /// it was aimed at.
    struct Rocket {
        int32_t entity;
        XVec3 flight;
        float wayLeft;
    };

    WorldEntity& GetEntity();
    XEuler GetAim() const { return {-m_fLookUD, -m_fLookLR, 0.0f}; }
    XVec3 GetEye() { return GetOrigin() + m_State.viewOffset; }
    XVec3& GetOrigin();

    // Player.cpp
    void Walk(const UserCommand& command, float seconds);
    /// Moves as far as it can, and says whether that was all the way.
    bool Slide(const XVec3& way);
    void Step(const XVec3& way);
    /// Tilts the view and moves the eye to the side, as far as the walls let it.
    void Lean(InputButtons buttons, float seconds);
    /// Works the door or trigger in reach, and tells the client whether there is one.
    void UseAhead(bool wantsToUse, CClEntManagerBase& client);
    WorldEntity* FindUsable();

    void TransferAmmunition(FieldIo& io);

    // PlayerWeapon.cpp
    void UseWeapon(InputButtons buttons, InputButtons pressed, float seconds, CClEntManagerBase& client);
    void Fire(const Gun& gun, CClEntManagerBase& client);
    void Launch(const TraceResult& hit);
    void FlyRockets(float seconds);
    void Burst(const XVec3& point, const XVec3& flight);
    void Strike(const Gun& gun);
    /// Nothing to reload leaves the weapon ready.
    void StartReload(const Gun& gun);
    void FinishReload();
    void ToggleZoom(const Gun& gun);
    void NarrowView(float seconds);
    void SendImpact(const TraceResult& hit);
    void SoundWeapon(CClEntManagerBase& client);
    void ShowWeapon();
    /// Where the weapon is held: lower and turned on its side while it is reloaded, pushed ahead in a stroke, and with
    /// its sights on the line of sight as far as they are up.
    void HoldWeapon();
    /// How far the sights are up, from 0 to 1: how far the view has narrowed towards their field of view.
    float GetSightsRaised() const;
    void ShowAmmunition();

    Services& m_Services;
    GameSide& m_Game;
    PlayerState m_State;
    Arsenal m_Arsenal;
    float m_fLookLR = 0.0f;
    float m_fLookUD = 0.0f;
    /// The client has yet to be told of a look that was set here.
    bool m_bLookChanged = true;
    bool m_bFlying = false;
    /// The buttons of the last command, so that a press is told from a hold.
    InputButtons m_Held{};

    float m_fUntilNextShot = 0.0f;
    TWeaponId m_ShownWeapon = TWeaponId::None;
    /// The sights of the weapon in hand, in its model; none for a weapon without.
    std::optional<XVec3> m_Sights;
    Action m_Action = Action::Ready;
    /// Seconds that the action has still to go, and how long it lasts.
    float m_fActionLeft = 0.0f;
    float m_fActionTime = 0.0f;
    bool m_bReloadAsked = false;
    bool m_bZoomed = false;
    /// The field of view without the sights.
    float m_fOpenFov = 90.0f;
    /// From -1, all the way to the right, to 1, to the left.
    float m_fLean = 0.0f;
    bool m_bUseHintShown = false;
    std::vector<Rocket> m_Rockets;
    /// What the weapon has sounded since the last state was sent; null for nothing.
    const char* m_pWeaponSound = nullptr;
};

}  // namespace host
