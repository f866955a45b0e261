/*
 * Runs whole client frames on the test rig and checks what they leave behind: the order of the
 * renderer calls, the texts of the last frame and the measured frame rate. RunFrame drives the
 * client, TakeCalls hands out the recorded renderer calls and LastFrameTexts the drawn texts.
 * Variables, engine fields and the timer are set between frames, so the order of the steps within
 * a test matters.
 */
#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/game/CClEntManager.h"
#include "tests/cl/ClientRig.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class FrameTest : public ClientTest {
protected:
    // Runs one frame and reduces its calls to bare names, so "Begin2D(0, 1, 0)" is dropped and any
    // call starting with Flush stays without its arguments.
    Lines FrameSteps() {
        RunFrame();
        Lines calls = TakeCalls();
        std::erase_if(calls, [](const std::string& call) {
            return !call.starts_with("BeginFrame") && !call.starts_with("Flush") && !call.starts_with("EndFrame");
        });
        for (std::string& call : calls) call = call.substr(0, call.find('('));
        return calls;
    }
};

TEST_F(FrameTest, TheOptimisedPipelineDrawsTheViewLastFromTheSecondFrameOn) {
    const Lines viewFirst = {"BeginFrame", "FlushSprites", "EndFrame"};
    EXPECT_EQ(FrameSteps(), viewFirst);
    EXPECT_THAT(FrameSteps(), ElementsAre("FlushSprites", "BeginFrame", "EndFrame"));
    r_optimizedgpupipeline->SetInt(0);
    EXPECT_EQ(FrameSteps(), viewFirst);

    // The idle frame counts too: three frames ran above, so the counter stands at 4, and the
    // profile depth must be back at 0.
    client.Client_IdleFrame(0);
    EXPECT_EQ(engine.renderer.GetFrameCount(), 4);
    EXPECT_EQ(engine.profileDepth, 0);
}

TEST_F(FrameTest, TheEnginesMessageBoxTakesTheTitleKeyFirst) {
    engine.book.Add({.key = "SYS_warning", .text = u"Warning"});
    engine.book.Add({.key = "SYS_changes", .text = u"Changed"});
    client.pEntities->ShowMessageBox("SYS_warning", "SYS_changes");
    RunFrame();
    const auto texts = LastFrameTexts();
    // The title stands above the text.
    const auto title = std::ranges::find(texts, "Warning", &DrawnText::text);
    const auto text = std::ranges::find(texts, "Changed", &DrawnText::text);
    // Both iterators are dereferenced below, so a missing text has to end the test here.
    ASSERT_TRUE(title != texts.end() && text != texts.end());
    EXPECT_LT(title->position.y, text->position.y);
}

TEST_F(FrameTest, EachSaveMarksOneFrame) {
    for (int save = 0; save < 2; ++save) {
        client.pEntities->SetSaving(true, "auto");
        EXPECT_FALSE(client.pEntities->IsScreenDrawn());
        // Two frames run, yet only one Begin2D may be recorded. The second pass shows that ending
        // a save arms the mark again.
        RunFrame();
        RunFrame();
        EXPECT_TRUE(client.pEntities->IsScreenDrawn());
        EXPECT_THAT(TakeCalls("Begin2D"), ElementsAre("Begin2D(0, 1, 0)"));
        client.pEntities->SetSaving(false, "");
    }
}

TEST_F(FrameTest, CameraShakeHalvesWithEachFrame) {
    g_pGame->m_View.m_vCameraShake[2] = {8, -8, 16};
    // Four halvings divide by 16: 8 becomes 0.5 and 16 becomes 1.
    for (int frame = 0; frame < 4; ++frame) RunFrame();
    EXPECT_EQ(g_pGame->m_View.m_vCameraShake[2], (XVec3{0.5f, -0.5f, 1}));
}

TEST_F(FrameTest, TheFrameRateIsMeasuredOnceASecond) {
    // Seven frames make 875 ms, short of a second, so the rate is still 0.
    for (int frame = 0; frame < 7; ++frame) RunFrame(125);
    EXPECT_EQ(cl_fps->floatValue, 0.0f);
    RunFrame(125);
    // The eighth frame completed 1000 ms, giving 8. This long frame must not change the result
    // before another second is full.
    RunFrame(500);
    EXPECT_EQ(cl_fps->floatValue, 8.0f);

    cl_drawfps->SetInt(1);
    RunFrame();
    EXPECT_THAT(LastFrameTexts(), Contains(DrawnText{"FPS: 8.00", {10, 410}, 0xffffff00}));
}

// A loaded game may set the clock back; measured from the old start, the rate would stand still until the clock
// had caught up with it again.
TEST_F(FrameTest, TheFrameRateIsMeasuredAgainAfterTheClockIsSetBack) {
    for (int frame = 0; frame < 8; ++frame) RunFrame(125);
    ASSERT_EQ(cl_fps->floatValue, 8.0f);
    for (int frame = 0; frame < 40; ++frame) RunFrame(125);
    g_pTimer->Reset();
    // Four frames of 250 ms fill a second, hence 4; a measurement stuck on the old start would
    // still show 8.
    for (int frame = 0; frame < 5; ++frame) RunFrame(250);
    EXPECT_EQ(cl_fps->floatValue, 4.0f);
}

TEST_F(FrameTest, StatisticsStackUpFromTheBottom) {
    engine.renderer.SetScreenSize(800, 600);
    cl_showinfo->SetInt(1);
    RunFrame();
    const auto brief = LastFrameTexts();
    ASSERT_EQ(brief.size(), 10u);
    EXPECT_EQ(brief[0], (DrawnText{"fps = 0.00", {10, 524}, 0xc0ffff00}));
    EXPECT_EQ(brief[8].text, "CL: total 0 snd 0 upd 0 solid 0");
    EXPECT_THAT(brief[9].text, StartsWith("MEM: "));

    cl_showinfo->SetInt(2);
    RunFrame();
    const auto full = LastFrameTexts();
    ASSERT_EQ(full.size(), 23u);
    // The detailed lines follow the ten brief ones and start 32 pixels higher.
    EXPECT_EQ(full[10].position.y, full[9].position.y - 32);

    cl_showinfo->SetInt(0);
    // One counter above zero brings out all five lines, even with cl_showinfo at 0.
    engine.renderer.screen.pwsFaces = 4;
    RunFrame();
    EXPECT_THAT(Wording(LastFrameTexts()), ElementsAre("pws faces = 4", "pws tverts = 0", "pws lverts = 0",
                                                       "pws tstreams = 0", "pws lstreams = 0"));
}

}  // namespace
