/*
 * Runs screen-wide effects frame by frame and checks what reaches the renderer: the quads drawn
 * for flashes and lens drops, and the console variables that a blur changes. A blur borrows those
 * variables, so its tests first set known values, let one short frame apply the blur, then end it
 * and compare exactly. A blur can end by its age, by cleared pools or by the death camera.
 */
#include "cl/effects/EffectKit.h"
#include "tests/cl/effects/EffectsRig.h"

namespace {

using ScreenTypesTest = EffectsTest;

TEST_F(ScreenTypesTest, AColourFlashGoesByTheCubeOfItsProgress) {
    // The alpha is 255 times the cube, truncated, and the 0x7f in the parameter plays no part. A
    // quarter of the way through, variant 0 rises to 255 * 0.25^3 = 3.98, so 0x03, while variant 1
    // falls to 255 * 0.75^3 = 107.6, so 0x6b.
    for (const auto& [variant, color] : {std::pair{0, 0x03102030u}, {1, 0x6b102030u}}) {
        Spawn(EffectId::ColorFlash, {.m_vOrigin = {1.0f}, .m_nVariant = variant, .m_nParam = 0x7f102030});
        RunEffects(250);
        EXPECT_EQ(TakeQuads().at(0).color, color);
        // Without this the first flash could still be drawn, and at(0) might read it instead of
        // the next variant's.
        g_pCLFX->ClearPools();
    }
}

TEST_F(ScreenTypesTest, OneBlurRunsAtATimeEvenAfterALoadAndGivesTheLookBack) {
    cl_fx_likefilm->SetInt(0);
    r_pe_param1->SetFloat(0.5f);
    Spawn(EffectId::DeafeningBlur);
    RunEffects(10);
    EXPECT_EQ(r_vision_mode->intValue, 4);
    EXPECT_NEAR(r_pe_param1->floatValue, 0.0035f, 1e-5f);

    SaveAndLoad();
    // The mode already reads 4 here, so the 0 expected at the end can't be a value picked up after
    // the load.
    r_vision_mode->SetInt(4);
    cl_fx_likefilm->SetInt(1);
    EXPECT_FALSE(Spawn(EffectId::DeafeningBlur, {.m_nVariant = 1}).IsAlive());
    cl_fx_likefilm->SetInt(0);
    RunEffects(100, 34);
    // One effect means that the blur came back from the save and the refused one left nothing
    // behind.
    EXPECT_EQ(CountEffects(), 1);
    RunEffects(100, 2);
    EXPECT_EQ(r_vision_mode->intValue, 0);
    EXPECT_EQ(r_pe_param1->floatValue, 0.5f);
}

TEST_F(ScreenTypesTest, ABlurWritesEachVariableOnlyInTheFormThatTheRendererReads) {
    r_pe_param1->SetInt(7);
    r_pe_param3->SetFloat(2.5f);
    Spawn(EffectId::DeafeningBlur);
    RunEffects(10);
    EXPECT_EQ(r_vision_mode->intValue, 4);
    EXPECT_NEAR(r_pe_param1->floatValue, 0.0035f, 1e-5f);
    // Only the float form changes; the integer and the text keep 7, so the variable's forms
    // disagree while the blur runs.
    EXPECT_EQ(r_pe_param1->intValue, 7);
    EXPECT_STREQ(r_pe_param1->text, "7");
    EXPECT_EQ(r_pe_param3->intValue, 0);
    EXPECT_EQ(r_pe_param3->floatValue, 2.5f);

    // No frame runs after this, so clearing the pools must itself put the values back.
    g_pCLFX->ClearPools();
    EXPECT_EQ(r_vision_mode->intValue, 0);
    EXPECT_EQ(r_pe_param1->floatValue, 7.0f);
    EXPECT_EQ(r_pe_param1->intValue, 7);
    EXPECT_EQ(r_pe_param3->floatValue, 2.5f);
    EXPECT_EQ(r_pe_param3->intValue, 0);
}

// The death camera takes the view and its look over; a blur running then ends and puts back what it found.
TEST_F(ScreenTypesTest, ABlurEndsAndGivesTheLookBackOnceTheDeathCameraRuns) {
    for (const EffectId type : {EffectId::DeafeningBlur, EffectId::BlastVisionPulse}) {
        cl_fx_likefilm->SetInt(0);
        r_vision_mode->SetInt(0);
        r_pe_param1->SetFloat(0.5f);
        r_pe_param2->SetFloat(0.25f);
        // Three different values, each exact as a float, so that a swap between the parameters
        // would show.
        r_pe_param3->SetFloat(0.125f);
        Spawn(type);
        RunEffects(10);
        // Had no blur started, the checks after the death camera would pass without showing
        // anything.
        ASSERT_EQ(CountEffects(), 1) << static_cast<int>(type);
        ASSERT_EQ(r_vision_mode->intValue, 4) << static_cast<int>(type);

        world.isDeathCameraRunning = true;
        RunEffects(10);
        EXPECT_EQ(CountEffects(), 0) << static_cast<int>(type);
        EXPECT_EQ(r_vision_mode->intValue, 0) << static_cast<int>(type);
        EXPECT_EQ(r_pe_param1->floatValue, 0.5f) << static_cast<int>(type);
        EXPECT_EQ(r_pe_param2->floatValue, 0.25f) << static_cast<int>(type);
        EXPECT_EQ(r_pe_param3->floatValue, 0.125f) << static_cast<int>(type);
        world.isDeathCameraRunning = false;
    }
}

TEST_F(ScreenTypesTest, BloodOnTheLensWaitsForItsDelayAndWaterDoesNot) {
    Spawn(EffectId::ScreenDrop);
    Spawn(EffectId::ScreenDrop, {.m_nVariant = 1, .m_fParam = 1.0f});
    // At 500 ms only the water is drawn; by 600 ms the blood's delay has run out as well.
    RunEffects(100, 5);
    EXPECT_EQ(TakeQuads().size(), 1u);
    RunEffects(100);
    EXPECT_EQ(TakeQuads().size(), 2u);
}

}  // namespace
