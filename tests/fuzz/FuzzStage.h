#pragma once

#include "tests/cl/game/events/EventsFixture.h"

/// A running level with its HUD, as the game's tests have it, made fresh for each input so that a finding replays
/// alone.
struct FuzzStage final : EventsTest {
    void TestBody() override {}

    using EventsTest::game;
    using EventsTest::Play;
    using EventsTest::Send;
    using EventsTest::Step;
};
