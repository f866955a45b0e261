#include "Quib/GUIShared/Geometry.h"

#include <climits>

#include "tests/support/ToolkitRig.h"

namespace {

TEST(Rect, ContainsAllFourEdges) {
    const TRect2D rect(10, 20, 30, 40);
    for (const TPoint2D point : {TPoint2D(10, 20), {30, 40}}) EXPECT_TRUE(rect.Contains(point));
    for (const TPoint2D point : {TPoint2D(9, 20), {10, 19}, {31, 40}, {30, 41}}) EXPECT_FALSE(rect.Contains(point));
}

TEST(Rect, MovesGrowsAndIntersects) {
    EXPECT_EQ(TRect2D(5, 5, 15, 25).MoveToOrigin(), TRect2D(0, 0, 10, 20));
    EXPECT_EQ(TRect2D(0, 0, 10, 10).AddPoint({1, 2}), TRect2D(1, 2, 11, 12));
    EXPECT_EQ(TRect2D(0, 0, 10, 10).Deflate(2), TRect2D(2, 2, 8, 8));
    EXPECT_EQ(TRect2D(0, 0, 10, 10).Inflate({1, 2}), TRect2D(-1, -2, 11, 12));

    const TRect2D apart = TRect2D(0, 0, 10, 10).Intersect({20, 20, 30, 30});
    EXPECT_EQ(apart, TRect2D(20, 20, 10, 10));
    EXPECT_FALSE(apart.IsNotEmpty());
}

TEST(Geometry, ArithmeticWraps) {
    EXPECT_EQ(TPoint2D(INT_MAX, 0) + 1, TPoint2D(INT_MIN, 1));
    EXPECT_EQ(TRect2D(INT_MIN, 0, INT_MAX, 0).Width(), -1);
    EXPECT_EQ(MakeInt64(4294967295, 1), 8589934591);
}

}  // namespace
