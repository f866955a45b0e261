/*
 * Plays deaths frame by frame and checks the camera's flight, the fading of sound and picture, and
 * what is put back afterwards. Die and Revive change the view mode in the player state and step
 * the game, and the tests then read the camera, the mixer and the console variables. Times in the
 * tests count from the end of Die, because the fade begins in its last frame. The length given to
 * the cry's sample has to be set before Die, as it decides when the fade gives way to the restored
 * volumes.
 */
#include <algorithm>
#include <cmath>

#include "engine/ServerEventRecord.h"
#include "tests/cl/game/StageFixture.h"

namespace {

class Death : public StageTest {
protected:
    Death() {
        // The two volumes differ, so a fade or a restore that mixed them up would show in the
        // expected values.
        cl_vol_snd->SetFloat(0.8f);
        cl_vol_ambient->SetFloat(0.6f);
    }

    /// Up to the frame in which the fade begins.
    void Die() {
        // Two frames are needed: the first asks for the last picture, the second saves the volumes
        // and begins the fade.
        state.m_nGameState = ViewMode::Dying;
        Step();
        Step();
    }

    void Revive() {
        state.m_nGameState = ViewMode::Normal;
        Step();
    }
};

TEST_F(Death, CameraFliesBackFallsAndRolls) {
    Die();
    // The name that the engine wrote into the path's text, which the path's length follows.
    EXPECT_EQ(game.m_Level.m_ScreenshotPath, "textures/system/last_frame");
    // The first 100 ms carry the camera 500 units back and 200 up, the next 100 ms another 500
    // back but 100 down, so the fall has set in by then.
    Step(100);
    EXPECT_THAT(Camera().origin, IsAbout(XVec3{-500, 200, 0}));
    Step(100);
    EXPECT_THAT(Camera().origin, IsAbout(XVec3{-1000, 100, 0}));
    EXPECT_THAT(Camera().lookAt, IsAbout(XVec3{4000, 1000, 0}));
    Play(1000);
    EXPECT_NEAR(std::abs(Camera().roll), 45.9f, 1.0f);
}

TEST_F(Death, CameraBouncesOffAWallAndStopsRolling) {
    // The block spans x from -900 to -300, so the first step towards -500 would end inside it and
    // the camera stays at 0. The next two steps bring it 250 units the other way, a quarter of the
    // speed it flew back with.
    scene.level.AddBlock({{-900, -5000, -5000}, {-300, 5000, 5000}});
    Die();
    Step(100);
    EXPECT_EQ(Camera().origin.x, 0.0f);
    Step(100);
    Step(100);
    EXPECT_NEAR(Camera().origin.x, 250.0f, 0.1f);
    EXPECT_EQ(Camera().roll, 0.0f);
}

TEST_F(Death, FadesUntilTheCryHasEnded) {
    engine.sound.GetSample(game.m_DeathCam.GetSample())->length = 6.0f;
    Die();
    // Half of the 5000 ms fade: 0.8 and 0.6 are halved, and the black tint has alpha 127 of 255.
    // The look is further on, since sqrt(2 * 0.5) is already 1, which gives r_pe_param2 its full
    // 0.8.
    Play(2500);
    EXPECT_NEAR(Mix().effectsVolume, 0.4f, 0.001f);
    EXPECT_NEAR(cl_vol_ambient->floatValue, 0.3f, 0.001f);
    EXPECT_THAT(effects.m_TintQueue.GetColors(), testing::ElementsAre(0x7f000000u));
    EXPECT_EQ(r_vision_mode->intValue, 2);
    EXPECT_NEAR(r_pe_param2->floatValue, 0.8f, 0.001f);

    // At 5500 ms the fade is over but the cry of 6 s is not, so the silence holds. The next second
    // passes the end of the cry and brings the volumes back.
    Play(3000);
    EXPECT_EQ(Mix().effectsVolume, 0.0f);
    EXPECT_TRUE(game.m_Level.m_hScreenshot.IsLoaded());

    Play(1000);
    EXPECT_EQ(Mix().effectsVolume, 0.8f);
    EXPECT_EQ(r_vision_mode->intValue, 0);
    EXPECT_FALSE(game.m_DeathCam.IsIdle());
}

TEST_F(Death, LoadsTheLastPictureBeforeItTurnsTheVolumesDownAndTakesTheLookInItsSteps) {
    engine.sound.GetSample(game.m_DeathCam.GetSample())->length = 6.0f;
    Die();
    Play(500);
    // A tenth of the fade: s = sqrt(0.2), r = 1 - s.
    const float s = std::sqrt(2.0f * (500.0f * 0.0002f));
    EXPECT_EQ(r_pe_param3->floatValue, 0.7f * s + 0.3f * (1.0f - s));
    EXPECT_EQ(r_pe_param1->floatValue, 0.004f * s + 0.0003f * (1.0f - s));
    EXPECT_EQ(r_pe_param2->floatValue, 0.8f * s);

    // Brings the time to 3740 ms. Dropping the calls made so far leaves the log with those of the
    // single frame that ends at 3760 ms.
    Play(3240);
    TakeCalls();
    Step();
    const Lines calls = TakeCalls();
    const auto first = [&calls](std::string_view name) {
        return std::ranges::find_if(calls, [name](const std::string& call) { return call.starts_with(name); });
    };
    ASSERT_NE(first("LoadTexture("), calls.end());
    EXPECT_LT(first("LoadTexture("), first("SetFloat(\"cl_vol_snd\""));
    EXPECT_LT(first("SetVolumes("), first("SetSampleVolume("));
}

TEST_F(Death, CameraStopsFiftySecondsAfterTheDeathEvenWhenALoadedGameStartsTheFadeAgain) {
    // A cry of 100 s keeps its end out of the way, so that the limit of fifty seconds is what
    // stops the camera.
    engine.sound.GetSample(game.m_DeathCam.GetSample())->length = 100.0f;
    Die();
    Play(30000);
    ServerEventRecord loaded{.code = EventCode::LoadedGameReady};
    game.HandleServerEvent(&loaded);
    Play(19960);
    const XVec3 moving = Camera().origin;
    Step();  // 49980 ms after the death
    const XVec3 last = Camera().origin;
    EXPECT_NE(last, moving);
    // This frame reaches 50000 ms and already leaves the camera where it was.
    Step();
    EXPECT_EQ(Camera().origin, last);
    Step();
    EXPECT_EQ(Camera().origin, last);
}

// The fade writes the floats of the parameters and the integer of the mode, the end the integer of the third.
TEST_F(Death, WritesOnlyTheFormOfEachValueThatItSets) {
    engine.sound.GetSample(game.m_DeathCam.GetSample())->length = 6.0f;
    // Values that neither the fade nor the end writes, so a write through the wrong form would
    // replace them.
    r_pe_param3->intValue = 1;
    r_vision_mode->floatValue = 5.0f;
    Die();
    // Past the middle of the fade sqrt(2 * 0.6) would exceed 1. The exact 0.7 shows that the step
    // is held at 1.
    Play(3000);
    EXPECT_EQ(r_pe_param3->floatValue, 0.7f);
    EXPECT_EQ(r_pe_param3->intValue, 1);
    EXPECT_EQ(r_vision_mode->intValue, 2);
    EXPECT_EQ(r_vision_mode->floatValue, 5.0f);

    Revive();
    EXPECT_EQ(r_pe_param3->intValue, 0);
    EXPECT_EQ(r_pe_param3->floatValue, 0.7f);
    EXPECT_EQ(r_pe_param2->floatValue, 1.0f);
    EXPECT_EQ(r_pe_param1->floatValue, 0.003f);
    EXPECT_EQ(r_vision_mode->intValue, 0);
    EXPECT_EQ(r_vision_mode->floatValue, 5.0f);
}

TEST_F(Death, RestoresTheVolumesOnceMoreWhenTheViewLeavesAFinishedCamera) {
    Die();
    Play(4600);
    ASSERT_EQ(cl_vol_snd->floatValue, 0.8f);
    // A change made after the camera has finished is lost: leaving the view writes the saved 0.8
    // again.
    cl_vol_snd->SetFloat(0.3f);
    Revive();
    EXPECT_EQ(cl_vol_snd->floatValue, 0.8f);
    EXPECT_EQ(Mix().effectsVolume, 0.8f);
}

TEST_F(Death, InANetworkGameHoldsTheSilenceUntilTheRespawn) {
    g_gamemode->SetInt(1);
    Die();
    // One frame of 9 s, after which the sound is still silent and the camera has not left its
    // place.
    Step(9000);
    EXPECT_EQ(Mix().effectsVolume, 0.0f);
    EXPECT_EQ(Camera().origin, XVec3{});
    Revive();
    EXPECT_EQ(Mix().effectsVolume, 0.8f);
    EXPECT_EQ(cl_vol_ambient->floatValue, 0.6f);
}

// A death that ends in the frame after the picture was asked for has saved no volumes yet. Restoring them anyway would
// set the volumes to those of an earlier death, or to silence.
TEST_F(Death, OfOneFrameLeavesTheVolumesAlone) {
    // This first death runs both frames and so saves 0.8, the value that a wrong restore would
    // bring back below.
    Die();
    Revive();
    cl_vol_snd->SetFloat(0.3f);
    state.m_nGameState = ViewMode::Dead;
    Step();
    Revive();
    EXPECT_EQ(cl_vol_snd->floatValue, 0.3f);
}

}  // namespace
