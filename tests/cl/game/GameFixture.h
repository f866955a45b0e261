#pragma once

#include "cl/game/CClEntManager.h"
#include "engine/ClientTable.h"
#include "engine/IEngineCvars.h"
#include "tests/support/CoreRig.h"
#include "tests/support/HudScope.h"
#include "tests/support/MockGameSide.h"

/// What the game object needs around it before it is made.
class GameRig : public CoreRig {
public:
    GameRig() {
        engine.SetGameSide(&side);
        g_pClientTable = &client;
        gm->pCvars->SetInt("snd_on", 1);
    }

    MockGameSide side;
    ClientTable client = {.Client_IsUIActive = [] { return false; }, .Client_ResetHUD = [] {}};
};

/// The game object, before its first level.
class GameTest : public testing::Test, public GameRig {
protected:
    void StartLevel() {
        game.AllocResources();
        game.LoadingMap("areas/test/", "areas/test/test");
        game.ShowBriefing();
        game.PrecacheSounds();
        TakeLog();
        TakeCalls();
    }

    /// An active, visible entity with a model, which the next PrepareUpdate lists.
    CClEnt& Spawn(int32_t number, const XVec3& origin = {0.0f, 0.0f, 1000.0f}) {
        CClEnt& entity = *game.CreateEntity(number);
        entity.current = {.number = number,
                          .master = number,
                          .instance = number,
                          .loopSound = kNoHandle,
                          .renderFlags = RenderFlag::Visible,
                          .origin = origin,
                          .box = {{-10.0f, -10.0f, -10.0f}, {10.0f, 10.0f, 10.0f}}};
        entity.hostState = entity.previous = entity.current;
        entity.Activate();
        return entity;
    }

    HudScope hudScope;
    CClEntManager game;
};

/// The game object with a level running.
class LevelTest : public GameTest {
protected:
    LevelTest() { StartLevel(); }
};
