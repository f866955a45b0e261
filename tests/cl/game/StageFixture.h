#pragma once

#include "cl/core/Variables.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/game/CClEntManager.h"
#include "engine/ClientTable.h"
#include "engine/IEngineCvars.h"
#include "tests/support/CoreRig.h"
#include "tests/support/HudScope.h"

MATCHER_P(IsAbout, expected, "is about " + testing::PrintToString(std::tuple(expected.x, expected.y, expected.z))) {
    *result_listener << "at " << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, expected) < 0.05f;
}

/// The game object and the effects in the stand-in scene. The player stands on the ground at the origin, in the first
/// of the rooms "hall", "cellar" and "yard", which follow each other along +x, and looks that way.
class StageTest : public testing::Test, public CoreRig {
protected:
    static constexpr int32_t kPlayer = 1;

    StageTest() {
        g_pClientTable = &client;
        gm->pCvars->SetInt("snd_on", 1);
        gameSide.world.mapFolder = "areas/test";
        float start = -5000.0f;
        for (const char* name : {"hall", "cellar", "yard"}) {
            scene.level.AddRoom(name, {{start, -5000.0f, -5000.0f}, {start + 10000.0f, 5000.0f, 5000.0f}});
            start += 10000.0f;
        }

        game.AllocResources();
        game.AcquireSurfaceManager();
        game.LoadingMap("areas/test/", "areas/test/test");
        game.ShowBriefing();
        Spawn(kPlayer);
        Step();
        Step();
        TakeLog();
        TakeCalls();
    }

    ~StageTest() override { game.FreeResources(); }

    /// An active entity without a model.
    CClEnt& Spawn(int32_t number, const XVec3& origin = {}) {
        CClEnt& entity = *game.CreateEntity(number);
        entity.current = {
            .number = number, .master = number, .instance = kNoHandle, .loopSound = kNoHandle, .origin = origin};
        entity.hostState = entity.previous = entity.current;
        entity.Activate();
        return entity;
    }

    /// One frame, before which the server acknowledges the latest command and sends `state`.
    void Step(uint32_t milliseconds = 20) {
        RunFrame(milliseconds);
        game.ProcessInput(&command);
        state.ackCommand = command.sequence;
        game.SetPlayerState(0, &state);
        game.PrepareUpdate();
        scene.EndFrame();
        effects.m_TintQueue.Clear();
        game.Frame();
    }

    void Play(uint32_t milliseconds) {
        for (uint32_t played = 0; played < milliseconds; played += 20) Step();
    }

    /// The camera as the scene has it.
    const XViewer& Camera() const { return scene.GetViewer(); }
    const host::SoundMix& Mix() const { return engine.sound.GetMix(); }

    ClientTable client = {.Client_IsUIActive = [] { return false; }};
    XCLFXManager effects;
    HudScope hudScope;
    CClEntManager game;
    PlayerState state{
        .flags = PlayerFlag::OnGround, .playerEntity = kPlayer, .fov = 90.0f, .forcedRoom = kNoRoom, .energy = 1.0f};
    UserCommand command;
};
