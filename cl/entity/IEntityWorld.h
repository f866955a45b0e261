#pragma once

#include <cstdint>

class CClEnt;
class WeaponSoundBudget;
class XViewer;
struct PlayerState;
struct XVec3;

/// What an entity needs to know of the game around it. The game object answers.
class IEntityWorld {
public:
    /// Where this frame lies between the previous states (0) and the current ones (1).
    virtual float GetLerpFraction() const = 0;
    virtual const PlayerState& GetPlayerState() const = 0;
    /// The player's interpolated place, and that of the eye and the ears.
    virtual const XVec3& GetPlayerOrigin() const = 0;
    virtual const XVec3& GetViewOrigin() const = 0;
    virtual const XViewer& GetViewer() const = 0;

    virtual bool IsNearRoom(int32_t room) const = 0;
    /// What muffles a sound from that room on its way to the listener, or kNoObstacle.
    virtual int32_t ObstacleForRoom(int32_t room) const = 0;
    /// Brings the entity's looping sound up to date.
    virtual void AddSound(CClEnt* entity) = 0;
    virtual WeaponSoundBudget& GetWeaponSoundBudget() = 0;
    /// While a form is open, the sounds of entities stay as they are.
    virtual bool IsFormActive() const = 0;

protected:
    ~IEntityWorld() = default;
};

/// Set by the game object for as long as it lives.
inline IEntityWorld* g_pEntityWorld = nullptr;
