#include "engine/CSysTimer.h"

#include <chrono>
#include <thread>

#include "engine/CMedia.h"
#include "tests/support/EngineRig.h"

namespace {

class Timer : public EngineTest {
protected:
    /// Lets time pass, and ends a frame of the engine's timer and of the one that follows it.
    bool Frame(uint32_t milliseconds, uint32_t minFrameMs = 0) {
        AdvanceTime(milliseconds);
        return timer.Update(minFrameMs);
    }

    CSysTimer timer{&engine.timer};
};

TEST_F(Timer, MeasuresScalesAndStepsFrames) {
    struct Case {
        uint32_t elapsed, ownStep, sourceStep;
        float ownScale, sourceScale;
        uint32_t frameMs;
        float frameTime, time;
    };
    const Case cases[] = {
        {16, 0, 0, 1.0f, 1.0f, 16, 0.016f, 0.016f},
        {0, 0, 0, 1.0f, 1.0f, 1, 0.001f, 0.001f},  // the shortest measured frame
        {100, 0, 0, 0.5f, 0.25f, 12, 0.0125f, 0.012f},
        {50000, 0, 0, 1.00005f, 1.0f, 50000, 50.0f, 50.0f},
        {8000, 0, 0, 1.0002f, 1.0f, 8001, 8.0016f, 8.001f},
        {500, 10, 20, 1.0f, 1.0f, 20, 0.02f, 0.02f},
        {500, 30, 20, 1.0f, 1.0f, 30, 0.03f, 0.03f},
        {500, 10, 0, 0.05f, 1.0f, 0, 0.0005f, 0.0005f},  // a fixed step has no shortest frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        engine.timer.Reset();
        timer.Reset();
        engine.timer.SetFixedFrameMs(c.sourceStep);
        engine.timer.SetTimeScale(c.sourceScale);
        timer.SetFixedFrameMs(c.ownStep);
        timer.SetTimeScale(c.ownScale);
        Frame(c.elapsed);
        EXPECT_EQ(timer.GetFrameMs(), c.frameMs);
        EXPECT_EQ(timer.GetTotalMs(), c.frameMs);
        EXPECT_FLOAT_EQ(timer.GetFrameTime(), c.frameTime);
        EXPECT_FLOAT_EQ(timer.GetTime(), c.time);
    }
}

TEST_F(Timer, AFrameOfWholeMillisecondsLosesNone) {
    for (const uint32_t milliseconds : {7u, 14u, 100u, 1001u, 4007u}) {
        engine.timer.Reset();
        timer.Reset();
        Frame(milliseconds);
        EXPECT_EQ(timer.GetFrameMs(), milliseconds);
    }
}

TEST_F(Timer, ARefusedFrameGoesOn) {
    EXPECT_FALSE(Frame(6, 10));
    EXPECT_EQ(timer.GetTotalMs(), 0u);
    EXPECT_TRUE(Frame(6, 10));
    EXPECT_EQ(timer.GetTotalMs(), 12u);
}

TEST_F(Timer, SkipsThePauseAndRepeatsTheFrameBeforeIt) {
    Frame(100);
    AdvanceTime(20);
    timer.Pause();
    Frame(5000);
    timer.Pause();
    EXPECT_EQ(timer.GetTotalMs(), 120u);

    timer.Resume();
    timer.Resume();
    EXPECT_EQ(timer.GetTotalMs(), 140u);
    Frame(7);
    EXPECT_EQ(timer.GetTotalMs(), 147u);
}

TEST_F(Timer, FollowsASourceThatStopsOrGoesBack) {
    Frame(100);
    engine.timer.Pause();
    Frame(50);
    EXPECT_EQ(timer.GetTotalMs(), 101u);

    engine.timer.Reset();
    Frame(30);
    EXPECT_EQ(timer.GetTotalMs(), 31u);
}

TEST_F(Timer, ContinuesFromASavedTime) {
    Frame(1500);
    AdvanceTime(500);
    timer.Pause();
    CMedia archive;
    ASSERT_TRUE(archive.OpenWrite("timer", "sav"));
    timer.Archive(archive);
    archive.Close();

    AdvanceTime(9000);
    timer.Reset();
    ASSERT_TRUE(archive.OpenRead("timer", "sav"));
    timer.Archive(archive);
    EXPECT_TRUE(timer.IsPaused());
    EXPECT_FLOAT_EQ(timer.GetTime(), 2.0f);
    timer.Resume();
    EXPECT_EQ(timer.GetTotalMs(), 2500u);
}

TEST(SystemTimer, MeasuresTheSystemsClock) {
    CSysTimer timer;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(timer.Update());
    EXPECT_GE(timer.GetFrameMs(), 45u);
    EXPECT_LT(timer.GetFrameMs(), 2000u);
    EXPECT_NEAR(timer.GetFrameTime(), timer.GetFrameMs() * 0.001f, 0.001f);
}

}  // namespace
