#pragma once

#include "tests/cl/game/events/EventsFixture.h"
#include "tests/fuzz/FuzzRig.h"

/// A running level with its HUD, as the game's tests have it. Making it costs a hundred times what an input does, so
/// it is made once for the run: each fuzzer resets what its input can change, and so a finding still replays alone.
struct FuzzStage final : EventsTest {
    // No input is judged by the calls that it causes, and describing each costs more than making it.
    FuzzStage() { engine.trace.listener = nullptr; }

    void TestBody() override {}

    /// The level as it was loaded, for an input that may change anything in it: entities, effects, the HUD's values
    /// and the player's state. It has run the frames in which the player's state arrives, unless `frames` is 0, as
    /// after a saved game's level, into which the client's archive is read at once.
    void RestartLevel(int frames = 2) {
        game.FreeResources();
        // The same script again, so the game's indexes of the HUD's elements hold.
        HUD()->Initialize();
        HUD()->SetDrawEnabled(false);
        game.AllocResources();
        game.LoadingMap("areas/test/", "areas/test/test");
        game.ShowBriefing();
        Spawn(kPlayer);
        state = startState;
        command = {};
        for (int frame = 0; frame < frames; ++frame) Step();
    }

    const PlayerState startState = state;

    /// What the last input left in the rig's records.
    void ForgetInput() { Forget(*this); }

    using EventsTest::game;
    using EventsTest::Play;
    using EventsTest::Send;
    using EventsTest::Spawn;
    using EventsTest::Step;
};
