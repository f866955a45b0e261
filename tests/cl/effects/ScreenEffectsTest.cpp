/*
 * Drives the effects that cover the whole view through the global g_pCLFX and checks what a frame
 * leaves behind. Tests set cvars, send events or switch screen modes, run a short frame with
 * RunEffects, then compare the drawn quads, cvars, sounds or post effect. State carries on through
 * a test, so the order of its steps matters.
 */
#include "cl/effects/EffectKit.h"
#include "tests/cl/effects/EffectsRig.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class ScreenEffectsTest : public EffectsTest {
protected:
    // Also empties the rig's quad list, so each call yields only what was drawn since the last
    // one.
    std::vector<uint32_t> ColorsOfAFrame() {
        RunEffects(10);
        std::vector<uint32_t> colors;
        for (const host::DrawnQuad& quad : TakeQuads()) colors.push_back(quad.color);
        return colors;
    }
};

TEST_F(ScreenEffectsTest, TintsLastOneFrameAndAFlashUntilItIsTakenOff) {
    SendEvent(134, {.entity = 2});
    g_pCLFX->m_TintQueue.Add(1);
    EXPECT_THAT(ColorsOfAFrame(), ElementsAre(1, 0x80808080));
    // Four tints are queued but three are drawn; even the flash's 0x80808080 is missing from this
    // frame, though the flash is still on.
    for (const uint32_t color : {1, 2, 3, 4}) g_pCLFX->m_TintQueue.Add(color);
    EXPECT_THAT(ColorsOfAFrame(), ElementsAre(1, 2, 3));

    g_video_started->SetInt(1);
    // This tint is used up while the video hides everything: afterwards the flash alone returns,
    // without the 1.
    g_pCLFX->m_TintQueue.Add(1);
    EXPECT_THAT(ColorsOfAFrame(), IsEmpty());
    g_video_started->SetInt(0);
    EXPECT_THAT(ColorsOfAFrame(), ElementsAre(0x80808080));
    SendEvent(134, {.entity = 0});
    EXPECT_THAT(ColorsOfAFrame(), IsEmpty());
}

TEST_F(ScreenEffectsTest, ScreenModesCombineIntoOneLook) {
    // Each row starts from the modes the row before left. Enabling 1 on top of 6 gives 5, as 1
    // takes the place of 2 while 4 stays; disabling 4 last empties the modes but leaves the look
    // at 2.
    const struct {
        bool enable;
        int mode, modes, look;
    } steps[] = {{true, 1, 1, 0},  {true, 2, 2, 1},  {true, 4, 6, 3}, {true, 1, 5, 4},
                 {false, 1, 4, 2}, {false, 2, 4, 2}, {false, 4, 0, 2}};
    cl_fx_likefilm->SetInt(0);
    for (const auto& step : steps) {
        const ScreenMode mode{step.mode};
        step.enable ? g_pCLFX->EnableScreenMode(mode) : g_pCLFX->DisableScreenMode(mode);
        RunEffects(10);
        EXPECT_EQ(g_pCLFX->GetScreenModes().Bits(), step.modes);
        EXPECT_EQ(r_pe_param4->intValue, step.look);
        EXPECT_EQ(r_vision_mode->intValue, step.modes ? 0x80 : 0);
    }

    // A disable that leaves two modes on does not write the look, whoever set it last.
    g_pCLFX->EnableScreenMode(ScreenMode::Sniper | ScreenMode::DamagePowerUp);
    // No row above gives a look of 7, so it survives only if the disable writes nothing.
    r_pe_param4->SetInt(7);
    g_pCLFX->DisableScreenMode(ScreenMode::Berserk);
    EXPECT_EQ(r_pe_param4->intValue, 7);
}

TEST_F(ScreenEffectsTest, TheSniperViewStartsItsSoundsOnceAndCutsThemOff) {
    const SampleHandle loop = g_pCLFX->m_Sounds.m_hSniperLoop;
    g_pCLFX->EnableScreenMode(ScreenMode::Sniper);
    g_pCLFX->EnableScreenMode(ScreenMode::Sniper);
    EXPECT_EQ(engine.sound.GetChannels().size(), 1u);
    EXPECT_TRUE(engine.sound.IsSamplePlaying(loop) && engine.sound.GetMix().exclusive);

    g_pCLFX->DisableScreenMode(ScreenMode::Sniper);
    // One channel again, but now it plays the closing sound instead of the loop.
    ASSERT_EQ(engine.sound.GetChannels().size(), 1u);
    EXPECT_EQ(engine.sound.GetChannels().begin()->second.sample,
              engine.sound.FindSample("waves/players/sfx/end_sniper"));
    EXPECT_FALSE(engine.sound.IsSamplePlaying(loop) || engine.sound.GetMix().exclusive);
}

TEST_F(ScreenEffectsTest, TheFilmLookGivesWayToOtherLooksAndACutScenePutsThoseBack) {
    const auto lookAfterAFrame = [&] {
        RunEffects(10);
        return PostEffect::Current();
    };
    cl_fx_likefilm->SetInt(1);
    world.isDeathCameraRunning = true;
    EXPECT_EQ(lookAfterAFrame().visionMode, 0);
    world.isDeathCameraRunning = false;
    EXPECT_THAT(lookAfterAFrame(), FieldsAre(2, 0.003f, 0.25f, 0.0f));
    cl_fx_likefilm->SetInt(0);
    EXPECT_EQ(lookAfterAFrame().visionMode, 0);

    cl_fx_likefilm->SetInt(1);
    PostEffect{4, 1.0f, 2.0f, 3.0f}.Apply();
    world.player.m_nGameState = ViewMode::CutScene;
    EXPECT_THAT(lookAfterAFrame(), FieldsAre(2, 0.005f, 0.5f, 0.0f));
    // A second frame inside the scene: if the look were kept anew each frame, the scene's own
    // values would replace the 4, 1, 2, 3 expected below.
    RunEffects(10);
    world.player.m_nGameState = ViewMode::Normal;
    EXPECT_THAT(lookAfterAFrame(), FieldsAre(4, 1.0f, 2.0f, 3.0f));
}

TEST_F(ScreenEffectsTest, ComingOutOfTheWaterLeavesDropsOnce) {
    Spy({EffectId::ScreenDrop});
    cl_fx_water->SetInt(2);
    EXPECT_THAT(ColorsOfAFrame(), ElementsAre(0xff3b6678, 0xff030303));
    cl_fx_water->SetInt(1);
    EXPECT_THAT(ColorsOfAFrame(), IsEmpty());
    RunEffects(10);
    // Spawns pile up over all three frames, so drops made again in the second dry frame would
    // exceed 70.
    EXPECT_EQ(TakeSpawns().size(), 70u);
}

TEST_F(ScreenEffectsTest, ALensFlareNeedsALightInFrontAndNearTheMiddle) {
    // w is z, and the depth is always a half.
    XMatrix projection;
    projection.At(2, 2) = 0.5f;
    projection.At(2, 3) = 1.0f;
    projection.At(3, 3) = 0.0f;
    engine.renderer.SetCamera({}, projection);

    // With w = z the light lands at 25 / 100 = 0.25 from the middle, near enough to flare.
    g_pCLFX->DrawLensFlare({0.0f, 25.0f, 100.0f}, 2.0f, 100.0f);
    const auto quads = TakeQuads();
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_EQ(quads[0].centre, (XVec2{320.0f, 210.0f}));
    EXPECT_EQ(quads[2].centre, (XVec2{320.0f, 285.0f}));
    EXPECT_EQ(quads[2].size, (XVec2{100.0f, 70.0f}));
    EXPECT_EQ(quads[2].color, PackColor(255, 19, 15, 7));

    // A light in the eye's plane or behind it divides by a w of 0 or below, and would flare in the middle of the view.
    for (const XVec3 light : {XVec3{51, 0, 100}, XVec3{0, 0, 0}, XVec3{0, 0, -100}}) {
        // The first light is at 51 / 100 = 0.51, too far to the side although it is in front.
        g_pCLFX->DrawLensFlare(light, 1.0f, 100.0f);
    }
    g_pCLFX->DrawLensFlare({0, 0, 100}, 0.0f, 100.0f);
    EXPECT_THAT(TakeQuads(), IsEmpty());
}

}  // namespace
