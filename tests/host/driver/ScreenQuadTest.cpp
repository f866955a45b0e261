/*
 * Checks where quads land on a screen wider than the virtual 640 by 480, by comparing the placed
 * centre, size and blend.
 */
#include "host/driver/ScreenQuad.h"

#include <gtest/gtest.h>

namespace host {
namespace {

constexpr ScreenSize kWide = {1280, 720};

TEST(ScreenQuad, TheVirtualScreenIsCentredAndOnlyCoversAndTintsReachTheEdges) {
    const DrawnQuad whole = {.overlay = true, .centre = {320, 240}, .size = {640, 480}};
    // The height sets the scale, 720 / 480 = 1.5, so the width becomes 960 and leaves 160 free on
    // each side.
    EXPECT_EQ(PlaceQuad(whole, "textures/ui/back.tga", kWide).size, (XVec2{960, 720}));
    EXPECT_EQ(PlaceQuad(whole, "textures/ui/whiteone.tga", kWide).size, (XVec2{1280, 720}));

    const ScreenQuad fade = PlaceQuad({.centre = whole.centre, .size = whole.size}, "textures/sfx/fade.tga", kWide);
    EXPECT_EQ(fade.size, (XVec2{1280, 720}));
    EXPECT_EQ(fade.blend, Blend::Tint);

    const ScreenQuad corner = PlaceQuad({.overlay = true, .centre = {0, 0}, .size = {8, 8}}, "", kWide);
    EXPECT_EQ(corner.centre, (XVec2{160, 0}));
    EXPECT_EQ(corner.size, (XVec2{12, 12}));
}

TEST(ScreenQuad, TheToolkitsThreeWaysToCentreARectangleCoverTheSamePixels) {
    // Pixels 10 to 14 across and 20 to 23 down, as a fill, as a picture and as a glyph.
    for (const XVec2 centre : {XVec2{12, 22}, XVec2{12, 21.5f}, XVec2{12.5f, 22}}) {
        // Pixels 10 to 14 span 10 to 15, so their true centre is 12.5; rows 20 to 23 centre on 22.
        // Quads in pixels are not scaled.
        const ScreenQuad placed = PlaceQuad({.centre = centre, .size = {5, 4}, .flags = QuadFlag::Pixels}, "", kWide);
        EXPECT_EQ(placed.centre, (XVec2{12.5f, 22}));
        EXPECT_EQ(placed.size, (XVec2{5, 4}));
    }
}

}  // namespace
}  // namespace host
