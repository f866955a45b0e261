/*
 * Draws through a renderer that records its fills and checks the recorded rectangles, their
 * colours and their order. The first tests fix how coordinates are transformed, which the line and
 * frame tests then build on with the default viewport. Borders are compared with a second model
 * made of single lines, so FrameRect must match LineTo and ShadeEdgeColor exactly. Blinking
 * depends on a clock that the tests advance by hand, and the caret changes its state only when it
 * is drawn.
 */
#include "tests/support/ToolkitRig.h"

namespace {

using testing::ElementsAre;
using Drawing = ToolkitTest;

TEST_F(Drawing, CoordinatesAreMovedThenScaledAndTruncated) {
    renderer.SetOrigin({1, -10});
    renderer.SetScale({1.5f, 0.5f});
    // The origin is added before scaling, and the result is cut towards zero: left (0 + 1) * 1.5 =
    // 1.5 gives 1, top (5 - 10) * 0.5 = -2.5 gives -2, not -3.
    renderer.SetClipRect({0, 5, 10, 21}, true);
    EXPECT_EQ(renderer.GetClipRect(), TRect2D(1, -2, 16, 5));

    renderer.ResetViewport();
    renderer.FillRectDefault({1, 2, 3, 4});
    EXPECT_THAT(renderer.FilledRects(), ElementsAre(TRect2D(1, 2, 3, 4)));
    EXPECT_EQ(renderer.GetClipRect(), TRect2D(0, 0, 800, 600));
}

TEST_F(Drawing, AtScaleOneOnlyCoordinatesBeyondAFloatsPrecisionChange) {
    renderer.SetOrigin({1, 2});
    // Beyond 2^24 a float holds only even numbers. The right side, 2^24 + 2 + 1, is odd and rounds
    // to 2^24 + 4, while the bottom, -2^24 - 4 + 2, is even and stays exact.
    TRect2D rect(0, 0, (1 << 24) + 2, -(1 << 24) - 4);
    renderer.ApplyScaleToRect(rect);
    EXPECT_EQ(rect, TRect2D(1, 2, (1 << 24) + 4, -(1 << 24) - 2));

    rect = {-3, 4, 10, 20};
    renderer.ApplyScaleToRect(rect);
    EXPECT_EQ(rect, TRect2D(-2, 6, 11, 22));
}

TEST_F(Drawing, LinesAreBarsAndSlantedOnesAreRefused) {
    renderer.MoveTo({10, 10});
    // The refused line also leaves the pen where it was: the next bar starts at (10, 10), not at
    // (20, 20). An accepted line moves the pen to its end, from which the following one goes on.
    renderer.LineTo({20, 20}, 1);
    // A width of -1 does not reach to the left as -2 does: it fills x 10 to 11.
    renderer.LineTo({10, 20}, 1, -1);
    renderer.LineTo({4, 20}, 1, 3);
    // A negative width spans the bar to the left of a column or above a row.
    renderer.LineTo({4, 30}, 1, -2);
    renderer.LineTo({0, 30}, 1, -3);
    EXPECT_THAT(renderer.FilledRects(), ElementsAre(TRect2D(10, 10, 11, 20), TRect2D(4, 20, 10, 23),
                                                    TRect2D(2, 20, 4, 30), TRect2D(0, 27, 4, 30)));
}

TEST_F(Drawing, FramesNestInwardsAndLeaveThePen) {
    renderer.MoveTo({7, 7});
    renderer.FrameRect({0, 0, 10, 8}, 2, 0xFF404040, ShadeStep(16) | kShadeTopLighter | kShadeRightDarker);

    // Each frame is filled top, right, bottom, left, and no corner is filled twice. The shade
    // grows with the frame's index: at a step of 16 the outer top is 0x40 + 16 = 0x50 and the
    // inner one 0x40 + 2 * 16 = 0x60, while the darker right side is 0x40 - 16 = 0x30.
    EXPECT_THAT(renderer.FilledRects(),
                ElementsAre(TRect2D(0, 0, 10, 1), TRect2D(9, 1, 10, 8), TRect2D(0, 7, 9, 8), TRect2D(0, 1, 1, 7),
                            TRect2D(1, 1, 9, 2), TRect2D(8, 2, 9, 7), TRect2D(1, 6, 8, 7), TRect2D(1, 2, 2, 6)));
    EXPECT_EQ(renderer.FillAt({5, 0}), 0xFF505050);
    EXPECT_EQ(renderer.FillAt({5, 1}), 0xFF606060);
    EXPECT_EQ(renderer.FillAt({9, 4}), 0xFF303030);
    EXPECT_EQ(renderer.GetPenPosition(), TPoint2D(7, 7));
}

/// A filled rectangle and its colour.
using Fill = std::pair<TRect2D, TColor32>;

// Keeps the order of drawing, so comparing two results also compares the order of their fills.
std::vector<Fill> FillsOf(const RecordingWrapper& drawn) {
    std::vector<Fill> fills;
    for (const ToolkitDraw& draw : drawn.Draws(ToolkitDraw::Kind::Fill)) fills.emplace_back(draw.rect, draw.color);
    return fills;
}

/// What a border is made of: for each frame, the four lines that `LineTo` draws clockwise from the top, inside the
/// rectangle, in the colours that `ShadeEdgeColor` gives.
std::vector<Fill> BorderOfLines(const TRect2D& rect, int thickness, TColor32 color, TDrawBorderFlags shade) {
    RecordingWrapper lines;
    // A thickness of 0 or less draws no line at all, which is the expected border for such rows.
    for (int index = 0; index < thickness; ++index) {
        const TRect2D frame = TRect2D(rect).Deflate(index);
        const TRect2D inner = TRect2D(frame).Deflate(1);
        const auto line = [&](TPoint2D from, TPoint2D to, FrameEdge edge) {
            // The pen must be set for each line, because a line does not end where the next
            // begins. In {0, 0, 10, 8} the top ends at (10, 0) and the right side starts at (9,
            // 1), in the last column inside the rectangle.
            lines.MoveTo(from);
            lines.LineTo(to, ShadeEdgeColor(color, edge | static_cast<uint32_t>(index), shade));
        };
        line({frame.left, frame.top}, {frame.right, frame.top}, kEdgeTop);
        line({inner.right, inner.top}, {inner.right, frame.bottom}, kEdgeRight);
        line({inner.right, inner.bottom}, {frame.left, inner.bottom}, kEdgeBottom);
        line({frame.left, inner.bottom}, {frame.left, inner.top}, kEdgeLeft);
    }
    return FillsOf(lines);
}

TEST_F(Drawing, BordersAreTheirFramesLinesWhateverTheirShapeAndShading) {
    constexpr int32_t kMax = INT32_MAX;
    const struct {
        TRect2D rect;
        int thickness;
    } borders[] = {
        // whole frames, frames too narrow or too low for the thickness, empty and inverted rectangles
        {{0, 0, 10, 8}, 2},
        {{5, 5, 9, 9}, 2},
        {{5, 5, 8, 40}, 2},
        {{5, 5, 40, 8}, 2},
        {{0, 0, 1, 1}, 1},
        {{3, 3, 3, 3}, 1},
        {{9, 0, 0, 9}, 2},
        {{0, 9, 9, 0}, 1},
        {{0, 0, 20, 20}, 3},
        {{0, 0, 2, 2}, 1},
        {{0, 0, 10, 8}, 0},
        {{0, 0, 10, 8}, -1},
        // at the ends of the coordinates, and wider than a coordinate can say
        {{kMax - 3, 0, kMax, 9}, 2},
        {{kMax - 9, 0, kMax, 9}, 2},
        {{-kMax - 1, 0, kMax, 9}, 2},
    };
    const TColor32 colors[] = {0x7f404040, 0xFF102030, 0x00FFFFFF};
    const TDrawBorderFlags shades[] = {kSunkenBorder, kRaisedBorder, kRaisedBorder ^ kShadePressed, 0,
                                       ShadeStep(200) | kShadeTopDarker | kShadeLeftLighter};
    // More colours and shadings, one after another, than a renderer remembers.
    for (const auto& border : borders) {
        for (const TColor32 color : colors) {
            for (const TDrawBorderFlags shade : shades) {
                // Without this the fills of earlier borders would be compared too.
                renderer.ClearDraws();
                renderer.FrameRect(border.rect, border.thickness, color, shade);
                EXPECT_EQ(FillsOf(renderer), BorderOfLines(border.rect, border.thickness, color, shade))
                    << testing::PrintToString(border.rect) << " " << border.thickness << std::hex << " " << color << " "
                    << shade;
            }
        }
    }
}

TEST_F(Drawing, EdgeShadesWrapAndSwapRedAndBlue) {
    // Each channel changes by the step in the top byte of the flags times the index plus 1. For
    // the first row 0x30, 0x20 and 0x10 each gain 1 and come out in reverse order as 0x31, 0x21,
    // 0x11. The row at 0x80001 gains 2 * 2 = 4. Channels wrap on their own: 0x10 - 0x20 becomes
    // 0xF0 and borrows nothing from its neighbour.
    const struct {
        uint32_t edgeAndIndex;
        TDrawBorderFlags flags;
        TColor32 shaded;
    } rows[] = {
        {0x10000, 0x01000001, 0xFF312111}, {0x10002, 0x04000000, 0xFF332313},  // no flag: a factor of 1
        {0x10000, 0x20000003, 0xFF1000F0},                                     // darker wins
        {0x80001, 0x02000004, 0xFF342414}, {0x40000, 0x02000020, 0xFF2E1E0E}, {0x20000, 0x02000040, 0xFF322212},
        {0x10000, 0x02000121, 0xFF2E1E0E}, {0x80000, 0x02000284, 0xFF2E1E0E},  // exchanged with the opposite edge
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ShadeEdgeColor(0xFF102030, row.edgeAndIndex, row.flags), row.shaded) << std::hex << row.flags;
    }
    // Two edge bits together are not an edge. The call reports an error but still returns a
    // colour, lighter by 1 and not by the step of 5.
    EXPECT_EQ(ShadeEdgeColor(0xFF102030, 0x30000, 0x050000FF), 0xFF312111);
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid Arg"));
}

TEST_F(Drawing, TheBlinkColourRunsThroughGreen) {
    clock.Advance(300);
    EXPECT_EQ(renderer.GetBlinkColor(), 0xFF006400);
    // Both greens are a third of the elapsed milliseconds, kept to one byte: 300 / 3 = 100 is
    // 0x64, and 900 / 3 = 300 wraps to 44, which is 0x2C.
    clock.Advance(600);
    renderer.DrawAnimatedFrame({0, 0, 4, 4}, 0, CRendererWrapper::kBlinkColor);
    EXPECT_EQ(renderer.FillAt({0, 2}), 0xFF002C00);
}

class Caret : public ToolkitTest {
protected:
    // Tells whether this one Draw recorded anything; clearing comes first so that an earlier caret
    // does not count.
    bool ShowsAfter(int ms) {
        clock.Advance(ms);
        renderer.ClearDraws();
        caret.Draw(&renderer);
        return !renderer.Draws().empty();
    }

    CCaret& caret = renderer.GetCaret();
};

TEST_F(Caret, BlinksOnlyWhileItIsDrawn) {
    caret.Show();
    // The state flips on a Draw more than 500 ms after the last flip, so exactly 500 is too early.
    EXPECT_FALSE(ShowsAfter(500));
    EXPECT_TRUE(ShowsAfter(1));
    EXPECT_TRUE(ShowsAfter(500));
    caret.Hide();
    EXPECT_FALSE(ShowsAfter(1));
    caret.Show();
    // However long the pause, one Draw flips the state once. The caret was in its visible phase
    // when hidden, so this flip turns it off.
    EXPECT_FALSE(ShowsAfter(5000));
    EXPECT_TRUE(ShowsAfter(INT_MAX));  // across the clock's overflow
}

// Clipped to a fixed 1600 by 2048, the caret would vanish right of x 1600 on a wider screen.
TEST_F(Caret, ShowsAnywhereOnAWideScreenWhateverTheViewport) {
    renderer.SetScreenSize({2560, 1440});
    renderer.SetOrigin({5, 5});
    // Neither setting may touch the caret, which would otherwise move to (2005, 15) or be clipped
    // away. Draw must also leave both as it found them, as the last two checks show.
    renderer.SetClipRect({1, 1, 2, 2}, false);
    caret.SetPos({2000, 10});
    caret.Show();

    ASSERT_TRUE(ShowsAfter(501));
    EXPECT_EQ(renderer.Draws()[0].Visible(), TRect2D(2000, 10, 2001, 24));
    EXPECT_EQ(renderer.Draws()[0].color, 0x7F7F7F7Fu);
    EXPECT_EQ(renderer.GetOrigin(), TPoint2D(5, 5));
    EXPECT_EQ(renderer.GetClipRect(), TRect2D(1, 1, 2, 2));
}

}  // namespace
