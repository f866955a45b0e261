#pragma once

#include <cstdint>

#include "base/XBBox.h"
#include "engine/TraceResult.h"

class CClEnt;
class ISurfaceManager;
class XViewer;
struct BrassShell;
struct PlayerState;

/// The offsets that effects add to the camera. The view applies them and lets them die away.
enum class ShakeOf { Origin, Target, ScriptedCamera };

/// All that the effects see of the game object.
class IEffectWorld {
public:
    virtual bool IsGameActive() const = 0;
    /// Whether the level is only the scene behind the main menu.
    virtual bool IsMainMenuRequested() const = 0;
    /// Starts the music and the ambience of the current room afresh.
    virtual void RestartRoomSound() = 0;
    /// Null when there is no entity of that number, whatever the number is.
    virtual CClEnt* FindEntity(int32_t number) const = 0;
    virtual const PlayerState& GetPlayerState() const = 0;
    /// Sweeps a box through the level and its entities, except `ignored`, which may be null.
    virtual TraceResult Trace(const CClEnt* ignored, const XVec3& start, const XVec3& end, const XBBox& box,
                              TraceMask mask) = 0;
    /// The game's surface manager as the game object keeps it, which is null until the engine hands it over.
    virtual ISurfaceManager* GetSurfaceManager() const = 0;

    /// The camera: its origin is the eye, with sway and shake.
    virtual const XViewer& GetViewer() const = 0;
    /// The eye's place and direction without those.
    virtual const XVec3& GetViewOrigin() const = 0;
    virtual const XVec3& GetViewForward() const = 0;
    virtual const XVec3& GetPlayerVelocity() const = 0;
    virtual XVec3& GetCameraShake(ShakeOf which) = 0;
    /// Added to the place of the first-person weapon.
    virtual XVec3& GetWeaponKick() = 0;
    /// While it runs, the view's effects give way to it.
    virtual bool IsDeathCameraRunning() const = 0;
    /// It keeps the game paused.
    virtual bool IsInGameMenuOpen() const = 0;

    /// A case's record is taken before its model is made: this gives up the oldest record, and its model, when
    /// none is free.
    virtual void MakeRoomForShell() = 0;
    /// Moves the case from now on, and deletes its instance in the end.
    virtual void AddShell(const BrassShell& shell) = 0;
    // A video begins without the other messages, and its subtitles end with it.
    virtual void CancelMessagesExceptDialog() = 0;
    virtual void CancelDialog() = 0;

protected:
    ~IEffectWorld() = default;
};

/// Set by the game object for as long as it lives, which covers every frame and every event.
inline IEffectWorld* g_pEffectWorld = nullptr;
