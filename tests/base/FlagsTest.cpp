/*
 * Checks a flag set over a byte-sized enum, including a bit without a name.
 */
#include "base/Flags.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

enum class Side : uint8_t { Left = 0x1, Right = 0x2, Top = 0x4 };
KAVLO_FLAGS(Side);

TEST(Flags, TellsAllFromAnyAndKeepsUnnamedBits) {
    auto sides = Flags<Side>::FromBits(0x81);
    EXPECT_TRUE(sides.HasAny(Side::Left | Side::Right));
    EXPECT_FALSE(sides.Has(Side::Left | Side::Right));

    // 81 becomes 87, then 86 without Left, then 82 without Top; the unnamed 80 survives.
    sides.Set(Side::Right | Side::Top);
    sides.Set(Side::Left, false);
    sides.Toggle(Side::Top);
    EXPECT_EQ(sides.Bits(), 0x82);
    EXPECT_EQ(sides & Side::Right, Side::Right);
}

}  // namespace
