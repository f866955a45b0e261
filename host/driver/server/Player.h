#pragma once

#include "engine/PlayerState.h"
#include "engine/UserCommand.h"
#include "host/driver/server/FieldIo.h"

class CClEntManagerBase;
struct TraceResult;
struct WorldEntity;

namespace host {

class GameSide;
class Services;

/// The local player: a box that walks, jumps and fires, and the state that the client is sent about it.
class Player {
public:
    static constexpr int32_t kEntity = 1;

    /// Puts the player's entity into the world.
    Player(Services& services, GameSide& game);

    /// The fields of "player" lines and of host_player.
    void Transfer(FieldIo io);
    /// In the client's degrees: positive is to the left, and down.
    void Look(float leftRight, float upDown);
    void LookAt(const XVec3& point);
    void SelectWeapon(TWeaponId weapon) { m_State.weaponId = weapon; }
    /// The nearest weapon held of that group before `start`, going round.
    void SelectFromGroup(int32_t group, TWeaponId start);
    void CycleSlot(int32_t slot);

    /// Acts on a command for this long.
    void Run(const UserCommand& command, float seconds, CClEntManagerBase& client);
    void SendState(CClEntManagerBase& client);

private:
    WorldEntity& GetEntity();
    XEuler GetAim() const { return {-m_fLookUD, -m_fLookLR, 0.0f}; }
    XVec3 GetEye() { return GetOrigin() + m_State.viewOffset; }
    XVec3& GetOrigin();

    void Walk(const UserCommand& command, float seconds);
    /// Moves as far as it can, and says whether that was all the way.
    bool Slide(const XVec3& way);
    void Step(const XVec3& way);

    void UseWeapon(InputButtons buttons, float seconds, CClEntManagerBase& client);
    void Fire(CClEntManagerBase& client);
    void SendImpact(const TraceResult& hit);
    void ShowWeapon();

    Services& m_Services;
    GameSide& m_Game;
    PlayerState m_State;
    float m_fLookLR = 0.0f;
    float m_fLookUD = 0.0f;
    /// The client has yet to be told of a look that was set here.
    bool m_bLookChanged = true;
    bool m_bFlying = false;
    float m_fUntilNextShot = 0.0f;
    TWeaponId m_ShownWeapon = TWeaponId::None;
};

}  // namespace host
