/*
 * Checks the packing and scaling of 32-bit colours, with alpha in the top byte, then red, green
 * and blue. Whole-number channels are masked to eight bits, while fractions and scaled channels
 * are limited to the range of a byte.
 */
#include "base/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Color, AChannelNeverSpillsIntoItsNeighbour) {
    EXPECT_EQ(PackColor(0x12, 0x34, 0x56, 0x78), 0x12345678u);
    // Red 0x101 keeps its low byte 01, and green -1 becomes ff; limiting them instead would give
    // ff and 00.
    EXPECT_EQ(PackColor(0, 0x101, -1, 0), 0x0001ff00u);
    EXPECT_EQ(WithAlphaByte(0x12345678, 0x1ab), 0xab345678u);
}

TEST(Color, FractionsAreTruncatedAndLimited) {
    // Half of 255 is 127.5, cut to 7f. Below, 0.999 gives 254.7 and so fe, and a value that is not
    // a number counts as 0.
    EXPECT_EQ(PackFractions(1.0f, 0.5f, -3.0f, 7.0f), 0xff7f00ffu);
    EXPECT_EQ(WithAlpha(0x12345678, 0.999f), 0xfe345678u);
    EXPECT_EQ(WithAlpha(0x12345678, std::nanf("")), 0x00345678u);
}

TEST(Color, ScalingTouchesOnlyItsChannelsAndSaturates) {
    EXPECT_EQ(ScaleAlpha(0xff804020, 0.5f), 0x7f804020u);
    // Red 80 times 3 is 384 and stops at ff, green 40 gives c0 and blue 20 gives 60; alpha stays
    // 40.
    EXPECT_EQ(ScaleRgb(0x40804020, 3.0f), 0x40ffc060u);
    EXPECT_EQ(ScaleColor(0x40804020, 0.5f), 0x20402010u);
    EXPECT_EQ(ScaleColor(0x40804020, -1.0f), 0u);
    EXPECT_EQ(ScaleColor(0x40804020, 1e10f), 0xffffffffu);
    EXPECT_EQ(ScaleColor(0x40804020, std::nanf("")), 0u);
    static_assert(ScaleColor(0x40804020, 0.5f) == 0x20402010u);
}

TEST(Color, ScalingAllFourChannelsIsScalingEachOnItsOwn) {
    const float factors[] = {0.0f,
                             -0.0f,
                             1.0f,
                             0.5f,
                             0.999999f,
                             1.000001f,
                             1.0f / 255.0f,
                             254.5f / 255.0f,
                             255.0f / 254.0f,
                             1e-40f,
                             -1e-40f,
                             3.7f,
                             -0.25f,
                             std::numeric_limits<float>::infinity()};
    // The factors lie on both sides of 1 and include subnormal numbers and infinity, which times a
    // zero channel is not a number. ScaleColor must agree with ScaleChannel even there.
    for (const float factor : factors) {
        for (int value = 0; value < 256; ++value) {
            // Each channel takes its turn with the value, beside neighbours that it must not disturb.
            const uint32_t colors[] = {PackColor(value, 0xff, 0x01, 0x80), PackColor(0x01, value, 0x80, 0xff),
                                       PackColor(0x80, 0xff, value, 0x01), PackColor(0xff, 0x80, 0x01, value)};
            for (const uint32_t color : colors) {
                const uint32_t expected =
                    PackColor(ScaleChannel(AlphaOf(color), factor), ScaleChannel(RedOf(color), factor),
                              ScaleChannel(GreenOf(color), factor), ScaleChannel(BlueOf(color), factor));
                ASSERT_EQ(ScaleColor(color, factor), expected) << std::hex << color << " times " << factor;
            }
        }
    }
}

}  // namespace
