#include "cl/ui/base/ControlRect.h"

#include "cl/ui/ControlTypes.h"
#include "tests/cl/ui/FormRig.h"

namespace {

using ControlGeometry = FormTest;

TEST_F(ControlGeometry, EdgesCountAsInsideAndTouchingRectanglesOverlap) {
    const ControlRect rect{10, 20, 30, 40};
    for (const auto& [point, inside] :
         {std::pair{platform::Point{10, 20}, true}, {{30, 40}, true}, {{31, 40}, false}, {{20, 19}, false}}) {
        EXPECT_EQ(rect.Contains(point), inside) << point.x << ":" << point.y;
    }
    EXPECT_TRUE(rect.Overlaps({30, 40, 50, 60}));
    EXPECT_TRUE(rect.Overlaps({0, 0, 10, 20}));
    EXPECT_FALSE(rect.Overlaps({31, 0, 50, 60}));
    EXPECT_FALSE(rect.Overlaps({0, 41, 50, 60}));
    EXPECT_EQ(ControlRect::Between({30, 5}, {10, 25}), (ControlRect{10, 5, 30, 25}));
}

TEST_F(ControlGeometry, ARectangleComesFromTheFourPropertiesAndGoesBack) {
    Load("button b { x 10 y 20 width 100 height 30 }");
    CControl& button = Control("b");
    EXPECT_EQ(ControlRect::Of(button), (ControlRect{10, 20, 110, 50}));
    ControlRect{5, 6, 8, 16}.WriteTo(button);
    EXPECT_EQ(button.GetRect().width, 3);
    EXPECT_EQ(button.GetRect().height, 10);
    button.x.Set(0x7fffff00);
    button.width.Set(0x1000);
    EXPECT_EQ(ControlRect::Of(button).right, 0x7fffffff);
}

TEST_F(ControlGeometry, FormUnitsArePixelsOnTheSmallScreenAndScaleOnOthers) {
    EXPECT_EQ(FormUnits::FromPixels({200, 150}), (platform::Point{200, 150}));
    EXPECT_EQ(FormUnits::ToPixels({200, 150}), (platform::Point{200, 150}));

    // 1280 x 720 is 853 UI units wide; the frame of 640 starts 106.7 units in.
    engine.renderer.SetScreenSize(1280, 720);
    EXPECT_EQ(FormUnits::FromPixels({640, 360}), (platform::Point{320, 240}));
    EXPECT_EQ(FormUnits::FromPixels({0, 0}), (platform::Point{-106, 0}));
    EXPECT_EQ(FormUnits::ToPixels({320, 240}), (platform::Point{640, 360}));
    EXPECT_EQ((ControlRect{0, 0, 640, 480}.ToPixels()), (ControlRect{159, 0, 1120, 720}));
    // The hit test takes UI units, so a point at a control's corner hits it on any screen.
    Load("button b { x 10 y 20 width 100 height 30 }");
    EXPECT_TRUE(Control("b").HitTest(FormUnits::ToUI({10, 20})));
    EXPECT_FALSE(Control("b").HitTest(FormUnits::ToUI({9, 20})));
}

TEST_F(ControlGeometry, EveryKindButTheLineHasAKeyword) {
    for (int index = 0; const ControlTypeEntry* entry = GetControlType(index); ++index) {
        EXPECT_STREQ(ControlTypeKeyword(entry->type), entry->keyword);
    }
    EXPECT_STREQ(ControlTypeKeyword(ControlType::Line), "");
    EXPECT_STREQ(ControlTypeKeyword(ControlType::None), "");
}

}  // namespace
