/*
 * Checks that setting a CVar from an integer or a float brings its text, float and integer forms
 * into step.
 */
#include "engine/CVar.h"

#include <gtest/gtest.h>

TEST(CVar, SetIntWritesAllThreeFormsAndKeepsTheFlags) {
    // The first text is longer than the new one, so characters left over from it would show.
    CVar variable{.text = "a longer text", .flags = CVarFlag::Archive};
    variable.SetInt(7);
    EXPECT_STREQ(variable.text, "7");
    EXPECT_EQ(variable.floatValue, 7.0f);
    EXPECT_EQ(variable.intValue, 7);
    EXPECT_EQ(variable.flags, CVarFlag::Archive);
}

TEST(CVar, SetFloatShowsDecimalsOnlyForAFractionAndTruncatesTowardZero) {
    const struct {
        float value;
        const char* text;
        // Rounding down would turn -1.7 into -2.
        int32_t integer;
    } cases[] = {{2.0f, "2", 2}, {2.5f, "2.500000", 2}, {-1.7f, "-1.700000", -1}, {-3.0f, "-3", -3}};

    for (const auto& expected : cases) {
        CVar variable;
        variable.SetFloat(expected.value);
        EXPECT_STREQ(variable.text, expected.text);
        EXPECT_EQ(variable.floatValue, expected.value);
        EXPECT_EQ(variable.intValue, expected.integer);
    }
}
