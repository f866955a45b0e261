/*
 * Checks how a CSysTimer turns the progress of its source, another timer or the clock, into
 * frames, totals and seconds, and how it comes through a pause, a reset and a save. Most tests
 * drive a chain of two: the rig's time moves on, the engine's timer follows it, and the timer
 * under test measures the engine's timer, so that the scales and fixed steps of both meet in one
 * result. SavedTimer stands in for the timer at the archive, to examine a save or to forge one.
 * Only the last test waits for real time.
 */
#include "engine/CSysTimer.h"

#include <chrono>
#include <thread>

#include "engine/CMedia.h"
#include "platform/Clock.h"
#include "tests/support/EngineRig.h"

namespace {

/// A timer's section of a save, value by value.
struct SavedTimer {
    // The same calls write a save and read one, as the archive was opened. Their order and types
    // are the format: two integers swapped here would trade values without any failure.
    void Archive(CMedia& archive) {
        archive.Mark("CSysTimer");
        archive.ArchiveInt(fixedFrameMs);
        archive.ArchiveByte(paused);
        archive.ArchiveInt(totalMs);
        archive.ArchiveInt(frameMs);
        archive.ArchiveFloat(time);
        archive.ArchiveFloat(frameTime);
        archive.ArchiveInt(savedTotalMs);
        archive.ArchiveInt(savedFrameMs);
        archive.ArchiveFloat(timeScale);
    }

    int32_t fixedFrameMs = 0;
    bool paused = false;
    int32_t totalMs = 0, frameMs = 0;
    float time = 0.0f, frameTime = 0.0f;
    int32_t savedTotalMs = 0, savedFrameMs = 0;
    float timeScale = 1.0f;
};

class Timer : public EngineTest {
protected:
    /// Lets time pass, and ends a frame of the engine's timer and of the one that follows it.
    bool Frame(uint32_t milliseconds, uint32_t minFrameMs = 0) {
        AdvanceTime(milliseconds);
        return timer.Update(minFrameMs);
    }

    // The base class, and the engine's timer with it, is built before this member and destroyed
    // after it, which the pointer needs.
    CSysTimer timer{&engine.timer};
};

TEST_F(Timer, MeasuresScalesAndStepsFrames) {
    struct Case {
        uint32_t elapsed, ownStep, sourceStep;
        float ownScale, sourceScale;
        uint32_t frameMs;
        float frameTime, time;
    };
    // In the third row 500 ms become 125 in the source and 62.5 here: the frame counts 62 whole
    // milliseconds, its seconds stay 0.0625, and the total time of 0.062 follows the whole
    // milliseconds. A scale of 1.00005 counts as 1, or 50000 ms would give 50002, while 1.0002 is
    // applied. Of two fixed steps the longer one holds.
    const Case cases[] = {
        {16, 0, 0, 1.0f, 1.0f, 16, 0.016f, 0.016f},
        {0, 0, 0, 1.0f, 1.0f, 1, 0.001f, 0.001f},  // the shortest measured frame
        {500, 0, 0, 0.5f, 0.25f, 62, 0.0625f, 0.062f},
        {50000, 0, 0, 1.00005f, 1.0f, 50000, 50.0f, 50.0f},
        {8000, 0, 0, 1.0002f, 1.0f, 8001, 8.0016f, 8.001f},
        {120, 0, 0, 2.5f, 1.0f, 300, 0.3f, 0.3f},  // measured seconds are scaled before they become a float
        {500, 10, 20, 1.0f, 1.0f, 20, 0.02f, 0.02f},
        {500, 30, 20, 1.0f, 1.0f, 30, 0.03f, 0.03f},
        {500, 10, 0, 0.05f, 1.0f, 0, 0.0005f, 0.0005f},  // a fixed step has no shortest frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Both timers start over for each row, so the total must equal the single frame.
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

// The manual window's clock moves by counts that the timer's truncation keeps whole, whatever their frequency.
TEST_F(Timer, AFrameThatTheManualClockAdvancesByWholeMillisecondsLosesNone) {
    // At 10 MHz the bare counts of 7 and 100 ms come out one short, as the next test shows;
    // advanced by the rig, they must come out whole.
    for (const uint32_t milliseconds : {7u, 14u, 100u, 1001u, 4007u}) {
        engine.timer.Reset();
        timer.Reset();
        Frame(milliseconds);
        EXPECT_EQ(timer.GetFrameMs(), milliseconds);
    }
}

// A frame's counts become seconds through the clock's period, and those become milliseconds toward zero. At 10 MHz the
// period is a hair short of 100 ns, so some whole milliseconds of its counts come out one short.
TEST_F(Timer, TruncatesTheMillisecondsThatTheClocksPeriodGivesAFrame) {
    struct Case {
        int64_t frequency, counts;
        uint32_t frameMs;
    };
    const Case cases[] = {
        {10'000'000, 70'000, 6},        // 7 ms of counts
        {10'000'000, 1'000'000, 99},    // 100 ms
        {10'000'000, 200'000, 20},      // 20 ms come out whole
        {1'000'000'000, 7'000'000, 7},  // at 1 GHz no whole millisecond comes out short
        {1'000'000'000, 6'999'999, 6},
    };
    const int64_t frequency = platform::ClockFrequency();
    bool measured = false;
    for (const Case& c : cases) {
        // Only the rows for the frequency of the clock in use can be tried. With none, the test is
        // skipped instead of passing without a check.
        if (c.frequency != frequency) continue;
        SCOPED_TRACE(c.counts);
        // A new timer without a source for each row, so that its total after one update is that
        // one frame.
        CSysTimer clockTimer;
        window.AdvanceCounts(c.counts);
        ASSERT_TRUE(clockTimer.Update());
        EXPECT_EQ(clockTimer.GetFrameMs(), c.frameMs);
        EXPECT_EQ(clockTimer.GetTotalMs(), c.frameMs);
        EXPECT_FLOAT_EQ(clockTimer.GetTime(), static_cast<float>(c.frameMs * 0.001));
        measured = true;
    }
    if (!measured) GTEST_SKIP() << "no case for a clock of " << frequency << " counts a second";
}

TEST_F(Timer, ARefusedFrameGoesOn) {
    // Six milliseconds are under the minimum of ten, so nothing is added yet. They are not lost:
    // with the next six they make a frame of 12.
    EXPECT_FALSE(Frame(6, 10));
    EXPECT_EQ(timer.GetTotalMs(), 0u);
    EXPECT_TRUE(Frame(6, 10));
    EXPECT_EQ(timer.GetTotalMs(), 12u);
}

TEST_F(Timer, SkipsThePauseAndRepeatsTheFrameBeforeIt) {
    Frame(100);
    AdvanceTime(20);
    // Pausing first ends the running frame, so the 20 ms before it count, 100 + 20 = 120. The 5000
    // ms after it do not, and a second Pause changes nothing.
    timer.Pause();
    Frame(5000);
    timer.Pause();
    EXPECT_EQ(timer.GetTotalMs(), 120u);

    // Resuming adds the last frame once more, 120 + 20 = 140; the second call must not add it
    // again.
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
    // A stopped source gives a frame of no length, which counts as the shortest one: 100 + 1.
    EXPECT_EQ(timer.GetTotalMs(), 101u);

    engine.timer.Reset();
    Frame(30);
    // Adding to the former total would give 131. A source that has gone back makes the timer start
    // over instead.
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
    // The reset clears the timer, so the two seconds found below can only come from the archive.
    timer.Reset();
    ASSERT_TRUE(archive.OpenRead("timer", "sav"));
    timer.Archive(archive);
    EXPECT_TRUE(timer.IsPaused());
    EXPECT_FLOAT_EQ(timer.GetTime(), 2.0f);
    timer.Resume();
    // The 2000 ms at the pause, and its last frame of 500 ms once more.
    EXPECT_EQ(timer.GetTotalMs(), 2500u);
}

TEST_F(Timer, ItsArchiveHoldsWhatTheLastPauseSavedEvenAfterAReset) {
    Frame(100);
    AdvanceTime(20);
    timer.Pause();
    timer.Resume();
    Frame(30);
    timer.Reset();
    timer.SetFixedFrameMs(5);
    CMedia archive;
    ASSERT_TRUE(archive.OpenWrite("timer", "sav"));
    timer.Archive(archive);
    archive.Close();

    ASSERT_TRUE(archive.OpenRead("timer", "sav"));
    // Every field starts with a value other than the one expected, so a field that the archive did
    // not fill would show.
    SavedTimer saved{
        .paused = true, .totalMs = -1, .frameMs = -1, .time = -1.0f, .frameTime = -1.0f, .timeScale = 0.0f};
    saved.Archive(archive);
    ASSERT_FALSE(archive.HasFailed());
    EXPECT_EQ(saved.fixedFrameMs, 5);
    EXPECT_FALSE(saved.paused);
    EXPECT_EQ(saved.totalMs, 0);
    EXPECT_EQ(saved.frameMs, 0);
    EXPECT_EQ(saved.time, 0.0f);
    EXPECT_EQ(saved.frameTime, 0.0f);
    // The pause saved 100 + 20 and its frame of 20. The resume, the later frame and the reset
    // leave both alone, although the running values are back at zero.
    EXPECT_EQ(saved.savedTotalMs, 120);
    EXPECT_EQ(saved.savedFrameMs, 20);
    EXPECT_EQ(saved.timeScale, 1.0f);
}

TEST_F(Timer, ADamagedSavedTimeGoesOnFromTheSavedTotal) {
    struct Case {
        float time, frameTime;
    };
    for (const Case& c : {Case{1e30f, 0.0f}, Case{-1e30f, 0.0f}, Case{5.0f, 1e30f}}) {
        SCOPED_TRACE(c.time);
        CMedia archive;
        ASSERT_TRUE(archive.OpenWrite("damaged", "sav"));
        // The milliseconds are plausible and one of the float values is absurd, so the timer has
        // to go on from 5000 ms: 5000 + 16 = 5016.
        SavedTimer{.totalMs = 5000, .frameMs = 16, .time = c.time, .frameTime = c.frameTime}.Archive(archive);
        archive.Close();

        ASSERT_TRUE(archive.OpenRead("damaged", "sav"));
        timer.Archive(archive);
        Frame(16);
        EXPECT_EQ(timer.GetFrameMs(), 16u);
        EXPECT_EQ(timer.GetTotalMs(), 5016u);
        EXPECT_FLOAT_EQ(timer.GetTime(), 5.016f);
    }
}

TEST(SystemTimer, MeasuresTheSystemsClock) {
    CSysTimer timer;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(timer.Update());
    EXPECT_GE(timer.GetFrameMs(), 45u);
    // A busy machine may sleep far longer than asked, so the upper bound is wide.
    EXPECT_LT(timer.GetFrameMs(), 2000u);
    // The milliseconds are truncated, so the seconds may lie up to one millisecond above them.
    EXPECT_NEAR(timer.GetFrameTime(), timer.GetFrameMs() * 0.001f, 0.001f);
}

}  // namespace
