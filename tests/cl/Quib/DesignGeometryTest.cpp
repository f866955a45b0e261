/*
 * Checks the arithmetic behind dragging controls in the designer, without a form or a desktop. A
 * pointer position and a mode give a mask of edges, and the same kind of mask decides how a drag
 * changes a rectangle and which mouse pointer is shown. The pulsing frame colour is checked as a
 * function of time.
 */
#include "cl/Quib/QXControls/DesignGeometry.h"

#include "tests/support/EngineRig.h"

namespace {

using enum Edge;

/// Pixels are form units on the engine's screen of 640 by 480.
class DesignGeometry : public EngineTest {};

// Left, top, right and bottom: 100 wide and 50 high, with its centre at 150, 125.
constexpr ControlRect kBox{100, 100, 200, 150};

TEST_F(DesignGeometry, ThePointerGrabsEdgesWithinTheMarginOfTheMode) {
    // Mode 0 takes an edge only near it, mode 1 finds edges even at the centre, and mode 2 takes
    // the whole control everywhere. Other modes give an empty mask.
    const struct {
        platform::Point point;
        int32_t mode;
        EdgeMask edges;
    } rows[] = {
        {{150, 125}, 0, Whole},
        {{102, 125}, 0, Left},
        {{150, 148}, 0, Bottom},
        {{198, 102}, 0, Top | Right},
        {{101, 149}, 0, Bottom | Left},
        {{150, 125}, 1, Top | Bottom},
        {{110, 140}, 1, Bottom | Left},
        {{150, 125}, 2, Whole},
        {{102, 125}, 2, Whole},
        {{102, 125}, -1, {}},
        {{102, 125}, 3, {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(EdgesAt(kBox, row.point, row.mode), std::optional(row.edges))
            << row.point.x << ":" << row.point.y << " mode " << row.mode;
    }
    // A point outside the rectangle gives no value at all, which differs from the empty mask of an
    // unknown mode.
    EXPECT_EQ(EdgesAt(kBox, {50, 125}, 0), std::nullopt);
    // A control under 15 units only moves, by any edge.
    EXPECT_EQ(EdgesAt({100, 100, 114, 150}, {101, 125}, 0), std::optional<EdgeMask>(Whole));
    // The size limit does not hold in mode 1, where the same thin control can be resized.
    EXPECT_EQ(EdgesAt({100, 100, 114, 150}, {101, 125}, 1), std::optional<EdgeMask>(Left));
}

TEST_F(DesignGeometry, OffTheControlsOnlyTheFixedModesAnswer) {
    EXPECT_EQ(EdgesOffControls(Left, 0), Left);
    EXPECT_EQ(EdgesOffControls(Left, 1), Left);
    EXPECT_EQ(EdgesOffControls(Left, 2), Whole);
    EXPECT_EQ(EdgesOffControls(Left, 3), EdgeMask{});
    // One short side is enough: 14 units of height make a control 100 wide move only.
    EXPECT_TRUE(OnlyMoves({0, 0, 100, 14}, 0));
    EXPECT_FALSE(OnlyMoves({0, 0, 100, 14}, 1));
    EXPECT_TRUE(OnlyMoves(kBox, 2));
}

TEST_F(DesignGeometry, ADragMovesOrResizesAndKeepsThreeUnits) {
    EXPECT_EQ(DragRect(kBox, Whole, {30, 10}), (ControlRect{130, 110, 230, 160}));
    // Only the masked edges take the offset: right goes from 200 to 230 and bottom from 150 to
    // 160.
    EXPECT_EQ(DragRect(kBox, Bottom | Right, {30, 10}), (ControlRect{100, 100, 230, 160}));
    // The left edge follows the pointer past the right one, and the width stops at 3.
    EXPECT_EQ(DragRect(kBox, Left, {150, 0}), (ControlRect{250, 100, 253, 150}));
    EXPECT_EQ(DragRect(kBox, Top, {0, -10}), (ControlRect{100, 90, 200, 150}));
}

TEST_F(DesignGeometry, ThePointerTellsWhatADragWouldDo) {
    // Opposite corners share a diagonal pointer, while an empty mask or two opposite edges have
    // none.
    const struct {
        EdgeMask edges;
        std::optional<TMousePointerID> pointer;
    } rows[] = {
        {Top, TMousePointerID::vert_size},
        {Left, TMousePointerID::hor_size},
        {Top | Right, TMousePointerID::tr_bl_size},
        {Bottom | Right, TMousePointerID::tl_br_size},
        {Top | Left, TMousePointerID::tl_br_size},
        {Whole, TMousePointerID::move},
        {{}, std::nullopt},
        {Left | Right, std::nullopt},
    };
    for (const auto& row : rows) EXPECT_EQ(PointerForEdges(row.edges), row.pointer) << row.edges.Bits();
}

TEST_F(DesignGeometry, FrameColoursPulseFromBlackToTheirValue) {
    EXPECT_EQ(PulseColor(0xffffffff, 0), 0xff000000u);
    // Each channel tops its swing after 1016, 508 and 254 ms; blue's factor leaves it short of its value.
    EXPECT_EQ(PulseColor(0xffff0000, 1016), 0xffff0000u);
    EXPECT_EQ(PulseColor(0xff0000ff, 254), 0xff0000fdu);
    EXPECT_EQ(PulseColor(0xff00ff00, 508), 0xff00ff00u);
}

}  // namespace
