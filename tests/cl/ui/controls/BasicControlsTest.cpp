/*
 * Draws simple controls through a test renderer and checks the quads and texts that come out,
 * along with the editing of text fields. Coordinates are units of a form 640 by 480, which the
 * tests compare with the units of other screen sizes where pixels matter. Many expected numbers
 * depend on where a value is cut to a whole number or rounded, so they pin the order of the
 * arithmetic and not just its result. Fields are edited in a text of their own that reaches the
 * property only when it is committed.
 */
#include <cmath>

#include "base/Format.h"
#include "cl/ui/controls/CControlText.h"
#include "platform/CharCode.h"
#include "tests/cl/ui/FormRig.h"
#include "tests/support/EngineCallRecorder.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using BasicControls = FormTest;

constexpr uint32_t kInk = 0xff102030;

// Takes the centre of the quad, not its corner. The tolerance of 0.001 absorbs float rounding but
// still tells whole units apart.
MATCHER_P4(IsQuad, x, y, width, height, "") {
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.001; };
    *result_listener << "at " << arg.centre.x << ", " << arg.centre.y << " of " << arg.size.x << " x " << arg.size.y;
    return near(arg.centre.x, x) && near(arg.centre.y, y) && near(arg.size.x, width) && near(arg.size.y, height);
}

TEST_F(BasicControls, CaptionsAreLocalisedPlacedAndWrapped) {
    engine.book.Add({.key = "KEY", .text = u"Book"});
    Show(R"(button centred { x 100 y 100 width 101 height 40 text "KEY" color_text 0xFF102030 image "" }
            text wrapped { x 10 y 20 centered false def_width 50 interval 2 text "aaaa bbbb" color_text 0xFF102030 }
            text lost { font "missing" })");
    // Glyphs are 8 wide and 16 high. The first caption is looked up in the book before it is
    // centred: 100 + 101 / 2 = 150, less half of four glyphs, gives 134, and 120 less 8 gives 112.
    // The wrapped text breaks at its space, because nine glyphs need 72 units and it has 50, and
    // the interval of 2 puts its second line at 20 + 2 * 16 = 52.
    const auto texts = TakeTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], (DrawnText{"Book", {134, 112}, kInk}));
    EXPECT_EQ(texts[1].position, (XVec2{10, 20}));
    EXPECT_EQ(texts[2], (DrawnText{"bbbb", {10, 52}, kInk}));
    EXPECT_EQ(Control("wrapped").GetSize().y, 32);
    // A text whose font is missing takes no room and draws nothing.
    EXPECT_EQ(Control("lost").GetSize(), XVec2());
    EXPECT_THAT(TakeLog(), ElementsAre("Warning: cannot find font 'missing'"));
}

TEST_F(BasicControls, ATextIsShortenedToAboutItsWidth) {
    Load("");
    const struct {
        size_t length;
        int maxWidth;
        size_t drawn;
    } rows[] = {{16, 0, 16}, {16, 128, 16}, {16, 64, 8}, {16, 96, 12}, {16, 1, 1}, {200, 1100, 127}};
    for (const auto& row : rows) {
        form->DrawText({.font = "DEFAULT", .color = kInk, .maxWidth = row.maxWidth}, std::u16string(row.length, u'a'));
        EXPECT_EQ(TakeQuads().size(), row.drawn) << row.maxWidth;
    }
}

TEST_F(BasicControls, AFieldIsEdited) {
    const struct {
        const char* settings;
        std::u16string typed;
        std::string expected;
    } rows[] = {
        {"maxinputchars 5", u"abcdefg", "abcde"},
        {"maxinputchars 5", u"abcde\x1f\t\x19\x19x", "abxde"},
        {"maxinputchars 3", u"abc\tx", "abc"},
        {"maxinputchars -1", u"a", ""},
        {"only_digits 1", u"1a.2", "12"},
        {"only_digits 1 allow_dot 1", u"1a.2.", "1.2."},
        {"text \"old\"", u"\x18\bi\t\t\b\x18>", ">oid"},
        {"text \"old\"", u"\x1cn\x1fw", "nw"},
        {"text \"abcdef\" maxinputchars 2", u"", "ab"},
        {"", std::u16string(130, u'a'), std::string(127, 'a')},
    };
    for (const auto& row : rows) {
        // Each row starts with a new field, so neither text nor caret carries over.
        manager->RemoveCustomForms();
        Show(Format("text field { text \"\" %s }", row.settings));
        form->SetFocus(Control("field"));
        // Enter commits the edit. Without it, Value would still read the property as it was before
        // the typing.
        Type(row.typed + u"\r");
        EXPECT_EQ(Value("field", "text"), row.expected) << row.settings;
    }
}

TEST_F(BasicControls, AFullFieldTakesNoCharacterAtItsEnd) {
    const std::string full(127, 'a');
    for (const char16_t mode : {u'\0', CharCode::Insert}) {
        manager->RemoveCustomForms();
        Show(Format("text field { text \"%s\" maxinputchars 200 }", full));
        auto& field = static_cast<CControlText&>(Control("field"));
        form->SetFocus(field);
        // At the end of the text, overwriting finds no character to replace and would add one, so
        // the limit of 127 has to hold in this mode as well, whatever maxinputchars allows.
        if (mode) field.OnKey(mode);
        field.InsertChar(u'b');
        field.CommitEdit();
        EXPECT_EQ(Value("field", "text"), full) << (mode ? "overwrite" : "insert");
    }
}

TEST_F(BasicControls, AFieldShowsItsCaretAndCommitsWithTheForm) {
    Load(R"(text field { text "ab" focusable true color_text 0xFF102030 })");
    auto& field = static_cast<CControlText&>(Control("field"));
    form->SetFocus(field);
    form->OnChar(u"\x18");
    // The caret is a bar between two colour codes: the first shows it in the text's colour with
    // alpha 7f, and the second returns to the full colour for the rest.
    EXPECT_EQ(field.GetCaretText(), u"a\\$7f102030$\\|\\$ff102030$\\b");

    // The update empties the field and takes the caret back to its start: left where it stood, past the end of an
    // empty text, it would put the next character after a gap that no text can hold.
    form->UpdateFormData();
    form->OnChar(u"c");
    // The typed c is still only in the edit; ApplyFormData commits it.
    EXPECT_EQ(Value("field", "text"), "ab");
    form->ApplyFormData();
    EXPECT_EQ(Value("field", "text"), "c");
}

TEST_F(BasicControls, ASpriteFillsItsRectangle) {
    Show(R"(sprite s { x 10 y 20 width 5 height 50 u0 1 u1 0 } sprite none { image "" } sprite hidden { visible 0 })");
    const auto quads = TakeQuads();
    // The centre is 10 + 5 / 2 = 12 in whole numbers, not 12.5. Swapped u0 and u1 mirror the
    // picture, and neither the sprite with an empty image nor the invisible one gives a quad.
    ASSERT_THAT(quads, ElementsAre(IsQuad(12, 45, 5, 50)));
    EXPECT_EQ(TextureName(quads[0].texture), "textures/system/uninit_shdr");
    EXPECT_EQ(quads[0].color, 0u);
    EXPECT_EQ(quads[0].window.left, 1.0f);
}

TEST_F(BasicControls, ABoxIsAsThickAsItsPixels) {
    engine.renderer.SetScreenSize(800, 600);
    Show("box b { width 2 }");
    // Thickness is given in pixels: a width of 2 makes the upright bars 2 * 640 / 800 = 1.6 units
    // wide, and the height that is not set here makes the level bars 1 * 480 / 600 = 0.8 high.
    // Each bar starts at its edge, so its centre lies half a thickness beyond it.
    EXPECT_THAT(TakeQuads(), ElementsAre(IsQuad(150, 200.4, 100, 0.8), IsQuad(100.8, 150, 1.6, 100),
                                         IsQuad(150, 100.4, 100, 0.8), IsQuad(200.8, 150, 1.6, 100)));
}

TEST_F(BasicControls, ABoxWorksOutItsBarsInDoublePrecisionAndOnlyWithATexture) {
    engine.renderer.SetScreenSize(1280, 720);
    Load(R"(box b { x 1 y 1 x2 11 y2 11 width 3 height 2 } box none { image "" })");
    Control("b").SendEvent(ControlEventId::Draw);
    const auto quads = TakeQuads();
    ASSERT_EQ(quads.size(), 4u);
    const double thickness = 2.0 * 480 / 720;
    // The comparison is exact. The sum is made in double and rounded to float once; rounding the
    // thickness of 1.333... first could change the last bit.
    EXPECT_EQ(quads[0].centre.y, static_cast<float>(1 + thickness * 0.5));
    EXPECT_EQ(quads[0].size.y, static_cast<float>(thickness));
    EXPECT_EQ(quads[2].centre.y, static_cast<float>(11 + thickness * 0.5));

    // Records from here on, so a box without a texture must make no engine call at all, not just
    // draw no quad.
    EngineCallRecorder recorder(*gm);
    Control("none").SendEvent(ControlEventId::Draw);
    EXPECT_THAT(recorder.Take(), IsEmpty());
}

TEST_F(BasicControls, ASpriteCentreBeyondTheRangeOfNumbersSaturates) {
    Load(R"(sprite s { x 2147483647 y -2147483648 width 4 height -3 })");
    Control("s").SendEvent(ControlEventId::Draw);
    const auto quads = TakeQuads();
    ASSERT_EQ(quads.size(), 1u);
    // 2147483647 + 2 and -2147483648 - 1 do not fit 32 bits. The centre stays at the nearest limit
    // instead of wrapping to the other side.
    EXPECT_EQ(quads[0].centre, ToVector({INT32_MAX, INT32_MIN}));
}

TEST_F(BasicControls, AProgressBarDrawsItsSegmentsInTwoColours) {
    Show("progress_bar p { x 0 y 0 width 38 height 6 max_value 4.9 cur_value_rel 0.8 stop_value 1 }");
    const auto quads = TakeQuads();
    // 4.9 is cut to four segments, which fill 38 units as four of 8 with three gaps of 2. A value
    // of 0.8 lights three of them, and the stop value of 1 gives the first its own colour.
    ASSERT_THAT(quads, ElementsAre(IsQuad(4, 3, 8, 6), IsQuad(14, 3, 8, 6), IsQuad(24, 3, 8, 6)));
    EXPECT_EQ(quads[0].color, 0xff808080);
    EXPECT_EQ(quads[1].color, 0xffffffff);
    // The relative value is used up by the frame that shows it.
    EXPECT_EQ(Value("p", "cur_value_rel"), "-1.000000");

    // 0.5 is cut to no segments, and the bar then draws nothing.
    form->FindElementProperty("p", "max_value", Lookup::Quiet)->SetFloat(0.5f);
    Frame();
    EXPECT_THAT(TakeQuads(), IsEmpty());
}

TEST_F(BasicControls, TheLogoDrawsPictureSlicesEchoesAndStripes) {
    Load("fx_logo logo { x 100 y 50 width 200 height 100 }").Draw();
    const auto quads = TakeQuads();
    // One picture, 100 slices, 10 echoes and 100 stripes, drawn in this order. The logo without
    // width below has 111 quads, the same without the slices.
    ASSERT_EQ(quads.size(), 211u);
    EXPECT_THAT(quads[0], IsQuad(200, 110, 200, 100));
    EXPECT_THAT(quads[1], IsQuad(300, 110, 1, 110));
    EXPECT_FLOAT_EQ(quads[1].window.right, 1.0f + 0.5f / 220);
    EXPECT_THAT(quads[102], IsQuad(200, 110, 209.9335, 104.9667));
    EXPECT_THAT(quads[111], IsQuad(320, 480, 640, 4));
}

// Its slices would show an infinitely wide column of the picture.
TEST_F(BasicControls, ALogoWithoutWidthDrawsNoSlices) {
    Load("fx_logo logo { x 100 y 50 width 0 height 100 }").Draw();
    const auto quads = TakeQuads();
    ASSERT_EQ(quads.size(), 111u);
    EXPECT_THAT(quads[0], IsQuad(100, 110, 0, 100));
    EXPECT_THAT(quads[2], IsQuad(100, 110, 0, 104.9667));
    EXPECT_THAT(quads[11], IsQuad(320, 480, 640, 4));
    // A division by the width of 0 would show up here as an infinite or undefined texture
    // coordinate.
    for (const host::DrawnQuad& quad : quads) {
        for (const float value : {quad.window.left, quad.window.top, quad.window.right, quad.window.bottom}) {
            EXPECT_TRUE(std::isfinite(value));
        }
    }
}

TEST_F(BasicControls, ThePointerIsDrawnWithoutAPictureToo) {
    cl_use_hwd_cursor->SetInt(0);
    Show("");
    MoveTo(100, 50);
    const auto quads = TakeQuads();
    ASSERT_THAT(quads, ElementsAre(IsQuad(112, 62, 25, 25), IsQuad(112, 62, 25, 25)));
    EXPECT_EQ(quads[0].texture, kNoHandle);
}

TEST_F(BasicControls, TheSoftwarePointerLiesOnThePointThatIsTested) {
    engine.renderer.SetScreenSize(854, 480);
    Show(R"(pointer "arrow" pointer_hotspot_x 2)");
    EXPECT_THAT(TakeQuads(), IsEmpty());
    cl_use_hwd_cursor->SetInt(0);
    MoveTo(207, 50);
    // The form is centred on the wider screen, with (854 - 640) / 2 = 107 units at each side. 207
    // - 107 = 100 is the tested point; less the hotspot of 2 and plus half the size, 12, the
    // centre is 110.
    EXPECT_THAT(TakeQuads(), ElementsAre(IsQuad(110, 62, 25, 25), IsQuad(110, 62, 25, 25)));
}

}  // namespace
