/*
 * Runs the functions that register the client's variables and look up the engine's, then checks
 * the recorded calls and the values seen through the global pointers.
 */
#include "cl/core/Variables.h"

#include "tests/support/EngineRig.h"

namespace {

using VariablesTest = EngineTest;

TEST_F(VariablesTest, RegistersTheClientsOwnWithKindDefaultAndFlags) {
    // Discards calls recorded during setup, which would otherwise add to the count below.
    TakeCalls();
    RegisterClientVariables();
    const Lines calls = TakeCalls("Register");
    ASSERT_EQ(calls.size(), 176u);
    EXPECT_THAT(calls.front(), testing::HasSubstr("cl_exclusive_mouse"));
    EXPECT_THAT(calls.back(), testing::HasSubstr("cl_credits_align_offset2"));

    EXPECT_EQ(cl_fov->intValue, 90);
    EXPECT_EQ(cl_mouse_lr->floatValue, -0.1f);
    EXPECT_STREQ(cl_hud_file->text, "main.hud");
    EXPECT_EQ(cl_forwardmove->flags.Bits(), 0xc0au);
    EXPECT_EQ(cl_fx_weather->flags.Bits(), 0x2028u);
}

TEST_F(VariablesTest, FindsTheEnginesWithTheirValues) {
    engine.cvars.SetFloat("cl_vol_snd", 0.25f);
    TakeCalls();
    FindEngineVariables();
    EXPECT_EQ(TakeCalls("Register").size(), 49u);
    // The value set beforehand survives registration instead of giving way to a default.
    EXPECT_EQ(cl_vol_snd->floatValue, 0.25f);
}

}  // namespace
