#include "base/Random.h"

#include <gtest/gtest.h>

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
    for (int i = 0; i < 400'000; ++i) range.AddPoint({static_cast<float>(Rand()), RandomFloat(), RandomFloatSigned()});
    EXPECT_EQ(range.min, (XVec3{0.0f, 0.0f, -1.0f}));
    EXPECT_EQ(range.max, (XVec3{32767.0f, 0.999755859375f, 0.99951171875f}));
}

TEST(Random, EachValueComesFromTheLowTwelveBitsOfOneDraw) {
    RandomGenerator ahead = ModuleRandom();
    const auto bits = [&] { return static_cast<float>(ahead.Next() % 4096); };

    EXPECT_EQ(RandomFloat(), bits() / 4096);
    EXPECT_EQ(RandomFloatSigned(), bits() / 2048 - 1);
    const XVec3 point{(2047 - bits()) / 2048, (2047 - bits()) / 2048, (2047 - bits()) / 2048};
    EXPECT_EQ(RandomUnitVector(), point.Normalized());
    EXPECT_EQ(ModuleRandom(), ahead);
}

}  // namespace
