/*
 * Runs the client's side of the GUI toolkit against the test rig's engine and compares what the
 * engine was given with known values or with a second way of drawing the same thing. The fixtures
 * reset the viewport and empty the record of quads, so that a test starts from a known state.
 * TakeQuads and TakeCalls hand over what was recorded and clear it, which makes the order of
 * drawing and taking part of each test. The drawing tests cover text, fills, borders and the flush
 * after every 129 quads; the others cover textures, fonts, files, class registration, typing and
 * the desktop.
 */
#include "Quib/GUIShared/Toolkit.h"

#include <bit>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Quib/Controls/Edit.h"
#include "Quib/Controls/MenuItem.h"
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/TypesList.h"
#include "Quib/RendererWrapper/GlyphQuads.h"
#include "Quib/RendererWrapper/TextInfo.h"
#include "base/Format.h"
#include "cl/Quib/GameEditor/EntDebugPanel.h"
#include "cl/Quib/GameEditor/LuaDebuggerForm.h"
#include "cl/Quib/QXControls/DebugDeskTopStatusPanel.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/Quib/QXControls/xCVarCheckBox.h"
#include "cl/Quib/SpecificFiles/EngineFileSystem.h"
#include "cl/Quib/SpecificFiles/EngineStream.h"
#include "cl/Quib/SpecificFiles/QXFont.h"
#include "cl/Quib/SpecificFiles/QXImage.h"
#include "cl/Quib/SpecificFiles/QXRendererWrapper.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "cl/Quib/ui_support/PropertyNodes.h"
#include "platform/SharedLibrary.h"
#include "tests/cl/ClientRig.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/RegisteredClasses.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A bare desktop whose class information can be taken away or given an empty name.
class ClassInfoDeskTop : public CDeskTop {
public:
    // The size matters to FindControlAt: the point (300, 200) used with this desktop has to lie
    // inside it.
    explicit ClassInfoDeskTop(CClassInfo* info) : m_info(info) { SetSize(800, 600); }
    CClassInfo* GetClassInfo() const override { return m_info; }

private:
    CClassInfo* m_info;
};

class ClientToolkitTest : public ClientTest {
protected:
    ClientToolkitTest() {
        // Starting the client may leave a clip, a scale and quads behind; both steps are needed
        // before positions and counts of quads can be compared.
        renderer.ResetViewport();
        TakeQuads();
    }
    // The flag is a global that tests set to true, so it would carry over into the next test if it
    // were not cleared here.
    ~ClientToolkitTest() override { g_bReduceGamma = false; }

    // Both references are bound once, when the fixture is built. A test that shuts the client down
    // and starts it again has to call GetRendererWrapper afresh to draw.
    CRendererWrapper& renderer = *GetRendererWrapper();
    CDornaDeskTop& desktop = *GetDornaDeskTop();
};

/// Texts in the test font, whose glyphs are 8 by 16 and whose atlas has a column for each code.
class ClientTextTest : public ClientToolkitTest {
protected:
    static constexpr TColor32 kTextColor = 0xff123456;

    ClientTextTest() {
        // The default name leads to the face whose texture the expected quads call font\small.
        info.font.SetDefaultName();
        info.font.color = kTextColor;
    }

    /// What the engine was given since the last call, quad by quad: its texture, the rectangle it covers, the part of
    /// its texture and its colour. Every quad of the toolkit is placed in unfiltered pixels, upright.
    std::vector<std::string> TakeDescribedQuads() {
        std::vector<std::string> described;
        // The conditions that hold for every quad are checked here, so that the described text
        // needs to carry only what differs between quads.
        for (const host::DrawnQuad& quad : TakeQuads()) {
            EXPECT_TRUE(quad.overlay);
            EXPECT_EQ(quad.flags, QuadFlag::Unfiltered | QuadFlag::Pixels);
            EXPECT_EQ(quad.rotation, 0.0f);
            EXPECT_EQ(quad.depth, 0.0f);
            EXPECT_EQ(quad.perspective, 1.0f);
            EXPECT_FALSE(quad.rightColor);
            const TextureWindow& window = quad.window;
            // The format gives left and top, then the size, then the window as left, top, right,
            // bottom. With %g whole numbers come without a fraction: a column from 97.25 to 98
            // reads "97.25 0 98 1".
            described.push_back(Format("%s %g,%g %gx%g [%g %g %g %g] %08x", TextureName(quad.texture), quad.Left(),
                                       quad.Top(), quad.size.x, quad.size.y, window.left, window.top, window.right,
                                       window.bottom, quad.color));
        }
        return described;
    }

    /// The quads that the engine was given since the last call, each as its texture, its colour and the bits of its
    /// floats.
    std::vector<std::vector<uint32_t>> TakeQuadBits() {
        std::vector<std::vector<uint32_t>> quads;
        for (const host::DrawnQuad& quad : TakeQuads()) {
            const TextureWindow& window = quad.window;
            // The texture comes first and the colour second; a test that looks up the colour of a
            // quad relies on index 1. Floats are compared by their bits because 0.0 and -0.0 are
            // equal as numbers but differ in bits.
            std::vector<uint32_t> bits{static_cast<uint32_t>(quad.texture), quad.color};
            for (const float value : {quad.centre.x, quad.centre.y, quad.size.x, quad.size.y, window.left, window.top,
                                      window.right, window.bottom, quad.rotation})
                bits.push_back(std::bit_cast<uint32_t>(value));
            quads.push_back(bits);
        }
        return quads;
    }

    TTextInfo info;
};

TEST_F(ClientTextTest, AGlyphIsAQuadOfItsCellThatShowsItsCodesColumn) {
    // The origin is added to the position: 100 + 10 and 200 + 20 put the A at (110, 220). The b
    // follows 8 to the right, and the next line starts at x 110 again, 16 lower. The byte 0xff has
    // to be read as unsigned to find column 255.
    renderer.SetOrigin({100, 200});
    // A line feed after a carriage return ends one line; a tab and a code above 127 are glyphs like any other.
    renderer.DrawTextLine(10, 20, &info, "Ab\r\n\xff\t");
    EXPECT_THAT(
        TakeDescribedQuads(),
        ElementsAre("font\\small 110,220 8x16 [65 0 66 1] ff123456", "font\\small 118,220 8x16 [98 0 99 1] ff123456",
                    "font\\small 110,236 8x16 [255 0 256 1] ff123456", "font\\small 118,236 8x16 [9 0 10 1] ff123456"));
}

TEST_F(ClientTextTest, ClippingCutsAGlyphsCellAndItsColumnAlike) {
    // The a covers x 110 to 118 and loses the two pixels before 112, which is 2 / 8 of its column,
    // so its window starts at 97.25. The c starts exactly at 126 and stays as a quad of no width.
    renderer.SetClipRect({112, 10, 126, 600}, false);
    renderer.DrawTextLine(110, 10, &info, "abcd");
    // The e covers y 2 to 18, and the clip's top at 10 cuts eight of its sixteen rows, so its
    // window starts at 0.5 from the top.
    renderer.DrawTextLine(118, 2, &info, "e");
    // Two pixels of eight are cut from the left of a, c only touches the clip, d lies beyond it.
    EXPECT_THAT(
        TakeDescribedQuads(),
        ElementsAre("font\\small 112,10 6x16 [97.25 0 98 1] ff123456", "font\\small 118,10 8x16 [98 0 99 1] ff123456",
                    "font\\small 126,10 0x16 [99 0 99 1] ff123456", "font\\small 118,10 8x8 [101 0.5 102 1] ff123456"));
}

TEST_F(ClientTextTest, GlyphsBeyondTheClipAreCutWhereverTheTextPutsThem) {
    // The b on the second line covers y 16 to 32; the clip's bottom at 20 leaves 4 of 16 rows,
    // hence the window's bottom of 0.25.
    renderer.SetClipRect({0, 0, 100, 20}, false);
    // The second line passes the clip's bottom.
    renderer.DrawTextLine(0, 0, &info, "a\nb");
    // Aligned to the right, the text is moved across the clip's right edge after it is laid out.
    info.align = {TAlign::right, TAlign::none};
    // Two glyphs take 16 of the 104 pixels, so the text starts at 88. The b covers 96 to 104 and
    // is cut at 100, which leaves half its column, 98 to 98.5.
    renderer.DrawTextBlock({0, 0, 104, 16}, 0, 0, &info, "ab");
    info.align = {TAlign::none, TAlign::none};
    // A character that waits beyond the clip is drawn with the text that follows it.
    renderer.QueueChar({200, 0}, 'c', info.font);
    // The waiting c lies at x 200, past the clip's right edge at 100, so the d adds one quad to
    // the list and the c adds none.
    renderer.DrawTextLine(0, 0, &info, "d");
    EXPECT_THAT(
        TakeDescribedQuads(),
        ElementsAre("font\\small 0,0 8x16 [97 0 98 1] ff123456", "font\\small 0,16 8x4 [98 0 99 0.25] ff123456",
                    "font\\small 88,0 8x16 [97 0 98 1] ff123456", "font\\small 96,0 4x16 [98 0 98.5 1] ff123456",
                    "font\\small 0,0 8x16 [100 0 101 1] ff123456"));
}

TEST_F(ClientTextTest, TheRenderersScaleAndTheFontsSizeTheGlyphs) {
    // The renderer's scale applies to the position as well as the size: (10, 20) becomes (20, 30),
    // and 8x16 becomes 16x24.
    renderer.SetScale({2.0f, 1.5f});
    renderer.DrawTextLine(10, 20, &info, "a");
    renderer.SetScale({});
    // The font's scale leaves the starting point alone but widens the glyph and the step to the
    // next one: 8 * 1.5 = 12, so the b starts at 10 + 12 = 22.
    info.font.font_scale = {1.5f, 1.0f};
    renderer.DrawTextLine(10, 20, &info, "ab");
    EXPECT_THAT(TakeDescribedQuads(), ElementsAre("font\\small 20,30 16x24 [97 0 98 1] ff123456",
                                                  "font\\small 10,20 12x16 [97 0 98 1] ff123456",
                                                  "font\\small 22,20 12x16 [98 0 99 1] ff123456"));
}

TEST_F(ClientTextTest, ALongTextReachesTheEngineWholeAndInOrderWithAFlushEvery129Quads) {
    // Any run of 258 quads holds exactly two flushes, wherever the count stood before it, so this
    // test need not find the start of the count first.
    constexpr int kLength = 2 * 129;
    std::string text;
    std::vector<std::string> expected;
    for (int index = 0; index < kLength; ++index) {
        // Neighbouring glyphs differ in their code, so that a glyph lost or swapped around a flush
        // shows in the window as well as in the position.
        const int code = 'a' + index % 26;
        text += static_cast<char>(code);
        expected.push_back(Format("font\\small %d,0 8x16 [%d 0 %d 1] ff123456", 8 * index, code, code + 1));
    }
    renderer.SetClipRect({0, 0, 8 * kLength, 16}, false);
    TakeCalls();
    renderer.DrawTextLine(0, 0, &info, text.c_str());
    EXPECT_EQ(TakeDescribedQuads(), expected);
    EXPECT_EQ(TakeCalls("SetStage").size(), 2u);

    // Glyphs that the clip cuts count alike.
    renderer.SetClipRect({0, 1, 8 * kLength, 16}, false);
    // The clip now starts at y 1 and takes the top row from each glyph, so every one of them has
    // to be cut; the number of quads and of flushes stays the same.
    renderer.DrawTextLine(0, 0, &info, text.c_str());
    EXPECT_EQ(TakeQuads().size(), expected.size());
    EXPECT_EQ(TakeCalls("SetStage").size(), 2u);
}

TEST_F(ClientToolkitTest, TheEngineDrawsWhatItHasEvery129QuadsCountedAcrossARestart) {
    constexpr int kQuadsPerFlush = 129;
    // The renderer is asked for on each call and not taken from the fixture, because this also
    // runs after the client has been restarted.
    const auto fill = [](int count) {
        for (int index = 0; index < count; ++index) GetRendererWrapper()->FillRect({0, 0, 1, 1}, kColorWhite);
    };
    TakeCalls();
    // Bars are drawn one at a time until a flush is seen, which leaves the count at zero. At most
    // 129 bars can be needed; a renderer that does not flush ends the loop through the assertion.
    for (int drawn = 0; TakeCalls("SetStage").empty(); ++drawn) {
        ASSERT_LT(drawn, kQuadsPerFlush);
        fill(1);
    }
    fill(100);
    EXPECT_THAT(TakeCalls("SetStage"), IsEmpty());

    // The 100 quads counted so far have to survive the restart.
    client.Client_Shutdown();
    client.Client_Init();
    GetRendererWrapper()->ResetViewport();
    TakeCalls();
    // Of the 129 quads, 100 came before the restart. These 28 bring the count to 128, one short of
    // a flush, and the single bar after them completes it.
    fill(kQuadsPerFlush - 100 - 1);
    EXPECT_THAT(TakeCalls("SetStage"), IsEmpty());
    fill(1);
    EXPECT_EQ(TakeCalls("SetStage").size(), 1u);
}

TEST_F(ClientTextTest, ATextDrawnFromItsKeptLayoutReachesTheEngineToTheBitAsWhenLaidOutAnew) {
    // At 397 glyphs the text passes the flush limit at least three times within one drawing.
    const std::string longText(3 * 129 + 10, 'x');
    // The first two cases differ in their text alone, so a layout that was kept for "Twelve chars"
    // and not replaced would show up in the second.
    const struct {
        const char* what;
        TPoint2D origin;
        TRect2D clip;
        TScale2D scale;
        const char* text;
        TStdAlign align;
    } cases[] = {
        {"inside the clip", {100, 200}, {0, 0, 2048, 2048}, {}, "Twelve chars", {TAlign::none, TAlign::center}},
        {"another text in its place", {100, 200}, {0, 0, 2048, 2048}, {}, "Other", {TAlign::none, TAlign::center}},
        {"on two lines, centred", {7, 9}, {0, 0, 2048, 2048}, {}, "two\r\nlines", {TAlign::center, TAlign::center}},
        {"at odd places far out", {1'000'001, 2'000'003}, {0, 0, 4'000'000, 4'000'000}, {}, "far", {}},
        {"across the clip's edges", {100, 200}, {110, 205, 150, 215}, {}, "Twelve chars", {}},
        {"beyond the clip", {100, 200}, {0, 0, 50, 50}, {}, "Twelve chars", {}},
        {"scaled", {100, 200}, {0, 0, 2048, 2048}, {1.5f, 2.0f}, "Twelve chars", {}},
        {"longer than the engine's flushes", {10, 20}, {0, 0, 4000, 2048}, {}, longText.c_str(), {}},
    };
    for (const auto& [what, origin, clip, scale, text, align] : cases) {
        renderer.SetOrigin(origin);
        renderer.SetScale(scale);
        renderer.SetClipRect(clip, false);
        info.align = align;
        info.text = text;
        // The block is 100 wide and 40 high and starts left of the origin, so that alignment has
        // room to move the text and a negative coordinate takes part.
        const TRect2D rect{-3, 5, 97, 45};
        // The info's own text is kept, and drawn from what was kept the second time; a text handed in beside the
        // info is laid out anew.
        renderer.DrawTextBlock(rect, 2, 1, &info);
        const auto first = TakeQuadBits();
        renderer.DrawTextBlock(rect, 2, 1, &info);
        const auto kept = TakeQuadBits();
        renderer.DrawTextBlock(rect, 2, 1, &info, text);
        const auto anew = TakeQuadBits();
        // Three empty lists would be equal and prove nothing. Only the case beyond the clip may
        // draw no quad: its text starts near x 97, and the clip ends at 50.
        EXPECT_FALSE(anew.empty() && std::string_view(what) != "beyond the clip") << what;
        EXPECT_EQ(first, anew) << what;
        EXPECT_EQ(kept, anew) << what;
    }
}

TEST_F(ClientTextTest, AKeptTextTakesTheColourAndGammaOfTheFrameItIsDrawnIn) {
    // The same characters each time, so that the layout kept in the first drawing holds in every later one.
    info.text = "Twelve chars";
    renderer.SetOrigin({100, 200});
    const TRect2D rect{-3, 5, 97, 45};
    renderer.DrawTextBlock(rect, 2, 1, &info);
    TakeQuads();
    // Reduced gamma halves each colour channel and sets the alpha to ff: in 0x80fedcba, fe becomes
    // 7f, dc becomes 6e and ba becomes 5d, which gives 0xff7f6e5d. The last case goes back to the
    // plain colour, so nothing of the halving may stay in what was kept.
    const struct {
        TColor32 color;
        bool reducesGamma;
        TColor32 reaching;
    } cases[] = {
        {0x80fedcba, false, 0x80fedcba},
        {0x80fedcba, true, 0xff7f6e5d},
        {kTextColor, true, 0xff091a2b},
        {kTextColor, false, kTextColor},
    };
    for (const auto& [color, reducesGamma, reaching] : cases) {
        info.font.color = color;
        g_bReduceGamma = reducesGamma;
        renderer.DrawTextBlock(rect, 2, 1, &info);
        const auto kept = TakeQuadBits();
        renderer.DrawTextBlock(rect, 2, 1, &info, "Twelve chars");
        const auto anew = TakeQuadBits();
        // The space counts as a glyph with a quad of its own, so "Twelve chars" gives twelve. The
        // size is asserted because the next line reads the first quad.
        ASSERT_EQ(kept.size(), 12u) << std::hex << color << " " << reducesGamma;
        // This holds the kept drawing to a known colour; comparing the two drawings alone would
        // miss an error that both of them share.
        EXPECT_EQ(kept[0][1], reaching) << std::hex << color << " " << reducesGamma;
        EXPECT_EQ(kept, anew) << std::hex << color << " " << reducesGamma;
    }
}

TEST_F(ClientTextTest, AKeptTextCountsTowardsTheEnginesFlushEvery129QuadsAsAnyOther) {
    // At 139 glyphs, one drawing is longer than the 129 quads between flushes, so a flush falls
    // inside a kept text and at a different glyph each time.
    const std::string text(129 + 10, 'x');
    info.text = text;
    renderer.SetClipRect({0, 0, 4000, 2048}, false);
    const TRect2D rect{0, 0, 4000, 16};
    // The count goes on from wherever the client left it: single bars find where it starts again.
    TakeCalls();
    // When the loop ends, the last bar has just caused a flush and the count stands at zero. The
    // number of flushes below is exact only from this start.
    for (int drawn = 0; TakeCalls("SetStage").empty(); ++drawn) {
        ASSERT_LT(drawn, 129);
        renderer.FillRect({0, 0, 1, 1}, kColorWhite);
    }
    TakeQuads();
    // Laid out and kept, drawn from what was kept, laid out anew, and kept again: the flushes fall after every 129th
    // quad of them all.
    renderer.DrawTextBlock(rect, 0, 0, &info);
    renderer.DrawTextBlock(rect, 0, 0, &info);
    renderer.DrawTextBlock(rect, 0, 0, &info, text.c_str());
    renderer.DrawTextBlock(rect, 0, 0, &info);
    renderer.DrawTextBlock(rect, 0, 0, &info);
    EXPECT_EQ(TakeQuads().size(), 5 * text.size());
    // Five drawings of 139 glyphs make 695 quads. The whole division by 129 gives 5 flushes, with
    // 50 quads still waiting.
    EXPECT_EQ(TakeCalls("SetStage").size(), 5 * text.size() / 129);
}

TEST_F(ClientTextTest, KeptGlyphsReachTheEngineToTheBitAsTheGlyphsThemselvesWould) {
    const TTexRect& source = info.font.GetFace()->GetCharGlyph('a').source;
    // Every placed glyph holds the address of this one source rectangle, so the rectangle has to
    // stay alive for all the drawings below.
    const auto glyph = [&source](TRect2D destination) { return TPlacedGlyph{destination, &source}; };
    // The widths are 8, 7 and 9, so the odd ones have their middle on half a pixel, at 11.5 and
    // 19.5. There a kept quad could differ from a placed glyph in its last bits.
    const std::vector<TPlacedGlyph> line = {glyph({0, 0, 8, 16}), glyph({8, 0, 15, 16}), glyph({15, 3, 24, 13})};
    // In the last case the origin of -(1 << 22) brings the second glyph back to x 0 and puts the
    // first at -(1 << 22). The clip reaches to 1 << 23 on both sides, so neither is cut.
    const struct {
        const char* what;
        std::vector<TPlacedGlyph> glyphs;
        TPoint2D origin;
        TRect2D clip;
        TScale2D scale;
    } cases[] = {
        {"inside the clip", line, {100, 200}, {0, 0, 2048, 2048}, {}},
        {"at odd places far out", line, {3'000'001, -5'000'003}, {0, -6'000'000, 4'000'000, 0}, {}},
        {"across the clip's edges", line, {100, 200}, {104, 205, 120, 210}, {}},
        {"scaled", line, {100, 200}, {0, 0, 2048, 2048}, {2.0f, 0.5f}},
        {"with a glyph whose edges are the wrong way round",
         {glyph({0, 0, 8, 16}), glyph({9, 0, 8, 16})},
         {10, 10},
         {0, 0, 2048, 2048},
         {}},
        {"with a glyph too far out for half pixels",
         {glyph({0, 0, 8, 16}), glyph({1 << 22, 0, (1 << 22) + 8, 16})},
         {-(1 << 22), 10},
         {-(1 << 23), 0, 1 << 23, 2048},
         {}},
    };
    for (const auto& [what, glyphs, origin, clip, scale] : cases) {
        renderer.SetOrigin(origin);
        renderer.SetScale(scale);
        renderer.SetClipRect(clip, false);
        GlyphQuads quads;
        // The quads are made before anything is known of origin, clip or scale in the drawing;
        // DrawPlacedGlyphs gets the glyphs beside them and has to apply all three.
        quads.MakeFrom(glyphs);
        renderer.DrawPlacedGlyphs(info.font, glyphs, quads);
        const auto kept = TakeQuadBits();
        renderer.DrawPlacedGlyphs(info.font, glyphs);
        const auto placed = TakeQuadBits();
        // No case lies wholly beyond its clip, so an empty list would mean that nothing was
        // compared.
        EXPECT_FALSE(placed.empty()) << what;
        EXPECT_EQ(kept, placed) << what;
    }
}

TEST_F(ClientToolkitTest, ClippingCutsTheTextureInProportionAndKeepsEmptyQuads) {
    const auto image = renderer.CreateImage("picture", 0);
    // The clip's left edge at 5 cuts half of the first picture, which spans 0 to 10, so its window
    // starts at 0.5.
    renderer.SetClipRect({5, 0, 100, 100}, false);
    renderer.DrawImage(image.get(), {0, 0, 10, 10}, kColorWhite, kWholeImage);
    // This bar ends at x 4, before the clip begins, and gives no quad. That is why three calls
    // lead to two quads.
    renderer.FillRect({0, 0, 4, 10}, kColorWhite);
    // A picture with no width inside the clip still becomes a quad, of size 0 and with its window
    // uncut.
    renderer.DrawImage(image.get(), {20, 0, 20, 10}, kColorWhite, kWholeImage);

    const auto quads = TakeQuads();
    ASSERT_EQ(quads.size(), 2u);
    // The cut picture spans 5 to 10. Its middle, 7.5, is expected as the whole pixel 7.
    EXPECT_EQ(quads[0].centre.x, 7.0f);
    EXPECT_EQ(quads[0].size.x, 5.0f);
    EXPECT_EQ(quads[0].window.left, 0.5f);
    EXPECT_EQ(quads[1].size.x, 0.0f);
    EXPECT_EQ(quads[1].window.right, 1.0f);
}

TEST_F(ClientToolkitTest, ABarIsPlacedWithTheScaleAndTheClipThatWereSetLast) {
    const TRect2D bar{10, 10, 20, 20};
    renderer.SetClipRect({0, 0, 100, 100}, false);
    // Doubled, the bar spans 20 to 40 both ways, so its centre is at 30 and its size is 20.
    renderer.SetScale({2.0f, 2.0f});
    renderer.FillRect(bar, kColorWhite);
    // The reset has to undo the scale: the same bar is expected at its plain place again, with its
    // centre at 15 and a size of 10.
    renderer.ResetViewport();
    renderer.FillRect(bar, kColorWhite);
    // The clip is narrowed to x 15 without another reset. The bar keeps 10 to 15, with the middle
    // 12.5 taken down to 12, while its height stays whole.
    renderer.SetClipRect({0, 0, 15, 100}, false);
    renderer.FillRect(bar, kColorWhite);

    const auto quads = TakeQuads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].centre, (XVec2{30.0f, 30.0f}));
    EXPECT_EQ(quads[0].size, (XVec2{20.0f, 20.0f}));
    EXPECT_EQ(quads[1].centre, (XVec2{15.0f, 15.0f}));
    EXPECT_EQ(quads[1].size, (XVec2{10.0f, 10.0f}));
    EXPECT_EQ(quads[2].centre, (XVec2{12.0f, 15.0f}));
    EXPECT_EQ(quads[2].size, (XVec2{5.0f, 10.0f}));
}

TEST_F(ClientToolkitTest, EveryFillSpreadsItsWholeTextureTheHalfTonesToo) {
    renderer.FillRect({0, 0, 40, 30}, kColorWhite);
    renderer.FillRectHalfTone({0, 0, 40, 30});
    const auto quads = TakeQuads();
    ASSERT_EQ(quads.size(), 2u);
    for (const auto& quad : quads) {
        EXPECT_EQ(quad.window.left, 0.0f);
        EXPECT_EQ(quad.window.top, 0.0f);
        EXPECT_EQ(quad.window.right, 1.0f);
        EXPECT_EQ(quad.window.bottom, 1.0f);
    }
    // The half-tone fill lies half a pixel up and to the left of the rectangle's middle, which is
    // (20, 15).
    EXPECT_EQ(quads[1].centre, (XVec2{19.5f, 14.5f}));
}

TEST_F(ClientToolkitTest, ReducedGammaHalvesColoursAndMakesThemOpaque) {
    g_bReduceGamma = true;
    renderer.FillRect({0, 0, 4, 4}, 0x80ff8000);
    renderer.FillRectHalfTone({0, 0, 4, 4});
    const auto quads = TakeQuads();
    ASSERT_EQ(quads.size(), 2u);
    // Each channel is halved, ff to 7f and 80 to 40, and the alpha of 80 is replaced by ff.
    EXPECT_EQ(quads[0].color, 0xff7f4000);
    // The half-tone fill is black and reaches the engine with an alpha of 7f, not as an opaque
    // colour.
    EXPECT_EQ(quads[1].color, 0x7f000000u);
}

/// Borders go to the engine with their bars together; they must reach it as the lines that they are made of, drawn one
/// by one: the same quads to the bit, in the same order, with the engine's flushes after the same quads.
class ClientBorderTest : public ClientToolkitTest {
protected:
    static constexpr size_t kQuadsPerFlush = 129;

    struct Border {
        TRect2D rect;
        int thickness;
        TColor32 color;
        TDrawBorderFlags shade;
    };
    struct Viewport {
        TPoint2D origin;
        TRect2D clip;
        TScale2D scale;
        bool reducesGamma;
    };
    /// What the engine was given for each border: its quads, and how often it was told to draw what it had.
    struct Drawn {
        // Both lists have to match. The flushes are kept per border, so a flush that comes one
        // border early or late makes the drawings unequal even if the total is the same.
        bool operator==(const Drawn&) const = default;

        std::vector<std::string> quads;
        std::vector<size_t> flushes;
    };

    /// Borders of one and two frames, whole or too small for their thickness, in several colours and shadings.
    static std::vector<Border> Borders() {
        const TDrawBorderFlags shades[] = {kSunkenBorder, kRaisedBorder,
                                           ShadeStep(200) | kShadeTopDarker | kShadeLeftLighter};
        std::vector<Border> borders;
        // The corners start at -40 and the sizes at 2, so some borders lie partly outside the
        // screen and some have no room for a second frame. With i = 23 the width is 2 and the
        // thickness 2: the first frame uses up the whole width.
        for (int i = 0; i < 60; ++i) {
            const TPoint2D corner{(i * 37) % 300 - 40, (i * 53) % 200 - 40};
            const TPoint2D size{2 + i % 23, 2 + i % 13};
            // The largest product, 0x30507 * 59, stays below 0x1000000, so it never carries into
            // the alpha, which remains ff.
            const auto color = static_cast<TColor32>(0xff000000u + 0x30507u * static_cast<uint32_t>(i));
            borders.push_back({TRect2D::FromSize(corner, size), 1 + i % 2, color, shades[i % 3]});
        }
        return borders;
    }

    void Apply(const Viewport& viewport) {
        // The reset comes first because it would otherwise undo the origin, scale and clip that
        // are set after it.
        renderer.ResetViewport();
        renderer.SetOrigin(viewport.origin);
        renderer.SetScale(viewport.scale);
        renderer.SetClipRect(viewport.clip, false);
        g_bReduceGamma = viewport.reducesGamma;
    }

    // Draws every border through the given function and records what the engine got. It then fills
    // up the count of quads, so that two calls in a row can be compared flush by flush.
    template <class DrawBorder>
    Drawn DrawEach(const Viewport& viewport, const std::vector<Border>& borders, DrawBorder drawBorder) {
        Apply(viewport);
        Drawn drawn;
        for (const Border& border : borders) {
            drawBorder(border);
            // Taking after each border empties the record, so the calls taken next belong to this
            // border alone.
            for (const host::DrawnQuad& quad : TakeQuads()) drawn.quads.push_back(Exactly(quad));
            drawn.flushes.push_back(TakeCalls("SetStage").size());
        }
        // The next drawing starts as far from a flush as this one did.
        renderer.ResetViewport();
        // With 300 quads drawn, 300 % 129 = 42, and 87 more bars complete the third run of 129.
        // The viewport was reset first because a bar outside the clip gives no quad and would not
        // count.
        const size_t pastFlush = drawn.quads.size() % kQuadsPerFlush;
        if (pastFlush != 0) {
            for (size_t i = pastFlush; i < kQuadsPerFlush; ++i) renderer.FillRect({0, 0, 1, 1}, kColorWhite);
        }
        // The filling bars and their flush must not show up in the next drawing's record.
        TakeQuads();
        TakeCalls();
        return drawn;
    }

    /// `FrameRect` as the lines of each frame, clockwise from the top, in the colours that `ShadeEdgeColor` gives.
    void DrawLines(const Border& border) {
        for (int index = 0; index < border.thickness; ++index) {
            // Each frame lies one pixel further in than the one before. For a frame from (0, 0) to
            // (10, 6) the lines run (0, 0) to (10, 0), (9, 1) to (9, 6), (9, 5) to (0, 5) and (0,
            // 5) to (0, 1), each starting where the corner is left to it.
            const TRect2D frame = TRect2D(border.rect).Deflate(index);
            const TRect2D inner = TRect2D(frame).Deflate(1);
            const auto line = [&](TPoint2D from, TPoint2D to, FrameEdge edge) {
                renderer.MoveTo(from);
                // The edge and the number of the frame are passed in one value, joined by an or,
                // so the shade can differ from frame to frame as well as from edge to edge.
                renderer.LineTo(to, ShadeEdgeColor(border.color, edge | static_cast<uint32_t>(index), border.shade));
            };
            line({frame.left, frame.top}, {frame.right, frame.top}, kEdgeTop);
            line({inner.right, inner.top}, {inner.right, frame.bottom}, kEdgeRight);
            line({inner.right, inner.bottom}, {frame.left, inner.bottom}, kEdgeBottom);
            line({frame.left, inner.bottom}, {frame.left, inner.top}, kEdgeLeft);
        }
    }

    // Floats are written as the hexadecimal of their bits, so two quads give the same text only if
    // they agree to the last bit.
    static std::string Exactly(const host::DrawnQuad& quad) {
        const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
        const TextureWindow& window = quad.window;
        return Format("%d %08x %08x %08x %08x %08x %08x %u [%08x %08x %08x %08x] %08x %08x %d", quad.texture,
                      bits(quad.centre.x), bits(quad.centre.y), bits(quad.size.x), bits(quad.size.y), quad.color,
                      bits(quad.rotation), quad.flags.Bits(), bits(window.left), bits(window.top), bits(window.right),
                      bits(window.bottom), bits(quad.depth), bits(quad.perspective), quad.rightColor.has_value());
    }
};

TEST_F(ClientBorderTest, ABordersBarsReachTheEngineAsItsLinesDo) {
    constexpr TRect2D kScreen{0, 0, 2048, 2048};
    const Viewport viewports[] = {
        // inside the clip, partly or wholly outside it, scaled, and at reduced gamma
        {{30, 20}, kScreen, {}, false},
        {{30, 20}, {10, 5, 200, 150}, {}, false},
        {{0, 0}, kScreen, {2.0f, 1.5f}, false},
        {{-5, 7}, {0, 0, 300, 300}, {}, true},
    };
    for (size_t index = 0; index < std::size(viewports); ++index) {
        const Viewport& viewport = viewports[index];
        // The borders are drawn first and their count is filled up to a multiple of 129, so the
        // lines start at the same distance from a flush. Without that, the flushes could differ
        // even for equal quads.
        const Drawn asBorders = DrawEach(viewport, Borders(), [&](const Border& border) {
            renderer.FrameRect(border.rect, border.thickness, border.color, border.shade);
        });
        const Drawn asLines = DrawEach(viewport, Borders(), [&](const Border& border) { DrawLines(border); });
        EXPECT_FALSE(asBorders.quads.empty()) << index;
        EXPECT_EQ(asBorders, asLines) << index;
    }
}

// The renderer keeps the bars of its last borders by their size, thickness, colour and shading. A border drawn again
// from what was kept, and one that differs from a kept one in any of these or in where it lies, under any origin,
// clip, scale and gamma, draws what its lines draw; so do borders after more of them than are kept.
TEST_F(ClientBorderTest, AKeptBorderFollowsEachOfItsKeysAndWhereItLies) {
    const Border kept{{40, 30, 144, 52}, 2, 0x7f404040, kRaisedBorder};
    // Each entry changes one thing about the kept border. Moving it leaves size, thickness, colour
    // and shade alone, so the same kept bars may serve but have to be placed anew.
    const struct {
        const char* change;
        std::function<void(Border&)> make;
    } changes[] = {
        {"right + 1", [](Border& border) { border.rect.right += 1; }},
        {"bottom + 3", [](Border& border) { border.rect.bottom += 3; }},
        {"left - 1", [](Border& border) { border.rect.left -= 1; }},
        {"thickness 1", [](Border& border) { border.thickness = 1; }},
        {"another colour", [](Border& border) { border.color = 0xff102030; }},
        {"sunken", [](Border& border) { border.shade = kSunkenBorder; }},
        {"moved by (7, -5)",
         [](Border& border) {
             border.rect.AddPoint({7, -5});
         }},
    };
    // Sixty other borders come before the kept one, so by its turn it may have been pushed out and
    // has to be made again.
    std::vector<Border> moreThanAreKept = Borders();
    moreThanAreKept.push_back(kept);

    const Viewport viewports[] = {
        {{0, 0}, {0, 0, 2048, 2048}, {}, false},           {{0, 0}, {60, 35, 120, 50}, {}, false},
        {{0, 0}, {300, 300, 400, 400}, {}, false},         {{-13, 21}, {0, 0, 2048, 2048}, {}, false},
        {{0, 0}, {0, 0, 2048, 2048}, {1.5f, 2.0f}, false}, {{3, 4}, {0, 0, 2048, 2048}, {}, true},
    };
    // The names stand in the same order as the viewports above and are found by the same index; a
    // viewport added there needs its name here.
    const char* const viewportNames[] = {"inside the clip", "cut by it", "beyond it",
                                         "moved",           "scaled",    "reduced gamma"};
    const auto asBordersAndAsLines = [&](const Viewport& viewport, const std::vector<Border>& borders) {
        const Drawn asBorders = DrawEach(viewport, borders, [&](const Border& border) {
            renderer.FrameRect(border.rect, border.thickness, border.color, border.shade);
        });
        return std::pair(asBorders, DrawEach(viewport, borders, [&](const Border& border) { DrawLines(border); }));
    };
    for (size_t index = 0; index < std::size(viewports); ++index) {
        for (const auto& [change, make] : changes) {
            Border changed = kept;
            make(changed);
            // The changed border is drawn twice, so that the second time can come from what was
            // kept. The first border then returns, to show that the changed one did not take its
            // place.
            const auto [asBorders, asLines] = asBordersAndAsLines(viewports[index], {kept, changed, changed, kept});
            EXPECT_EQ(asBorders, asLines) << viewportNames[index] << ", " << change;
        }
        const auto [asBorders, asLines] = asBordersAndAsLines(viewports[index], moreThanAreKept);
        EXPECT_EQ(asBorders, asLines) << viewportNames[index] << ", after more than are kept";
    }
}

// The renderer deletes its small font first, then gives back its white texture and then its half-tone one.
TEST_F(ClientToolkitTest, TheRendererDeletesItsSmallFontAndThenReleasesItsFillTextures) {
    TakeCalls();
    client.Client_Shutdown();
    std::vector<std::string> released;
    for (const std::string& call : TakeCalls("ReleaseTexture")) {
        // The calls are gone through in the order they were made, so the list shows the order of
        // release. The font's name includes its quotation marks and thus matches only as a whole
        // name.
        for (const char* name : {R"("font\small")", "white_blend", "50_perc_fill"}) {
            if (call.find(name) != std::string::npos) released.push_back(name);
        }
    }
    // The client is started again before the check, so the test ends with a running client, as it
    // began.
    client.Client_Init();
    EXPECT_THAT(released, ElementsAre(R"("font\small")", "white_blend", "50_perc_fill"));
}

// A fill texture that failed to load is given back all the same, as the handle the engine answered.
TEST_F(ClientToolkitTest, TheRendererReleasesAFillTextureThatFailedToLoad) {
    client.Client_Shutdown();
    // The refusal is set while the client is down, because the renderer loads its fill textures
    // when the client starts.
    engine.renderer.textures.Refuse("textures/GUI/system/50_perc_fill");
    client.Client_Init();
    TakeCalls();
    client.Client_Shutdown();
    const std::vector<std::string> released = TakeCalls("ReleaseTexture");
    // The client is started before the assertions, which leave the test at once when they fail.
    client.Client_Init();
    const auto white = std::ranges::find_if(
        released, [](const std::string& call) { return call.find("white_blend") != std::string::npos; });
    ASSERT_NE(white, released.end());
    // This makes sure that there is a call after the white texture's before it is read.
    ASSERT_NE(white + 1, released.end());
    EXPECT_EQ(*(white + 1), "ReleaseTexture(null)");  // a handle that names no texture
}

TEST_F(ClientToolkitTest, ATextureHandleOfZeroOrMinusOneIsAFailedLoad) {
    // The engine can answer a failed load in two ways, and the toolkit has to treat both alike:
    // GetTexture gives kNoHandle even when the answer was 0.
    for (const TextureHandle answer : {0, kNoHandle}) {
        engine.renderer.textures.Refuse("broken", answer);
        ErrorRecorder errors;
        {
            // The inner block destroys the image before the calls are looked at, so a release from
            // its destructor would be seen too.
            CQXImage image;
            EXPECT_EQ(image.SetFileName("broken"), -1) << answer;
            EXPECT_THAT(errors.Take(), ElementsAre("CImage::LoadFromFile( 'broken' ) - load failure")) << answer;
            EXPECT_FALSE(image.IsLoaded()) << answer;
            EXPECT_EQ(image.GetTexture(), kNoHandle) << answer;
            EXPECT_EQ(image.CanLoad("broken"), -1) << answer;

            // An image without a texture may be drawn; the call has no effect on the engine.
            renderer.DrawImage(&image, {0, 0, 10, 10}, kColorWhite, kWholeImage);
            EXPECT_TRUE(TakeQuads().empty()) << answer;
        }
        EXPECT_THAT(TakeCalls("ReleaseTexture"), IsEmpty()) << answer;
    }
}

TEST_F(ClientToolkitTest, CanLoadGivesBackTheTextureItTried) {
    // The client holds textures of its own, so the count is compared with what it was before, not
    // with zero.
    const int references = engine.renderer.textures.CountReferences();
    EXPECT_EQ(CQXImage().CanLoad("picture"), 0);
    EXPECT_EQ(engine.renderer.textures.CountReferences(), references);
}

// A font file named without a folder finds its atlas beside it, not in a folder named after the font file itself.
TEST_F(ClientToolkitTest, AFaceIsNamedAfterTheAtlasBesideItsFile) {
    // A file in a folder gives its folder to the atlas, joined by a backslash; a file without one
    // gives the bare name. LoadFromFile adds the .jfn itself.
    for (const auto& [file, atlas] : {std::pair{"font/arial", "font\\atlas"}, {"arial", "atlas"}}) {
        WriteFile(Format("%s.jfn", file), TestFontBytes("atlas.tga"));
        CQXFont face;
        ASSERT_EQ(face.LoadFromFile(file), 0);
        // The face's name is the atlas's name without folder or extension, so "atlas.tga" gives
        // "atlas" for both files.
        EXPECT_STREQ(face.GetName(), "atlas");
        EXPECT_STREQ(face.GetImage(0)->file_name.c_str(), atlas);
        EXPECT_EQ(face.GetCharSize(200), (TCharSize{8.0f, 16.0f}));
    }
}

// The atlas's name comes from the font's file, which is data.
TEST_F(ClientToolkitTest, AFaceWhoseAtlasLiesOutsideTheGameLoadsNoTexture) {
    for (const auto& [atlas, refused] : {std::pair{"../../outside_atlas", R"(font\../../outside_atlas)"},
                                         {"..\\x", R"(font\..\x)"},
                                         {"/tmp/x", R"(font\/tmp/x)"},
                                         {"C:/x", R"(font\C:/x)"}}) {
        WriteFile("font/far.jfn", TestFontBytes(atlas));
        // Earlier loads are dropped from the record, so the check below sees only what this font
        // asks for.
        TakeCalls("LoadTexture");
        CQXFont face;
        EXPECT_EQ(face.LoadFromFile("font/far"), -1) << atlas;
        EXPECT_FALSE(face.HasImage()) << atlas;
        // The name is refused before the engine is asked for a texture, not after a failed load.
        EXPECT_THAT(TakeCalls("LoadTexture"), IsEmpty()) << atlas;
        EXPECT_THAT(TakeLog(), ElementsAre(Format(
                                   R"(font/far.jfn: "%s" lies outside the game's folder and is not used)", refused)))
            << atlas;
    }
}

TEST_F(ClientToolkitTest, RefusesWideShortAndUnterminatedFonts) {
    for (const std::string& bytes : {WideTestFontBytes(u"") + std::string(4096, '\0'), TestFontBytes().substr(0, 4371),
                                     TestFontBytes(std::string(256, 'a'))}) {
        // Each round replaces the same file and loads it with a new CQXFont, so nothing of an
        // earlier refusal can affect the next.
        WriteFile("bad.jfn", bytes);
        EXPECT_EQ(CQXFont().LoadFromFile("bad"), -1);
    }
}

TEST_F(ClientToolkitTest, AStreamSeeksFromTheStartAndReportsMisuse) {
    WriteFile("digits", "0123456789");
    CEngineStream stream;
    EXPECT_EQ(stream.Close(), -1004);
    // A failed Open leaves the stream closed, since the next one succeeds. Opening it once more
    // while it is open is an error, yet the first file stays usable for the reads below.
    EXPECT_EQ(stream.Open("missing", kOpenToLoad), -1005);
    ASSERT_EQ(stream.Open("digits", kOpenToLoad), 0);
    EXPECT_EQ(stream.Open("digits", kOpenToLoad), -1003);

    char digit = 0;
    // Each digit stands at the position of its own value, so reading '7' proves that 7 was counted
    // from the start. Read answers 0 for success, not the number of bytes.
    EXPECT_EQ(stream.SetPosition(7), 0);
    EXPECT_EQ(stream.Read(&digit, 1), 0);
    EXPECT_EQ(digit, '7');
}

// A found name longer than 127 characters reaches the toolkit whole, and nothing of the name found before it stays.
TEST_F(ClientToolkitTest, AFoundNameReachesTheToolkitWholeWhateverItsLength) {
    const std::string longName = std::string(200, 'n') + ".jfn";
    WriteFile("long/" + longName, "");
    CEngineFileSystem files;
    TFindRecord record;
    // The record is filled with x, so that a name copied without its closing zero would run on
    // into the old characters.
    std::fill(std::begin(record.name), std::end(record.name), 'x');
    const int search = files.FindFirst("long/*.jfn", &record);
    ASSERT_NE(search, IToolkitFileSystem::kNoHandle);
    EXPECT_EQ(std::string(record.name), longName);
    files.FindClose(search);
}

// The search's own record reaches the toolkit's on every step, the last one that finds nothing too.
TEST_F(ClientToolkitTest, TheStepThatFindsNothingLeavesNoNameInTheRecord) {
    WriteFile("single/only.jfn", "");
    CEngineFileSystem files;
    TFindRecord record;
    const int search = files.FindFirst("single/*.jfn", &record);
    ASSERT_NE(search, IToolkitFileSystem::kNoHandle);
    ASSERT_EQ(std::string(record.name), "only.jfn");
    // FindNext writes to the record even when it answers false, so a caller has to use a name
    // before it takes the next step.
    EXPECT_FALSE(files.FindNext(search, &record));
    EXPECT_EQ(std::string(record.name), "");
    // A search that has come to its end is still open and has to be closed.
    files.FindClose(search);
}

TEST_F(ClientToolkitTest, StartUpNamesTheGameDesktopAndTheHostProgramAndKeepsTheToolkitsDefaults) {
    const TToolkitStartupInfo& info = *GetToolkitStartupInfo();
    EXPECT_STREQ(info.szDeskTopClass, "CDornaDeskTop");
    EXPECT_STREQ(info.szDefaultFont, "small");
    EXPECT_FALSE(info.bSuspended);
    EXPECT_TRUE(info.bMoveSystemCursor);
    EXPECT_TRUE(info.bCommonCursorFirst);
    // Two null handles would be equal, so the handle is first shown to be set.
    ASSERT_NE(info.hInstance, nullptr);
    EXPECT_EQ(info.hInstance, platform::ProgramHandle());
}

TEST_F(ClientToolkitTest, AnXStringPropertyKeeps127Characters) {
    XString value;
    // Text that is too long is cut and still answered with 0: of 200 characters the first 127 are
    // kept, and the caller is not told of the loss.
    ASSERT_EQ(FindRegisteredType("XString")->TextToValue(TSmartStr(std::string(200, 'x').c_str()), &value), 0);
    EXPECT_EQ(value, std::string(127, 'x'));
}

TEST_F(ClientToolkitTest, TheClientClassesFollowTheLibraryInTheirOrderUnderTheirParents) {
    // The rows stand in the order of registration. Where a parent is itself in the table it comes
    // before its children, as CDefaultVarTreeNode does before CUIFontInfoTreeNode, so a new class
    // needs its row at the right place and not just at the end.
    const RegisteredClass classes[] = {
        {"CCvarCheckBox", "CCheckBox"},
        {"CDefaultVarTreeNode", "CTreeNode"},
        {"CProperyGroupInfoTreeNode", "CTreeNode"},
        {"CFormsInfoTreeNode", "CTreeNode"},
        {"CFormInfoTreeNode", "CTreeNode"},
        {"CPropertyInfoTreeNode", "CTreeNode"},
        {"CUIFontInfoTreeNode", "CDefaultVarTreeNode"},
        {"CUIFontsInfoTreeNode", "CTreeNode"},
        {"CTransitionInfoTreeNode", "CTreeNode"},
        {"CTransitionsInfoTreeNode", "CTreeNode"},
        {"CControlInfoTreeNode", "CProperyGroupInfoTreeNode"},
        {"CControlsInfoTreeNode", "CTreeNode"},
        {"CActionsInfoTreeNode", "CTreeNode"},
        {"CActionInfoTreeNode", "CDefaultVarTreeNode"},
        {"CActionModifierTreeNode", "CTreeNode"},
        {"CActionModifiersTreeNode", "CTreeNode"},
        {"CSelRootTreeNode", "CTreeNode"},
        {"CMSPropertyInfoTreeNode", "CPropertyInfoTreeNode"},
        {"CBlocksInfoTreeNode", "CTreeNode"},
        {"CBlockInfoTreeNode", "CDefaultVarTreeNode"},
        {"CBlockCommandsInfoTreeNode", "CTreeNode"},
        {"CBlockCommandInfoTreeNode", "CDefaultVarTreeNode"},
        {"CUnknownUIPropEditorControl", "CBaseControl"},
        {"CFloatUIPropEditorControl", "CUnknownUIPropEditorControl"},
        {"CIntUIPropEditorControl", "CUnknownUIPropEditorControl"},
        {"CTextUIPropEditorControl", "CUnknownUIPropEditorControl"},
        {"CColorUIPropEditorControl", "CUnknownUIPropEditorControl"},
        {"CImageUIPropEditorControl", "CUnknownUIPropEditorControl"},
        {"CBoolUIPropEditorControl", "CUnknownUIPropEditorControl"},
        {"CFontUIPropEditorControl", "CUnknownUIPropEditorControl"},
        {"CSelectControlNameEditorControl", "CComboBoxVarEditorControl"},
        {"CUIFontPreviewPanel", "CBaseControl"},
        {"COpenUIFontDialog", "COpenFileDialog"},
        {"CUISearchControlByTextDialog", "CBaseDialog"},
        {"CUIEditorControl", "CPageControl"},
        {"CUIEditorForm", "CBaseForm"},
        {"CDornaDesignUIPopUp", "CPopUpMenu"},
        {"CRoomsInspectorForm", "CBaseForm"},
        {"CEntityInspectorForm", "CBaseForm"},
        {"CPlayerInfoForm", "CBaseForm"},
        {"CEntDebugPanel", "CBaseForm"},
        {"CEntDebugPanelEx", "CEntDebugPanel"},
        {"CMainGameEditorForm", "CEditorForm"},
        {"CXSAEditorForm", "CBaseDialog"},
        {"CSM_VarEditorControl", "CFileNameVarEditorControl"},
        {"CXSA_VarEditorControl", "CFileNameVarEditorControl"},
        {"CEntEditorViewedFromEditor", "CBaseForm"},
        {"CDebugDeskTopStatusPanel", "CPanel"},
        {"CDornaDeskTop", "CDeskTop"},
        {"CEntityPropertysForm", "CBaseForm"},
        {"COpenDoorsForm", "CBaseForm"},
        {"CLuaDebuggerForm", "CBaseForm"},
        {"CLuaDebuggerAdvEditExPanel", "CBaseControl"},
        {"CLuaDebugAdvEditEx", "CAdvEdit"},
    };
    ExpectRegisteredInOrder(classes, "XBBox");
}

TEST_F(ClientToolkitTest, AToolClassRegisteredAgainIsReportedFromItsOwnFileAndKeepsItsFirstRegistration) {
    const struct {
        void (*registration)();
        const char* name;
        const char* file;
    } repeats[] = {
        {CDefaultVarTreeNode::Register, "CDefaultVarTreeNode", "EditorNodes.cpp"},
        {CMSPropertyInfoTreeNode::Register, "CMSPropertyInfoTreeNode", "PropertyNodes.cpp"},
        {CEntDebugPanelEx::Register, "CEntDebugPanelEx", "EntDebugPanel.cpp"},
        {CLuaDebugAdvEditEx::Register, "CLuaDebugAdvEditEx", "LuaDebuggerForm.cpp"},
    };
    const CTypesList& types = *g_toolkit.pTypesList;
    const int count = types.GetCount();
    ErrorRecorder errors;
    for (const auto& [registration, name, file] : repeats) {
        // The pointer is remembered because the same name alone would not show whether the second
        // registration replaced the class information.
        const CClassInfo* first = types.FindClassInfo(name);
        ASSERT_NE(first, nullptr) << name;
        registration();
        EXPECT_THAT(errors.Take(),
                    ElementsAre(Format("can not register class '%s' this name is already in use", name)));
        // The file is matched by its ending part only, as the report may carry folders in front of
        // it.
        EXPECT_THAT(errors.TakeFiles(), ElementsAre(HasSubstr(file)));
        EXPECT_EQ(types.FindClassInfo(name), first) << name;
    }
    EXPECT_EQ(types.GetCount(), count);
}

TEST_F(ClientToolkitTest, ACheckBoxShowsAndSetsItsVariable) {
    auto* box = desktop.CreateChild<CCvarCheckBox>();
    box->cvar = "cl_drawfps";
    // The value 5 is neither off nor on, so the box shows grayed. Update must only read: the 5 has
    // to be there afterwards, not a 0 or 1 written back from the box.
    engine.cvars.SetInt("cl_drawfps", 5);
    box->Update();
    EXPECT_EQ(box->GetCheckState(), TCheckBoxState::grayed);
    EXPECT_EQ(engine.cvars.GetInt("cl_drawfps"), 5);
    box->SetCheckState(TCheckBoxState::checked);
    EXPECT_EQ(engine.cvars.GetInt("cl_drawfps"), 1);
}

TEST_F(ClientToolkitTest, TypingReachesTheFocusedEditOnlyWhileTheDesktopIsShown) {
    auto* edit = desktop.CreateChild<CEdit>();
    edit->SetFocus(true);
    // The desktop is not shown yet, so this x must be lost although the edit already has the
    // focus.
    client.Client_CharInput('x');
    engine.cvars.SetInt("cl_show_ui_editor", 1);
    // The edit goes through "b", "bx" and, after the Backspace, "b". Home and a give "ab", and End
    // puts the last byte, 0xc8, behind them.
    const int typed[] = {'b', 'x', CharCode::Backspace, CharCode::Home, 'a', CharCode::End, 0xc8};
    for (const int character : typed) client.Client_CharInput(character);
    EXPECT_STREQ(edit->text.text.c_str(), "ab\xc8");
}

// The desktop sets the inspector's visibility from the variable in every frame; a menu choice or a close that left the
// variable alone would last one frame.
TEST_F(ClientToolkitTest, TheInspectorStaysAsItsMenuEntryOrItsCloseButtonLeftIt) {
    engine.cvars.SetInt("cl_show_vkr_ui_inspector", 1);
    CMouseEvent choice;
    choice.sender = desktop.mi_vkr_ui_editor.Get();
    // The first frame takes over the variable, and the second shows that the state lasts. The
    // variable and the form's visibility have to agree each time.
    const auto shownAfterTwoFrames = [&] {
        desktop.ProcessFrame();
        desktop.ProcessFrame();
        EXPECT_EQ(engine.cvars.GetInt("cl_show_vkr_ui_inspector"), desktop.ui_editor->IsVisible() ? 1 : 0);
        return desktop.ui_editor->IsVisible();
    };
    // The variable is already 1, yet the first choice shows the inspector instead of turning it
    // off. The choices after it switch it over: hidden, then shown again.
    desktop.OnMainMenuClick(&choice);
    ASSERT_TRUE(desktop.ui_editor);
    EXPECT_TRUE(shownAfterTwoFrames());
    desktop.OnMainMenuClick(&choice);
    EXPECT_FALSE(shownAfterTwoFrames());
    desktop.OnMainMenuClick(&choice);
    EXPECT_TRUE(shownAfterTwoFrames());
    static_cast<CBaseForm*>(desktop.ui_editor.Get())->OnCloseButton();
    EXPECT_FALSE(shownAfterTwoFrames());
}

TEST_F(ClientToolkitTest, HomeAndEndMoveTheCaretAndNeitherDeleteNorSwitchToOverwriting) {
    auto* edit = desktop.CreateChild<CEdit>();
    edit->SetFocus(true);
    // Two steps to the left put the caret behind the a, so Home still has to move. If it deleted
    // or switched to overwriting, the x would cost the text its a; End then brings the y behind
    // the c.
    const int typed[] = {'a', 'b', 'c', CharCode::Left, CharCode::Left, CharCode::Home, 'x', CharCode::End, 'y'};
    // The desktop is called directly, so the variable that decides whether the client passes
    // typing on need not be set.
    for (const int character : typed) desktop.OnCharInput(static_cast<char>(character));
    EXPECT_STREQ(edit->text.text.c_str(), "xabcy");
}

// Characters outside the engine's editing codes, 8 to 31, come as they are, the control codes below them and DEL among
// them. The engine's 27 is the toolkit's Down, so no typed character is the toolkit's Escape, and a message box stays.
TEST_F(ClientToolkitTest, CharactersOutsideTheEditingCodesPassUnchangedAndNoneClosesAMessageBox) {
    // Each pair is the typed character and the code that last_key holds afterwards. Only 27 is
    // changed, to 30.
    constexpr std::pair<int, int32_t> kDelivered[] = {{1, 1}, {7, 7}, {27, 30}, {' ', ' '}, {'a', 'a'}, {0x7f, 0x7f}};
    for (const auto& [typed, delivered] : kDelivered) {
        desktop.OnCharInput(static_cast<char>(typed));
        EXPECT_EQ(desktop.last_key, delivered) << typed;
    }

    CMessageBox::ShowMessage(nullptr, "Saved", "Info");
    // The weak reference becomes empty when the box is destroyed, so it can be tested at the end
    // without touching a dead control.
    const WeakRef<CBaseControl> box = desktop.FindChild(nullptr, "CMessageBox");
    ASSERT_TRUE(box);
    for (const int typed : {27, 0x7f}) desktop.OnCharInput(static_cast<char>(typed));
    // A frame is run before the check, so that a close put off until the next frame would be seen
    // as well.
    desktop.ProcessFrame();
    EXPECT_TRUE(box);
}

TEST_F(ClientToolkitTest, TheLastKeyIsTheTranslatedCodeUntilNoKeyOfThatNumberIsHeld) {
    desktop.OnCharInput(static_cast<char>(CharCode::Backspace));
    EXPECT_EQ(desktop.last_key, 18);
    // A zero is not a key: it leaves the code from before in place.
    desktop.OnCharInput('\0');
    EXPECT_EQ(desktop.last_key, 18);

    // 18 is the number of the engine's E key.
    PressKey(Key::E);
    // The code is cleared while the mouse is forwarded, and only if no key with its number is
    // held. E has the number 18, so holding it keeps the Backspace's 18 alive although Backspace
    // has nothing to do with E.
    desktop.ForwardEngineMouse();
    EXPECT_EQ(desktop.last_key, 18);
    ReleaseKey(Key::E);
    desktop.ForwardEngineMouse();
    EXPECT_EQ(desktop.last_key, 0);

    // The byte 200 of the code page comes as a signed byte, -56, which is the number of no key, even though 200 is the
    // engine's Up; the edit takes its low byte.
    auto* edit = desktop.CreateChild<CEdit>();
    edit->SetFocus(true);
    // Up is held with the number 200. If the held keys were searched for the low byte of -56, the
    // code would stay; it has to be cleared.
    PressKey(Key::Up);
    desktop.OnCharInput(static_cast<char>(200));
    EXPECT_EQ(desktop.last_key, -56);
    EXPECT_STREQ(edit->text.text.c_str(), "\xc8");
    desktop.ForwardEngineMouse();
    EXPECT_EQ(desktop.last_key, 0);
}

// The control under the pointer is the desktop's, so that the overlay frames it also when the status panel is gone.
TEST_F(ClientToolkitTest, TheDebugOverlayFramesTheControlUnderThePointerWithoutTheStatusPanelToo) {
    auto* form = desktop.CreateChild<CBaseForm>();
    ASSERT_NE(form, nullptr);
    // The form covers x 200 to 300 and y 150 to 230, so the pointer at (250, 190) is in its
    // middle.
    form->SetPos(200, 150);
    form->SetSize(100, 80);
    g_GUIModeFlags.Set(GUIMode::debug_mode);
    const auto drawOverlay = [&] {
        // The pointer is moved before the quads are dropped, so the list holds only what the frame
        // itself draws.
        desktop.MouseMove({250, 190}, {});
        TakeQuads();
        desktop.ProcessFrame();
        std::vector<std::tuple<float, float, float, float, uint32_t>> frames;
        for (const host::DrawnQuad& quad : TakeQuads()) {
            frames.emplace_back(quad.Left(), quad.Top(), quad.size.x, quad.size.y, quad.color);
        }
        return frames;
    };
    const auto withPanel = drawOverlay();
    // Two frames of four lines.
    EXPECT_EQ(withPanel.size(), 8u);
    // The panel is destroyed between two equal drawings; the frames must not depend on it for the
    // control under the pointer.
    DestroyControl(desktop.status_panel);
    ASSERT_FALSE(desktop.status_panel);
    EXPECT_EQ(drawOverlay(), withPanel);
    // The pointer is checked first because the next line calls a method through it. The control
    // may be the form or one of its children, whichever lies at the point.
    ASSERT_NE(desktop.debug_hot_control.Get(), nullptr);
    EXPECT_TRUE(desktop.debug_hot_control == form || desktop.debug_hot_control->IsChildOf(form));
    g_GUIModeFlags.Clear(GUIMode::debug_mode);
}

TEST_F(ClientToolkitTest, TheStatusTraceSaysErrorForAControlWithoutAClassName) {
    CClassInfo unnamed("");
    // Both ways of having no class name are tried: no class information at all, and one with an
    // empty name. The cast gives the list a single element type, which nullptr alone would not.
    for (CClassInfo* info : {static_cast<CClassInfo*>(nullptr), &unnamed}) {
        ClassInfoDeskTop bare(info);
        // The bare desktop was given no child, and the point lies inside its 800 by 600, so the
        // trace is about the desktop itself: an empty name, ERROR for the class, then the
        // position.
        desktop.status_panel->TraceMouseMove(bare, {300, 200}, bare.FindControlAt({300, 200}, FindFlag::Descend));
        EXPECT_THAT(desktop.status_panel->caption.text.c_str(), HasSubstr("'' (ERROR) (300x200)")) << !info;
    }
}

}  // namespace
