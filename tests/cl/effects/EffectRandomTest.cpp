/*
 * Replays the draws of the random vector helpers on a copy of the module's generator, to pin their
 * order and scaling.
 */
#include "cl/effects/EffectRandom.h"

#include <gtest/gtest.h>

namespace {

TEST(EffectRandom, VectorsDrawXThenYThenZ) {
    RandomGenerator ahead = ModuleRandom();
    const auto next = [&](float scale, float offset) {
        XVec3 vector;
        // A loop fixes the order of the draws, which function arguments would not.
        for (int axis = 0; axis < 3; ++axis) vector[axis] = ahead.NextFloat() * scale + offset;
        return vector;
    };

    EXPECT_EQ(RandomFractionVector(), next(1.0f, 0.0f));
    EXPECT_EQ(RandomCentredVector(), next(1.0f, -0.5f));
    EXPECT_EQ(RandomSignedVector(), next(2.0f, -1.0f));
    EXPECT_EQ(RandomDirection(), next(1.0f, -0.5f).Normalized());
    // Equal states show that the helpers drew exactly 4 * 3 = 12 numbers.
    EXPECT_EQ(ModuleRandom(), ahead);
}

}  // namespace
