/*
 * Declares the adapter between the effects and the game object, so that effects depend on the
 * interface alone. Most calls only read; the shake and the kick come back as writable references
 * into the game's view state, and the shell and message calls change the game.
 */
#pragma once

#include "cl/effects/IEffectWorld.h"

// A declaration has to do here: the game's header includes this one to hold an EffectWorld by
// value, so including it back would form a cycle.
class CClEntManager;

/// Shows the game object to the effects. It is their world for as long as it lives.
class EffectWorld final : public IEffectWorld {
public:
    explicit EffectWorld(CClEntManager& game);
    // The destructor of a copy would null g_pEffectWorld while the first object still lived.
    EffectWorld(const EffectWorld&) = delete;
    EffectWorld& operator=(const EffectWorld&) = delete;
    ~EffectWorld();

    bool IsGameActive() const override;
    bool IsMainMenuRequested() const override;
    void RestartRoomSound() override;
    CClEnt* FindEntity(int32_t number) const override;
    const PlayerState& GetPlayerState() const override;
    TraceResult Trace(const CClEnt* ignored, const XVec3& start, const XVec3& end, const XBBox& box,
                      TraceMask mask) override;
    ISurfaceManager* GetSurfaceManager() const override;

    const XViewer& GetViewer() const override;
    const XVec3& GetViewOrigin() const override;
    const XVec3& GetViewForward() const override;
    const XVec3& GetPlayerVelocity() const override;
    // What an effect writes through this reference changes the view state at once, with no setter
    // in between.
    XVec3& GetCameraShake(ShakeOf which) override;
    XVec3& GetWeaponKick() override;
    bool IsDeathCameraRunning() const override;
    bool IsInGameMenuOpen() const override;

    void MakeRoomForShell() override;
    void AddShell(const BrassShell& shell) override;
    void CancelMessagesExceptDialog() override;
    void CancelDialog() override;

private:
    // The game holds this object as a member, so the reference stays valid throughout.
    CClEntManager& m_Game;
};
