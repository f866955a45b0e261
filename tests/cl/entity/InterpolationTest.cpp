/*
 * Checks how an entity moves between its previous and current state: position, angles, blur
 * velocity and animation channels. Position tests set the two states and fraction and then call
 * Lerp or Frame, while channel tests call InterpolateAnimChannel directly. Several compare floats
 * exactly, so the order of the arithmetic in the code under test is part of what they hold fast.
 */
#include "cl/entity/InterpolateAnimChannel.h"
#include "tests/cl/entity/EntityFixture.h"

namespace {

using Interpolation = EntityTest;

TEST_F(Interpolation, RunsFromThePreviousStateToExactlyTheCurrent) {
    // So far from the target, the plain form a + (b - a) * t loses it: in single precision 0.1 -
    // 1e8 is -1e8, and the sum at t = 1 is 0 instead of 0.1. The exact comparison at the end
    // catches that.
    entity.previous.origin = {1e8f, 0.0f, 0.0f};
    entity.current.origin = {0.1f, 100.0f, 0.0f};
    entity.current.angles.pitch = 90.0f;

    fraction = 0.5f;
    entity.Lerp();
    EXPECT_FLOAT_EQ(entity.m_vOrigin.y, 50.0f);
    EXPECT_NEAR(entity.m_vAngles.pitch, 45.0f, 0.01f);
    EXPECT_NEAR(entity.m_Channels[0].turn, 0.25f, 0.001f);

    fraction = 1.0f;
    entity.Lerp();
    EXPECT_EQ(entity.m_vOrigin, entity.current.origin);
}

TEST_F(Interpolation, LeavesAnInactiveEntityAloneAndSnapsOnRequest) {
    entity.current.origin = {100.0f, 0.0f, 0.0f};
    entity.current.channel0.travel = 5.0f;
    entity.current.flags = EntityFlag::NoLerp;
    fraction = 0.5f;

    entity.Deactivate();
    entity.Lerp();
    EXPECT_EQ(entity.m_vOrigin, XVec3{});

    // Clears the field directly, so the entity counts as active again without the other effects of
    // Activate.
    entity.inactive = 0;
    entity.Lerp();
    // NoLerp takes the current origin at once, although fraction is one half, and clears the
    // travel of 5 instead of passing it on.
    EXPECT_EQ(entity.m_vOrigin, entity.current.origin);
    EXPECT_EQ(entity.m_Channels[0].travel, 0.0f);
}

TEST_F(Interpolation, ThePlayersEntityStandsAtThePlayerExceptInACutScene) {
    entity.current.flags = EntityFlag::LocalPlayer;
    entity.current.origin = {100.0f, 0.0f, 0.0f};
    playerOrigin = {1.0f, 2.0f, 3.0f};
    // The flag alone does not name the player's entity; the number in the player state has to
    // agree with it.
    player.playerEntity = kNumber;

    entity.Lerp();
    EXPECT_EQ(entity.m_vOrigin, playerOrigin);

    player.m_nGameState = ViewMode::CutScene;
    entity.Lerp();
    EXPECT_EQ(entity.m_vOrigin, entity.current.origin);
}

TEST_F(Interpolation, BlurVelocityIsCappedAndProjectedOnTheViewPlane) {
    RunFrame(100);
    entity.current.renderFlags = RenderFlag::MotionVector;
    entity.current.origin = {300.0f, 0.0f, 400.0f};  // 5000 a second, three fifths of it across the view.
    entity.Frame();

    // The entity moves 500 units in 0.1 s. The speed of 5000 is capped to 1500, and three fifths
    // of that, 900, lie across the view. This length is laid along the direction of motion (0.6,
    // 0, 0.8), which gives 540 and 720.
    EXPECT_NEAR(entity.m_vVelocity.x, 0.6f * 900.0f, 0.1f);
    EXPECT_NEAR(entity.m_vVelocity.z, 0.8f * 900.0f, 0.1f);
    EXPECT_FLOAT_EQ(entity.m_Channels[0].travel, -300.0f);
}

TEST_F(Interpolation, BlurVelocityIsWorkedOutInTheOrderOfItsFormula) {
    // A view turned about all three axes, so that every element of the rotation takes part.
    viewer.view.m[0] = 0.36f, viewer.view.m[1] = 0.48f, viewer.view.m[2] = -0.8f;
    viewer.view.m[4] = -0.8f, viewer.view.m[5] = 0.6f, viewer.view.m[6] = 0.0f;
    viewer.view.m[8] = 0.48f, viewer.view.m[9] = 0.64f, viewer.view.m[10] = 0.6f;
    entity.current.renderFlags = RenderFlag::MotionVector;
    const float* m = viewer.view.m;

    // At 30 ms a frame the first three motions stay below the cap of 1500 and the last two exceed
    // it: (0.7, 1.3, -2.9) is about 108 a second, (70.3, 13.1, -29.7) about 2580.
    for (const XVec3 motion : {XVec3{0.7f, 1.3f, -2.9f}, XVec3{3.1f, -0.37f, 1.9f}, XVec3{0.11f, 0.23f, 0.05f},
                               XVec3{70.3f, 13.1f, -29.7f}, XVec3{-31.1f, 53.7f, 11.9f}}) {
        SCOPED_TRACE(testing::Message() << motion.x << " " << motion.y << " " << motion.z);
        RunFrame(30);
        entity.current.origin = entity.m_vOrigin + motion;
        // The movement is measured from m_vOrigin, not taken from motion, because adding motion to
        // the origin may already have rounded it.
        const XVec3 before = entity.m_vOrigin;
        entity.Frame();

        XVec3 v = (entity.m_vOrigin - before) / g_pTimer->GetFrameTime();
        const float s = v.Length();
        float k = 1.0f / s;
        if (s > 1500.0f) {
            v = v * (1500.0f / s);
            // After the cap the factor comes from the limit itself; taking it from the length of
            // the scaled vector could differ in the last bit.
            k = 1.0f / 1500.0f;
        }
        const float a = m[0] * v.x + m[4] * v.y + m[8] * v.z;
        const float b = m[1] * v.x + m[5] * v.y + m[9] * v.z;
        // Multiplies from left to right, first by k and then by the root. Another grouping may
        // round differently and fail the exact comparison.
        EXPECT_EQ(entity.m_vVelocity, v * k * std::sqrt(a * a + b * b));
    }
}

TEST_F(Interpolation, AnimationTimeRunsThroughTheWrap) {
    AnimChannelState out;
    // A time that falls within one animation means that it has wrapped: 0.1 is taken as 1.1, and
    // halfway from 0.9 lies 1.0. The result is not brought back to 0.
    InterpolateAnimChannel({.anim = 3, .time = 0.9f}, {.anim = 3, .time = 0.1f}, out, 0.5f);
    EXPECT_FLOAT_EQ(out.time, 1.0f);
}

TEST_F(Interpolation, ABlendRunsOnlyOnceBothStatesAgree) {
    gm->pCvars->SetFloat("g_crossblendtime", 0.5f);
    // Sets the frame time to 0.1 s for all the calls below, as no further frame runs.
    RunFrame(100);
    const AnimChannelState walk{.anim = 1, .time = 0.4f};
    const AnimChannelState run{.anim = 2};
    AnimChannelState out;

    for (int frame = 0; frame < 5; ++frame) InterpolateAnimChannel(walk, run, out, 0.5f);
    // After five calls with differing states the blend is still on when both first agree, and it
    // keeps walk's animation and its time of 0.4 as the source. The next call ends it, and run
    // becomes the previous animation.
    InterpolateAnimChannel(run, run, out, 0.5f);
    EXPECT_TRUE(out.blending);
    EXPECT_EQ(out.previousAnim, 1);
    EXPECT_EQ(out.previousTime, 0.4f);

    InterpolateAnimChannel(run, run, out, 0.5f);
    EXPECT_FALSE(out.blending);
    EXPECT_EQ(out.previousAnim, 2);

    gm->pCvars->SetInt("cl_crossblend", 0);
    // With the setting at 0 a change of animation starts no blend, and the new animation is the
    // previous one at once.
    InterpolateAnimChannel(run, walk, out, 0.5f);
    EXPECT_FALSE(out.blending);
    EXPECT_EQ(out.previousAnim, 1);
}

TEST_F(Interpolation, AnOverlayStartsAtOnceAndIsThenInterpolated) {
    const AnimChannelState none{.overlayAnim = kNoOverlayAnim};
    const AnimChannelState light{.overlayAnim = 4, .overlayWeight = 0.1f, .overlayTime = 0.1f};
    const AnimChannelState heavy{.overlayAnim = 5, .overlayWeight = 0.7f, .overlayTime = 0.7f};
    AnimChannelState out;

    // There is no earlier overlay to start from, so the weight is the full 0.7 and not a quarter
    // of it.
    InterpolateAnimChannel(none, heavy, out, 0.25f);
    EXPECT_EQ(out.overlayWeight, 0.7f);
    EXPECT_EQ(out.overlayTime, 0.7f);
    // The weight is (1 - t) 0.1 + t 0.7 and the time 0.1 + (0.7 - 0.1) t, in single precision: at t = 0.45 the two
    // ways of writing it part by one step.
    InterpolateAnimChannel(light, heavy, out, 0.45f);
    EXPECT_EQ(out.overlayWeight, 0.370000005f);
    EXPECT_EQ(out.overlayTime, 0.369999975f);
    EXPECT_EQ(out.overlayAnim, 5);
    // An overlay that ends is dropped at once too, without fading over the fraction.
    InterpolateAnimChannel(heavy, none, out, 0.25f);
    EXPECT_EQ(out.overlayAnim, kNoOverlayAnim);
}

}  // namespace
