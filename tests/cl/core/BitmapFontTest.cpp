/*
 * Loads fonts from bytes built in memory and compares what they yield: result bits, log lines,
 * glyph edges, extents, wrapped text and drawn quads. The fixture loads one font, whose glyphs
 * measure 8 by 16 at scale 1, so expected positions can be worked out by hand. Tests that need a
 * damaged or unusual font patch the bytes at fixed offsets, write them to a file and load that.
 * The Take functions empty what the rig has recorded, so a test calls them first to drop earlier
 * entries and later to read its own.
 */
#include "cl/core/BitmapFont.h"

#include <cstring>

#include "cl/core/Script.h"
#include "tests/support/CoreRig.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BitmapFontTest : public CoreTest {
protected:
    BitmapFontTest() { font.Load("font/sys"); }

    // Gives the width in characters at scale 1. The buffer is filled with '#' and read back up to
    // the first null, so WrapText has to write the terminator itself; `capacity` counts that
    // terminator.
    std::u16string Wrap(std::u16string_view text, float columns, size_t capacity = 64) {
        std::vector<char16_t> wrapped(capacity, u'#');
        font.WrapText(columns * kTestGlyphSize.x, 1.0f, text, wrapped);
        return wrapped.data();
    }

    CBitmapFont font;
};

// The name holds "%s" so that a message which used it as a format string would come out wrong. The
// case without bytes must stay first, because the later ones write the same file and leave it
// there.
TEST_F(BitmapFontTest, ABrokenFileIsReportedAndLeavesAUsableFont) {
    const std::string wide = WideTestFontBytes(u"Ж");
    engine.renderer.textures.Refuse("font\\lost");
    const struct {
        std::optional<std::string> bytes;
        uint32_t state;
        const char* message;
    } cases[] = {
        {std::nullopt, 3, "TRANSKELD: Cant load font '100%s'"},
        {std::string(300, 'x'), 5, "TRANSKELD: Font '100%s' header is bad"},
        {TestFontBytes().substr(0, 100), 5, "TRANSKELD: Font '100%s' header is bad"},
        {TestFontBytes("lost"), 8, "TRANSKELD: Cant load font '100%s' texture"},
        {TestFontBytes().substr(0, 1000), 16, "TRANSKELD: Font '100%s' body is bad"},
        {wide.substr(0, 100), 16, "TRANSKELD: Font '100%s' body is bad"},
        {std::string(wide).replace(276, 1, "\x02"), 4, "TRANSKELD: Font '100%s' has unknown version"},
        {wide.substr(0, wide.size() - 1), 16, "TRANSKELD: Font '100%s' body is bad"},
        {std::string(wide).replace(2328, 4, "\xff\xff\xff\xff"), 16, "TRANSKELD: Font '100%s' body is bad"},
    };
    for (const auto& [bytes, state, message] : cases) {
        if (bytes) WriteFile("100%s.jfn", *bytes);
        CBitmapFont broken;
        EXPECT_EQ(broken.Load("100%s").Bits(), state) << message;
        EXPECT_THAT(TakeLog(host::LogChannel::Box), ElementsAre(message));
        // State 8 concerns the picture and not the file's own data, so zero width is not demanded
        // there.
        if (state != 8) {
            EXPECT_EQ(broken.GetTextExtent(1.0f, u"Ж").width, 0) << message;
        }
    }
    // Each failing load must close its file too.
    EXPECT_EQ(engine.files.GetOpenCount(), 0u);
}

// In the plain test font a glyph's left edge equals its byte in code page 1251: 'Ж' is 0xc6, and
// 'Ω', which the page lacks, falls back to '?'.
TEST_F(BitmapFontTest, FindsGlyphsBeyondAscii) {
    EXPECT_EQ(font.GetGlyph(u'Ж').x0, 0xc6);
    EXPECT_EQ(font.GetGlyph(u'Ω').x0, '?');

    WriteFile("wide.jfn", WideTestFontBytes(u"éΩЖ\uff21"));
    CBitmapFont wide;
    ASSERT_TRUE(wide.Load("wide").IsEmpty());
    for (const char16_t code : std::u16string_view(u"AéΩЖ\uff21")) EXPECT_EQ(wide.GetGlyph(code).x1, code + 1);
    // The misses lie below the first record, between two records and above the last one.
    for (const char16_t code : std::u16string_view(u"¡Я\uff22")) EXPECT_EQ(wide.GetGlyph(code).x1, 0);

    // Three records of one code, told apart by their top edges: halving meets the middle one first.
    std::string repeated = WideTestFontBytes(u"ЖЖЖ");
    // A record is a two-byte code followed by four floats, 18 bytes without padding. The top edge
    // comes after the code and the left edge, so it starts at 2338, 2356 and 2374.
    constexpr size_t kFirstRecordTop = 2332 + sizeof(char16_t) + sizeof(float);
    for (int record = 0; record < 3; ++record) {
        const auto top = static_cast<float>(record);
        std::memcpy(repeated.data() + kFirstRecordTop + 18 * record, &top, sizeof top);
    }
    WriteFile("repeated.jfn", repeated);
    CBitmapFont repeating;
    ASSERT_TRUE(repeating.Load("repeated").IsEmpty());
    EXPECT_EQ(repeating.GetGlyph(u'Ж').y0, 1.0f);
}

// An unknown word is skipped. The script's 0.5 multiplies the caller's scale: 2 * 8 * 0.5 = 8 wide
// and 16 * 2 * 0.5 = 16 high. The token read afterwards shows that the closing brace was consumed
// and nothing more.
TEST_F(BitmapFontTest, AScriptNamesFileAndScale) {
    CScript script;
    script.LoadMemory("{ junk file \"font/sys\" scale 0.5 } next");
    CNamedFont named("small");
    named.ReadScript(script, "ui/small.form");
    EXPECT_EQ(named.GetTextExtentF({1.0f, 2.0f}, u"ab"), (XVec2{8.0f, 16.0f}));
    EXPECT_EQ(script.GetTokenStr(), "next");
}

TEST_F(BitmapFontTest, AScriptsFileOutsideTheGameIsNotOpened) {
    CScript script;
    script.LoadMemory("{\n scale 0.5\n file \"../font/sys\" } next");
    CNamedFont named("small");
    // Drops the fixture's own load of "font/sys", which would otherwise match the search below.
    TakeCalls();
    named.ReadScript(script, "ui/small.form");
    EXPECT_THAT(TakeLog(),
                testing::Contains(testing::HasSubstr(
                    "ui/small.form, line 3: \"../font/sys\" lies outside the game's folder and is not used")));
    EXPECT_THAT(TakeCalls(), testing::Not(testing::Contains(testing::HasSubstr("font/sys"))));
    EXPECT_EQ(script.GetTokenStr(), "next");
}

// The picture's name is joined to "font\" before the check, and a refusal gives the same state 8
// as a texture that fails to load.
TEST_F(BitmapFontTest, AFontFilesPictureOutsideTheGameIsNotLoaded) {
    WriteFile("font/far.jfn", TestFontBytes("..\\..\\outside\\glyphs"));
    TakeCalls();
    CBitmapFont far;
    EXPECT_EQ(far.Load("font/far").Bits(), 8u);
    EXPECT_THAT(TakeLog(),
                testing::IsSupersetOf({R"(font/far.jfn: "font\..\..\outside\glyphs" lies outside the game's )"
                                       "folder and is not used",
                                       "TRANSKELD: Cant load font 'font/far' texture"}));
    EXPECT_THAT(TakeCalls(), testing::Not(testing::Contains(testing::HasSubstr("outside"))));
}

TEST_F(BitmapFontTest, MarkupMovesAndColoursThePen) {
    // A lone backslash is plain text, so "a\b" is one run, ending at 34. Tabs go to multiples of
    // 32 on the screen, not from the start of the text: 34 to 64, then 72 to 96. The control
    // character takes no room, so "e" follows "d" at 104. After "i1.5" the next line is 1.5 * 16 =
    // 24 lower, from 21 to 45. An empty tag sets colour 0, and an unclosed one ends the text.
    font.DrawText(10, 5, 1, 1.0f, 1.0f, u"a\\b\tc\\$t$\\d\x01\\$0xff00$\\e\\$n$\\f\\$i1.5\ng\\$$\\h\\$cut");
    EXPECT_THAT(TakeTexts(),
                ElementsAre(DrawnText{"a\\b", {10, 5}, 1}, DrawnText{"c", {64, 5}, 1}, DrawnText{"d", {96, 5}, 1},
                            DrawnText{"e", {104, 5}, 0xff00}, DrawnText{"f", {10, 21}, 0xff00},
                            DrawnText{"g", {10, 45}, 0xff00}, DrawnText{"h", {18, 45}, 0}));
}

// One glyph advances 8 * 0.45 = 3.6, which the integer draw cuts to 3.
TEST_F(BitmapFontTest, OnlyTheIntegerDrawTruncatesAdvances) {
    font.DrawText(0, 0, 1, 0.45f, 1.0f, u"ab");
    EXPECT_NEAR(TakeQuads().at(1).Left(), 3.0f, 1e-4f);
    font.DrawTextF({}, 1, {0.45f, 0.45f}, u"ab");
    EXPECT_NEAR(TakeQuads().at(1).Left(), 3.6f, 1e-4f);
}

TEST_F(BitmapFontTest, AGlyphInTheWorldTakesTheFontsOwnScalesAndTheDepth) {
    // A base scale of 5 and an "a" three texture units wide, where the order of the products shows in the last bits.
    std::string bytes = TestFontBytes();
    const float baseScale[] = {5.0f, 16.0f};
    const float right = 'a' + 3;
    std::memcpy(bytes.data() + 12, baseScale, sizeof baseScale);
    // Glyph entries of 16 bytes start at 276, and the right edge is the third float of an entry.
    std::memcpy(bytes.data() + 276 + 16 * 'a' + 8, &right, sizeof right);
    WriteFile("font/odd.jfn", bytes);
    CBitmapFont odd;
    ASSERT_TRUE(odd.Load("font/odd").IsEmpty());
    odd.scriptScale = 0.45f;
    // Leaves a scale of 2 behind from an earlier draw. The size expected below has no such factor,
    // so DrawCharScaled must not pick it up.
    odd.DrawText(0, 0, 1, 2.0f, 1.0f, u"");

    // The width is 3 * 0.45 * 5 = 6.75, and the returned advance is cut to 6.
    EXPECT_EQ(odd.DrawCharScaled(10, 20, 7, u'a', 0.25f, 0.5f), 6);
    const XVec2 size = {3.0f * 0.45f * 5.0f, 1.0f * 0.45f * 16.0f};
    const auto quads = TakeQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].size, size);
    EXPECT_EQ(quads[0].centre, (XVec2{10 + 0.5f * size.x, 20 + 0.5f * size.y}));
    EXPECT_EQ(quads[0].color, 7u);
    EXPECT_EQ(quads[0].depth, 0.25f);
    EXPECT_EQ(quads[0].perspective, 0.5f);
}

TEST_F(BitmapFontTest, CharactersGrowInOneAfterAnother) {
    const auto draw = [this](float progress) {
        font.DrawTextF({100, 0}, 1, {1, 1}, u"abcdefgh", {.mode = TextMode::GrowIn, .progress = progress});
        return TakeQuads();
    };
    EXPECT_THAT(draw(-0.1f), IsEmpty());

    const auto start = draw(0.0f);
    ASSERT_EQ(start.size(), 1u);
    // At its final place the first character would be centred at 104; it starts 60 to the left,
    // with no width and 21 times the height.
    EXPECT_EQ(start[0].centre, (XVec2{44.0f, 8.0f}));
    EXPECT_EQ(start[0].size, (XVec2{0.0f, 21 * 16.0f}));

    const auto half = draw(0.5f);
    ASSERT_EQ(half.size(), 8u);
    EXPECT_EQ(half[0].size, kTestGlyphSize);
    // The fifth character is halfway, 30 of the 60 units away from its final centre, while the
    // first has already reached its normal size.
    EXPECT_EQ(half[4].centre.x, 100 + 4 * 8 + 4 - 30);
}

// Even empty text has the height of one line. A tag counts for nothing up to its closing mark, so
// "bc" inside one adds no width, and an unclosed tag hides the rest.
TEST_F(BitmapFontTest, MeasuresTheWidestLineAndAllHeights) {
    const std::pair<std::u16string_view, XVec2> cases[] = {
        {u"", {0, 16}},        {u"\n", {0, 32}},          {u"abc\nd", {24, 32}},         {u"\t", {32, 16}},
        {u"abcd\t", {64, 16}}, {u"a\\$ff$\\b", {16, 16}}, {u"a\\$i150bc$\\d", {16, 16}}, {u"ab\\$open", {16, 16}},
    };
    for (const auto& [text, extent] : cases) EXPECT_EQ(font.GetTextExtentF({1, 1}, text), extent) << text.size();
}

// Trailing spaces count towards the width: "aa bb" would fit in 6 columns, but "aa " and "bb  "
// make 7. A word that exactly fills the width stays, and one wider than the line still gets a
// break before it, even at the start. A newline in the text restarts the count.
TEST_F(BitmapFontTest, WrapsWordsWithTheirSpaces) {
    EXPECT_EQ(Wrap(u"aa bb  cc d", 6), u"aa \nbb  \ncc d");
    EXPECT_EQ(Wrap(u"toolong a", 4), u"\ntoolong \na");
    EXPECT_EQ(Wrap(u"aa b\ncc d", 4), u"aa b\ncc d");
    EXPECT_EQ(Wrap(u"aa bb", 3, 5), u"aa \n");
    EXPECT_EQ(Wrap(u"aa", 9, 1), u"");
}

// Centring replaces the given x: (640 - 16) / 2 = 312. The shadow lies one unit right and down,
// and must come first so that the text covers it.
TEST_F(BitmapFontTest, ASlotCentresAndDrawsItsShadowFirst) {
    EXPECT_EQ(g_pFontSlots->DrawFontText({.position = {5, 20}, .color = 1, .centred = true, .shadow = true}, u"ab"),
              16);
    EXPECT_THAT(TakeTexts(), ElementsAre(DrawnText{"ab", {313, 21}, 1}, DrawnText{"ab", {312, 20}, 1}));
}

}  // namespace
