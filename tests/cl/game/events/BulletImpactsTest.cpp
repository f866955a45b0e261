/*
 * Sends glass hits to the game object and checks the engine calls they lead to. One test spaces
 * several hits in time to tell the hole, which every hit makes, from its sound, which is limited.
 * The other hits an entity that has no scene instance and expects a single query and nothing more.
 */
#include <algorithm>

#include "engine/ServerEventRecord.h"
#include "tests/cl/game/StageFixture.h"
#include "tests/support/EngineCallRecorder.h"

namespace {

using testing::ElementsAre;
using Impacts = StageTest;

TEST_F(Impacts, GlassIsHeardAtMostOnceIn02SecondsCountedFromTheClientsStart) {
    constexpr int32_t kPane = 20;
    Spawn(kPane).current.instance = scene.CreateEntityInstance("mifs/glass").handle;
    effects.PrecacheSounds();
    // The first hit falls at the present time, so it is silent only while the clock is still well
    // inside the first 0.2 seconds.
    ASSERT_LT(g_pTimer->GetTime(), 0.1f);
    // The last sound is taken to have been at time 0, so the first hole of the client's first 0.2 seconds is silent.
    const struct {
        uint32_t after;
        bool heard;
    } hits[] = {{0, false}, {300, true}, {100, false}, {150, true}};
    // The hit after 100 ms is silent and must not move the mark: the last one comes 100 + 150 =
    // 250 ms after the heard one, but just 150 ms after the silent one.
    for (const auto& hit : hits) {
        RunFrame(hit.after);
        ServerEventRecord event{.entity = kPane,
                                .code = EventCode::GlassHit,
                                .param = 2,
                                .origin = {0.0f, 100.0f, 0.0f},
                                .start = {500.0f, 100.0f, 0.0f}};
        game.HandleServerEvent(&event);
        const auto calls = TakeCalls();
        const auto count = [&](std::string_view call) {
            return std::ranges::count_if(calls, [&](const std::string& line) { return line.starts_with(call); });
        };
        EXPECT_EQ(count("MakeHole("), 1) << g_pTimer->GetTime();
        EXPECT_EQ(count(R"(Play3D("waves/items/hole_glass")"), hit.heard ? 1 : 0) << g_pTimer->GetTime();
    }
}

TEST_F(Impacts, GlassWithoutAnInstanceHandleHasTheSceneAskedAndIsLeftAlone) {
    constexpr int32_t kPane = 20;
    Spawn(kPane).current.instance = kNoHandle;
    ServerEventRecord event{.entity = kPane,
                            .code = EventCode::GlassHit,
                            .param = 1,
                            .origin = {0.0f, 100.0f, 0.0f},
                            .start = {500.0f, 100.0f, 0.0f}};
    // Made after the spawn, so that the record holds the calls of the event alone.
    EngineCallRecorder recorder(*gm);
    game.HandleServerEvent(&event);
    EXPECT_THAT(recorder.Take(), ElementsAre("GetInstance(-1)"));
}

}  // namespace
