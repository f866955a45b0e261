#include "cl/core/ScreenTextPrinter.h"

#include "tests/support/CoreRig.h"

namespace {

using ScreenTextPrinterTest = CoreTest;

TEST_F(ScreenTextPrinterTest, PrintsInPixelsOrOnTheVirtualScreen) {
    ScreenTextPrinter printer;
    EXPECT_EQ(printer.SetColor(7), 0xc0ffff00);
    printer.Printf(3, 4, "%d %s", 5, std::string(300, 'x').c_str());
    EXPECT_THAT(TakeTexts(), testing::ElementsAre(DrawnText{"5 " + std::string(253, 'x'), {3, 4}, 7}));

    printer.PrintfProp(0, 0, "a");
    printer.Printf(0, 0, "a");
    const auto quads = TakeQuads();
    EXPECT_EQ(quads.at(0).flags.Bits(), 1u);
    EXPECT_EQ(quads.at(1).flags.Bits(), 3u);
}

TEST_F(ScreenTextPrinterTest, ProjectsWorldTextAndSkipsWhatHasNoPlace) {
    engine.renderer.SetScreenSize(800, 600);
    XMatrix projection;  // w = z, and the depth is 1 at z = 10.
    projection.At(2, 3) = 1.0f;
    projection.At(3, 3) = 0.0f;
    projection.At(2, 2) = 2.0f;
    projection.At(3, 2) = -10.0f;
    engine.renderer.SetCamera({}, projection);
    ScreenTextPrinter printer;

    // A letter of the code page draws as itself, not as its byte widened with its sign ("?" in the font).
    printer.PrintfWorld(4, 4, 8, "a\xC6");
    EXPECT_THAT(TakeTexts(), testing::ElementsAre(DrawnText{"a\xC6", {600, 150}, printer.GetColor()}));

    // Beyond the far side, in the plane of the eye (w = 0, where the division gives infinite places and sizes), and
    // no number at all.
    for (const XVec3 point : {XVec3{0, 0, 10}, XVec3{1, 1, 0}, XVec3{NAN, 0, 8}}) {
        printer.PrintfWorld(point.x, point.y, point.z, "a");
    }
    EXPECT_THAT(TakeQuads(), testing::IsEmpty());
}

}  // namespace
