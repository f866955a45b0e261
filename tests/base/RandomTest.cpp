/*
 * Pins the exact sequence and arithmetic of the module's random numbers, since a seed must give
 * the same results bit for bit. The tests share one module-wide generator, so those that expect
 * particular values seed it first or copy its state.
 */
#include "base/Random.h"

#include <gtest/gtest.h>

#include <utility>

#include "base/XBBox.h"

namespace {

TEST(Random, ASeedReproducesItsDraws) {
    SeedRandom(7);
    const int first[] = {Rand(), Rand(), Rand()};
    SeedRandom(7);
    for (const int value : first) EXPECT_EQ(Rand(), value);
    SeedRandom(8);
    EXPECT_NE(Rand(), first[0]);
}

TEST(Random, ReachesBothEndsOfEachRangeAndNeverOne) {
    XBBox range = XBBox::Empty();
    SeedRandom(1);
    // Draws of 12 bits make the upper ends exact: 4095 / 4096 is 0.999755859375, and 4095 / 2048 -
    // 1 is 0.99951171875.
    for (int i = 0; i < 400'000; ++i) range.AddPoint({static_cast<float>(Rand()), RandomFloat(), RandomFloatSigned()});
    EXPECT_EQ(range.min, (XVec3{0.0f, 0.0f, -1.0f}));
    EXPECT_EQ(range.max, (XVec3{32767.0f, 0.999755859375f, 0.99951171875f}));
}

TEST(Random, EachValueComesFromTheLowTwelveBitsOfOneDraw) {
    RandomGenerator ahead = ModuleRandom();
    const auto bits = [&] { return static_cast<float>(ahead.Next() % 4096); };

    EXPECT_EQ(RandomFloat(), bits() / 4096);
    EXPECT_EQ(RandomFloatSigned(), bits() / 2048 - 1);
    // Braces evaluate their items from left to right, so the draws go to x, y and z in that order.
    const XVec3 point{(2047 - bits()) / 2048, (2047 - bits()) / 2048, (2047 - bits()) / 2048};
    EXPECT_EQ(RandomUnitVector(), point / point.Length());
    // Equal states show that no function took an extra draw.
    EXPECT_EQ(ModuleRandom(), ahead);
}

// Worked out by hand: the first three draws of seed 1 give (0.9794921875, -0.017578125, -0.09326171875), those of
// seed 3 (0.97607421875, -0.51416015625, 0.46142578125). Multiplied by the inverse of the length, the components of
// either would differ in their last bit.
TEST(Random, AUnitVectorIsThePointDividedByItsLength) {
    const std::pair<uint32_t, XVec3> cases[] = {
        {1, {0x1.fd9d0ep-1f, -0x1.24a8cep-6f, -0x1.842e2p-4f}},
        {3, {0x1.a1e9a2p-1f, -0x1.b8483ap-2f, 0x1.8b2p-2f}},
    };
    for (const auto& [seed, unit] : cases) {
        SeedRandom(seed);
        EXPECT_EQ(RandomUnitVector(), unit) << seed;
    }
}

}  // namespace
