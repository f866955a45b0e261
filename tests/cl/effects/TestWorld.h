/*
 * Answers the questions of the effect and entity code from plain public fields: a test writes a
 * field, and the code under test reads it through the two interfaces. In the other direction,
 * shells and room sound restarts are recorded for the test to inspect. One instance at a time can
 * serve, since constructing another takes over the global pointers and destroying it sets them to
 * null.
 */
#pragma once

#include <functional>
#include <vector>

#include "cl/effects/IEffectWorld.h"
#include "cl/effects/pools/BrassQueue.h"
#include "cl/entity/EntityStore.h"
#include "cl/entity/IEntityWorld.h"
#include "cl/entity/WeaponSoundBudget.h"
#include "engine/PlayerState.h"
#include "engine/XViewer.h"

/// Stands in for the game object, with all that it answers open to the test. The eye is 1600 above the origin and
/// looks along +x.
class TestWorld final : public IEffectWorld, public IEntityWorld {
public:
    TestWorld();
    ~TestWorld();

    /// Moves the player and the camera.
    void Look(const XVec3& eye, const XVec3& forward);

    bool IsGameActive() const override { return true; }
    bool IsMainMenuRequested() const override { return isMainMenuRequested; }
    void RestartRoomSound() override { ++roomSoundRestarts; }
    CClEnt* FindEntity(int32_t number) const override { return entities.Find(number); }
    const PlayerState& GetPlayerState() const override { return player; }
    TraceResult Trace(const CClEnt* ignored, const XVec3& start, const XVec3& end, const XBBox& box,
                      TraceMask mask) override;
    ISurfaceManager* GetSurfaceManager() const override { return surfaceManager; }
    const XViewer& GetViewer() const override { return viewer; }
    const XVec3& GetViewOrigin() const override { return viewer.origin; }
    const XVec3& GetViewForward() const override { return viewForward; }
    const XVec3& GetPlayerVelocity() const override { return player.velocity; }
    // The caller gets the stored vector itself and may write to it; the argument must convert to
    // 0, 1 or 2, the bounds of shake.
    XVec3& GetCameraShake(ShakeOf which) override { return shake[static_cast<int>(which)]; }
    XVec3& GetWeaponKick() override { return weaponKick; }
    bool IsDeathCameraRunning() const override { return isDeathCameraRunning; }
    bool IsInGameMenuOpen() const override { return isInGameMenuOpen; }
    void MakeRoomForShell() override {
        // Calling an empty std::function throws, so a test that sets no hook needs this check.
        if (makingRoomForShell) makingRoomForShell();
    }
    void AddShell(const BrassShell& shell) override { shells.push_back(shell); }
    void CancelMessagesExceptDialog() override {}
    void CancelDialog() override {}

    float GetLerpFraction() const override { return 1.0f; }
    const XVec3& GetPlayerOrigin() const override { return player.origin; }
    bool IsNearRoom(int32_t) const override { return true; }
    void AddSound(CClEnt*) override {}
    int32_t ObstacleForRoom(int32_t) const override;
    WeaponSoundBudget& GetWeaponSoundBudget() override { return m_WeaponSoundBudget; }
    bool IsFormActive() const override { return false; }

private:
    // Declared before entities, so it is built earlier and destroyed later than they are.
    WeaponSoundBudget m_WeaponSoundBudget;

public:
    EntityStore entities{kMaxEntities};
    PlayerState player{.playerEntity = kNoEntity};
    XViewer viewer;
    // Held apart from viewer.lookAt; Look sets both, and a test that writes one of them directly
    // must keep the other in step.
    XVec3 viewForward;
    XVec3 shake[3];  ///< By ShakeOf. It never dies away.
    XVec3 weaponKick;
    ISurfaceManager* surfaceManager = nullptr;
    std::vector<BrassShell> shells;
    std::function<void()> makingRoomForShell;  ///< Called as the case's record is taken.
    bool isDeathCameraRunning = false;
    bool isMainMenuRequested = false;
    int roomSoundRestarts = 0;
    bool isInGameMenuOpen = false;
};
