// The stand-in server moves its entities ten times a second; between two updates the client places them by the lerp
// factor that the server sets. Together they must give a walk without jerks, whatever the length of a frame.

#include "host/driver/server/EntityFeed.h"
#include "tests/cl/game/StageFixture.h"

namespace {

constexpr int32_t kWalker = 7;
constexpr float kSpeed = 1500.0f;  // units per second

class EntityMotion : public StageTest {
protected:
    EntityMotion() {
        WorldEntity& walker = gameSide.world.Spawn(kWalker, host::EntityType::Actor);
        gameSide.world.SetModel(walker, "models/characters/guard.mif");
        walker.state.origin = walker.walkFrom = {2000.0f, 0.0f, 0.0f};
        walker.walkTo = {20000.0f, 0.0f, 0.0f};
        walker.speed = kSpeed;
    }

    /// A frame in the server's order: the player, then the entities, then the client's own frame.
    float StepAndTakeWalkerX(uint32_t milliseconds) {
        RunFrame(milliseconds);
        game.ProcessInput(&command);
        state.ackCommand = command.sequence;
        game.SetPlayerState(0, &state);
        feed.Advance(static_cast<float>(milliseconds) / 1000.0f);
        scene.EndFrame();
        game.Frame();
        return static_cast<CClEnt*>(game.GetEntity(kWalker))->m_vOrigin.x;
    }

    host::EntityFeed feed{gameSide, game};
};

TEST_F(EntityMotion, AWalkerCoversTheSameWayInEveryFrame) {
    for (const uint32_t frame : {20u, 30u, 45u}) {
        SCOPED_TRACE(frame);
        const float expectedStep = kSpeed * static_cast<float>(frame) / 1000.0f;
        // The first update gives the client the second state to lerp towards.
        for (int i = 0; i < 6; ++i) StepAndTakeWalkerX(frame);
        float lastX = StepAndTakeWalkerX(frame);
        for (int i = 0; i < 40; ++i) {
            const float x = StepAndTakeWalkerX(frame);
            EXPECT_NEAR(x - lastX, expectedStep, 0.5f) << "frame " << i;
            lastX = x;
        }
    }
}

}  // namespace
