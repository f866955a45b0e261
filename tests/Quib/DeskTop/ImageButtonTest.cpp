/*
 * Draws an image button and compares where its picture and caption land, for different picture
 * sizes and alignments, when drawn directly, and while the button is held. The button stands at
 * (98, 98) with its content at (100, 100), so expected places are offsets from that corner.
 */
#include "Quib/Controls/Button.h"
#include "tests/support/ToolkitDesktop.h"

namespace {

class ImageButtonTest : public DeskTopTest {
protected:
    ImageButtonTest() { button->im_default->SetFileName("up"); }

    ToolkitDraw DrawPicture() {
        RunFrame(button);
        return renderer.Draws(ToolkitDraw::Kind::Image).at(0);
    }

    CImageButton* button = Add<CImageButton>({98, 98}, {36, 20});  // its content is 32 x 16 at (100, 100)
};

TEST_F(ImageButtonTest, PlacesAndScalesItsPicture) {
    using enum TAlign;
    // Scaling keeps the proportions: 64 by 64 shrinks to 16 by 16, as the content is 16 high,
    // while `client` stretches to 32 by 16. Centered, a width of 9 starts at (32 - 9) / 2 = 11. A
    // picture of size 0 stays empty.
    const struct {
        TPoint2D size;
        TStdAlign align;
        TRect2D place;
    } rows[] = {
        {{64, 64}, {none, none}, {0, 0, 64, 64}},
        {{64, 64}, {none, none, StdAlignFlag::scale_if_larger}, {0, 0, 16, 16}},
        {{4, 4}, {none, none, StdAlignFlag::scale_if_larger}, {0, 0, 4, 4}},
        {{4, 4}, {right, top, StdAlignFlag::scale_if_smaller}, {16, 0, 32, 16}},
        {{0, 0}, {left, top, StdAlignFlag::scale_if_smaller}, {0, 0, 0, 0}},
        {{64, 64}, {client, client}, {0, 0, 32, 16}},
        {{9, 9}, {center, bottom}, {11, 7, 20, 16}},
    };
    for (const auto& row : rows) {
        button->im_default->size = row.size;
        button->im_default->align = row.align;
        EXPECT_EQ(DrawPicture().rect.SubScalar(100), row.place);
    }
}

TEST_F(ImageButtonTest, DrawsItsContentFromItsOwnCornerWhereItsPixelsStay) {
    button->im_default->size = {4, 4};
    RunFrame(button);
    const ToolkitDraw picture = renderer.Draws(ToolkitDraw::Kind::Image).at(0);
    button->Draw({}, {0, 0, 800, 600}, renderer);
    // Drawing directly moves the origin to the button's corner, yet the picture keeps its screen
    // pixels.
    EXPECT_EQ(renderer.GetOrigin(), TPoint2D(98, 98));
    EXPECT_EQ(renderer.Draws(ToolkitDraw::Kind::Image).back().rect, picture.rect);
}

TEST_F(ImageButtonTest, PictureAtTheLeftPushesTheCaptionAsideAndBothShiftWhileHeld) {
    button->caption.text = "x";
    button->im_default->size = {16, 16};
    button->im_default->align.horz = TAlign::left;
    MoveTo(button);
    Press();
    // Holding the button shifts the content by 2, from 100 to 102. The caption follows at 102 + 16
    // + 4 = 122.
    EXPECT_EQ(DrawPicture().rect, TRect2D(102, 102, 118, 118));
    EXPECT_THAT(renderer.Texts(), testing::ElementsAre(ToolkitText{"x", {122, 104}}));

    button->im_pressed->SetFileName("down");
    // The new file name is followed by this event before the held button is expected to show the
    // other picture.
    SendEvent(button, EV_RECREATE_IMAGES);
    EXPECT_EQ(DrawPicture().image, "down");
    Release();
    EXPECT_EQ(DrawPicture().image, "up");
}

}  // namespace
