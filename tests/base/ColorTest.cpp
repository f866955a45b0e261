#include "base/Color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Color, AChannelNeverSpillsIntoItsNeighbour) {
    EXPECT_EQ(PackColor(0x12, 0x34, 0x56, 0x78), 0x12345678u);
    EXPECT_EQ(PackColor(0, 0x101, -1, 0), 0x0001ff00u);
    EXPECT_EQ(WithAlphaByte(0x12345678, 0x1ab), 0xab345678u);
}

TEST(Color, FractionsAreTruncatedAndLimited) {
    EXPECT_EQ(PackFractions(1.0f, 0.5f, -3.0f, 7.0f), 0xff7f00ffu);
    EXPECT_EQ(WithAlpha(0x12345678, 0.999f), 0xfe345678u);
    EXPECT_EQ(WithAlpha(0x12345678, std::nanf("")), 0x00345678u);
}

TEST(Color, ScalingTouchesOnlyItsChannelsAndSaturates) {
    EXPECT_EQ(ScaleAlpha(0xff804020, 0.5f), 0x7f804020u);
    EXPECT_EQ(ScaleRgb(0x40804020, 3.0f), 0x40ffc060u);
    EXPECT_EQ(ScaleColor(0x40804020, 0.5f), 0x20402010u);
    EXPECT_EQ(ScaleColor(0x40804020, -1.0f), 0u);
    EXPECT_EQ(ScaleColor(0x40804020, 1e10f), 0xffffffffu);
    EXPECT_EQ(ScaleColor(0x40804020, std::nanf("")), 0u);
}

}  // namespace
