/*
 * Builds the surroundings that the entity tests share: engine, game side, mocked instance and
 * effects, and an entity already activated. The fixture is the entity's world as well, so a test
 * changes what the entity sees by assigning to fraction, player, viewer or nearRoom before it
 * calls Lerp or Frame.
 */
#pragma once

#include "cl/entity/CClEnt.h"
#include "cl/entity/IEntityWorld.h"
#include "cl/entity/WeaponSoundBudget.h"
#include "engine/IEngineCvars.h"
#include "engine/PlayerState.h"
#include "engine/XViewer.h"
#include "tests/support/CoreRig.h"
#include "tests/support/MockEntityEffects.h"
#include "tests/support/MockGameSide.h"

/// One active entity with a model, in a world whose answers are the fixture's fields.
class EntityTest : public CoreTest, public IEntityWorld {
protected:
    static constexpr int32_t kNumber = 7;
    static constexpr InstanceHandle kInstance = 40;

    EntityTest() {
        engine.SetGameSide(&side);
        g_pEntityWorld = this;
        gm->pCvars->SetInt("snd_on", 1);
        entity.hostState.number = entity.current.number = kNumber;
        entity.current.instance = kInstance;
        // With both states equal, the first frame sees neither movement nor a change of animation
        // unless a test brings one in.
        entity.previous = entity.current;
        entity.Activate();
    }

    /// What the marks chose stays for the rest of a run; a test's run ends with it.
    ~EntityTest() override { CClEnt::ForgetMarkChoices(); }

    // Stands in for the arrival of a new state: the current one becomes the previous before
    // channel 0 is changed, so the order of these lines matters.
    void Receive(int32_t anim, float time) {
        entity.previous = entity.current;
        entity.current.channel0.anim = anim;
        entity.current.channel0.time = time;
    }

    float GetLerpFraction() const override { return fraction; }
    const PlayerState& GetPlayerState() const override { return player; }
    const XVec3& GetPlayerOrigin() const override { return playerOrigin; }
    const XVec3& GetViewOrigin() const override { return playerOrigin; }
    const XViewer& GetViewer() const override { return viewer; }
    bool IsNearRoom(int32_t room) const override { return room == nearRoom; }
    int32_t ObstacleForRoom(int32_t) const override { return kNoObstacle; }
    void AddSound(CClEnt*) override {}
    WeaponSoundBudget& GetWeaponSoundBudget() override { return budget; }
    bool IsFormActive() const override { return false; }

    float fraction = 1.0f;
    PlayerState player;
    XVec3 playerOrigin;
    XViewer viewer;
    int32_t nearRoom = 99;
    WeaponSoundBudget budget;

    MockGameSide side;
    // Refers into side, which therefore has to be declared before it.
    MockInstance& instance = side.scene.instances[kInstance];
    testing::NiceMock<MockEntityEffects> effects;
    // Declared last, so it is destroyed first, while the mocks and the game side still exist.
    CClEnt entity;
};
