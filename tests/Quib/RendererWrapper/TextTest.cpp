/*
 * Checks how bitmap fonts are found and named, and how text is measured, aligned, cut to a range
 * and drawn with them. The renderer records its draws, and the tests compare the recorded texts,
 * glyph rectangles and colours with worked numbers or with a second way of drawing the same text.
 * The fixtures build on one another: the first hangs an empty font list on the global toolkit, the
 * next fills it and selects the default face, and the last compares kept layouts with fresh ones.
 * A face has to be in the list before a font can find it by name.
 */
#include <memory>
#include <string>
#include <vector>

#include "Quib/RendererWrapper/FontList.h"
#include "Quib/RendererWrapper/TextInfo.h"
#include "platform/AnsiLiteral.h"
#include "tests/support/ToolkitRig.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Fonts : public ToolkitTest {
protected:
    // The member list is already constructed when this body runs, so the global pointer refers to
    // a live object.
    Fonts() { g_toolkit.pFontList = &fonts; }
    // Runs before the members are destroyed, so the toolkit is not left pointing at a dead list.
    ~Fonts() override { g_toolkit.pFontList = nullptr; }

    CFontList fonts;
    TTextInfo info;
};

TEST_F(Fonts, TheScanTakesFontFilesWithoutTheirExtensions) {
    files.Put("font/a.b.jfn", "");
    files.Put("font/a.tga", "");
    files.PutFolder("font/old.jfn");
    fonts.ScanFonts();

    ASSERT_EQ(fonts.GetCount(), 2);
    // The name of font/a.b.jfn is cut at its first dot, not at its last, which would have left
    // font/a.b.
    EXPECT_STREQ(fonts.GetAt(0)->GetImage(0)->file_name.c_str(), "font/a");
    EXPECT_STREQ(fonts.GetDefaultFont()->GetName(), "small");
}

// Takes away first the face factory and then the file system, and scans after each. The two scans
// and the search for a default name leave exactly one error between them, and drawing without a
// face returns a zero extent instead of failing.
TEST_F(Fonts, AnUnfilledStartupBlockGivesNoFontsAndNoText) {
    GetToolkitStartupInfo()->pfnCreateFontFace = nullptr;
    fonts.ScanFonts();
    GetToolkitStartupInfo()->pFileSystem = nullptr;
    fonts.ScanFonts();

    info.font.SetDefaultName();
    EXPECT_THAT(TakeErrors(), ElementsAre("No fonts aviable."));
    EXPECT_EQ(renderer.DrawTextLine(0, 0, &info, "text"), TPoint2D(0, 0));
    EXPECT_THAT(renderer.Draws(), IsEmpty());
}

TEST_F(Fonts, ANameFindsTheLatestFaceOrElseTheFirst) {
    // The name of a face is the last part of its path, so the faces at 1 and 2 are both called
    // twin.
    for (const char* file : {"first", "one/twin", "two/twin"}) fonts.AddFontFile(file);
    EXPECT_EQ(info.font.SetName("twin"), fonts.GetAt(2));
    // Names are compared with their case, so this one matches nothing and the face at 0 stands in.
    // The font still keeps the name that was asked for, as the next check shows.
    EXPECT_EQ(info.font.SetName("Twin"), fonts.GetAt(0));
    EXPECT_STREQ(info.font.name.c_str(), "Twin");
}

TEST_F(Fonts, CodesOutsideTheTableHaveNoGlyph) {
    fonts.AddFontFile("small");
    // The codes lie just below and just above a table of 256, and at the far end of int, so a
    // check of only the upper bound would not be enough.
    for (const int code : {-1, 256, INT_MIN}) {
        EXPECT_EQ(fonts.GetAt(0)->GetGlyph(code), TTexRect()) << code;
        EXPECT_EQ(fonts.GetAt(0)->GetCharSize(code), TCharSize()) << code;
    }
}

/// A face whose file gave its glyphs, wide characters among them, but not its picture.
class FaceWithoutPicture : public CBaseFont {
    int Load() override {
        m_name = "bare";
        // A table of 512 makes code 300 a valid index, unlike in the faces with 256 glyphs.
        m_glyphs.assign(512, kWholeImage);
        return -1;
    }
};

// A load that returns -1 still leaves the face in the list with its glyph table. Sizes in pixels
// need the picture's size as well, so they stay zero, and a text in this face measures nothing in
// either direction.
TEST_F(Fonts, AFaceWithoutAPictureHasGlyphsButNoSizes) {
    // The factory is called while a font file is being added, so it has to be replaced before
    // AddFontFile.
    GetToolkitStartupInfo()->pfnCreateFontFace = [] {
        return std::unique_ptr<CBaseFont>(std::make_unique<FaceWithoutPicture>());
    };
    fonts.AddFontFile("font/bare");
    const CBaseFont& face = *fonts.GetAt(0);
    EXPECT_FALSE(face.HasImage());
    for (const int code : {int{'a'}, 300}) {
        EXPECT_EQ(face.GetGlyph(code), kWholeImage) << code;
        EXPECT_EQ(face.GetCharSize(code), TCharSize()) << code;
    }
    info.font.SetName("bare");
    EXPECT_EQ(renderer.MeasureText(&info, "ab"), TPoint2D(0, 0));
}

/// Characters are 8 by 12.
class Text : public Fonts {
protected:
    Text() {
        // The scan comes first because the default name is looked up among the faces already in
        // the list.
        fonts.ScanFonts();
        info.font.SetDefaultName();
    }
};

// A "\r\n" pair is one break, while "\n\r" is two: "ab\n\rc" has three lines, 3 * 12 = 36 high.
// After a closing break the last line is empty, so "ab\n" has width 0, and that empty line adds no
// height.
TEST_F(Text, TheExtentIsTheLastLinesWidthAndTheHeightOfAll) {
    const std::pair<const char*, TPoint2D> rows[] = {
        {"", {0, 0}},       {"abc", {24, 12}},    {"ab\r\nc", {8, 24}},
        {"ab\rc", {8, 24}}, {"ab\n\rc", {8, 36}}, {"ab\n", {0, 12}},
    };
    for (const auto& [text, extent] : rows) EXPECT_EQ(renderer.MeasureText(&info, text), extent) << text;
    // Has to stand before the drawing loop, since it proves that measuring alone records no draws.
    EXPECT_THAT(renderer.Draws(), IsEmpty());
    for (const auto& [text, extent] : rows) EXPECT_EQ(renderer.DrawTextLine(0, 0, &info, text), extent) << text;
    EXPECT_EQ(renderer.DrawTextLine(0, 0, &info, "abc", 0, -1, TextLineFlag::ReportNoWidth), TPoint2D(0, 12));
}

TEST_F(Text, DrawsCyrillicLinesInTheFontsColour) {
    info.text = "Файл\r\nя"_ansi;
    info.font.color = 0xFF123456;
    renderer.DrawTextLine(10, 20, &info);
    // Each line starts again at x 10, and the second is one character height lower: 20 + 12 = 32.
    EXPECT_THAT(renderer.Texts(), ElementsAre(ToolkitText{"Файл"_ansi, {10, 20}}, ToolkitText{"я"_ansi, {10, 32}}));
    EXPECT_EQ(renderer.Draws().back().color, 0xFF123456);
}

// At scale 1.1 a character is 8.8 pixels wide and advances by 8, so four take 32 pixels and not
// the 35 that truncating the sum of 35.2 would give. The height is 12 * 2 = 24, and the last glyph
// spans 24 to 32.
TEST_F(Text, AScaledAdvanceIsTruncatedAtEachCharacter) {
    info.font.font_scale = {1.1f, 2.0f};
    EXPECT_EQ(renderer.MeasureText(&info, "abcd"), TPoint2D(32, 24));
    EXPECT_EQ(renderer.DrawTextLine(0, 0, &info, "abcd"), TPoint2D(32, 24));
    EXPECT_THAT(renderer.Texts(), ElementsAre(ToolkitText{"abcd", {0, 0}}));
    EXPECT_EQ(renderer.Draws().back().rect, TRect2D(24, 0, 32, 24));
}

/// A face whose every character is as wide as a float can count in whole pixels.
class HugeFace : public CBaseFont {
public:
    // This is 16777215. Floats hold every whole number up to 2^24, so one width is exact and
    // longer sums begin to round.
    static constexpr int kWidth = (1 << 24) - 1;

private:
    int Load() override {
        m_name = "huge";
        m_texture = std::make_unique<NamedImage>();
        m_texture->size = {kWidth, FixedWidthFace::kHeight};
        // Each glyph covers the whole picture, which makes the picture's width the width of a
        // character.
        m_glyphs.assign(256, kWholeImage);
        return 0;
    }
};

TEST_F(Text, ATextIsDrawnAtTheFloatSumsThatMeasureItEvenWhereTheyLoseWholePixels) {
    GetToolkitStartupInfo()->pfnCreateFontFace = [] {
        return std::unique_ptr<CBaseFont>(std::make_unique<HugeFace>());
    };
    fonts.AddFontFile("font/huge");
    info.font.SetName("huge");
    const int twoWide = 2 * HugeFace::kWidth;
    // Two widths give 33554430, which a float still holds. The exact sum of three is 50331645, but
    // floats of that size are 4 apart, so it becomes 50331644, one less.
    const int threeWideInFloats = 3 * HugeFace::kWidth - 1;
    const std::pair<const char*, TPoint2D> rows[] = {
        {"a", {HugeFace::kWidth, 12}}, {"aa", {twoWide, 12}}, {"aaa", {threeWideInFloats, 12}}, {"aaa\n", {0, 12}}};
    for (const auto& [text, extent] : rows) {
        EXPECT_EQ(renderer.MeasureText(&info, text), extent) << text;
        EXPECT_EQ(renderer.DrawTextLine(0, 0, &info, text), extent) << text;
    }
}

TEST_F(Text, QueuedCharactersAreDrawnInTheirOrderAndColoursHoweverMany) {
    CQuibFont red = info.font;
    red.color = 0xFFFF0000;
    constexpr int kCharacters = 150;  // more than the queue holds at once
    std::string text;
    for (int index = 0; index < kCharacters; ++index) {
        // The letters run through the alphabet, so a lost, repeated or swapped batch would change
        // the joined text.
        const char c = static_cast<char>('a' + index % 26);
        text += c;
        // Characters stand 8 pixels apart, edge to edge, and are recorded as one text although the
        // colour changes at index 100.
        renderer.QueueChar({8 * index, 0}, c, index < 100 ? info.font : red);
    }
    // Draws what is still waiting in the queue; without it the last characters would be missing
    // from the record.
    renderer.FlushChars();
    EXPECT_THAT(renderer.Texts(), ElementsAre(ToolkitText{text, {0, 0}}));
    const std::vector<ToolkitDraw> glyphs = renderer.Draws(ToolkitDraw::Kind::Glyph);
    ASSERT_EQ(glyphs.size(), kCharacters);
    EXPECT_EQ(glyphs[99].color, info.font.color);
    EXPECT_EQ(glyphs[100].color, red.color);
}

// A count of -1 means up to the end, whereas -2 gives nothing. A negative start counts as 0
// without shortening the range, so {-3, 2} still gives two characters, and a start beyond the end
// gives none.
TEST_F(Text, TheRangeIsCutToTheText) {
    const struct {
        int start;
        int count;
        int characters;
    } rows[] = {{1, 2, 2}, {2, -1, 2}, {2, 99, 2}, {9, -1, 0}, {-3, 2, 2}, {0, 0, 0}, {0, -2, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(renderer.MeasureText(&info, "abcd", row.start, row.count).x, 8 * row.characters)
            << row.start << ", " << row.count;
    }
    EXPECT_EQ(renderer.MeasureText(nullptr, nullptr), TPoint2D(0, 0));
}

TEST_F(Text, ABlockIsAlignedInItsRectangle) {
    using enum TAlign;
    // The rectangle is 101 by 41 and "ab" is 16 by 12. Centred, x is 10 + 42 + 1 = 53 and y is 20
    // + 14 + 2 = 36, with the halves 42.5 and 14.5 rounded down. On the right, x is 111 - 16 + 1 =
    // 96.
    const std::pair<TStdAlign, TPoint2D> rows[] = {
        {{none, none}, {5, 2}},      {{left, top}, {1, 2}},        {{client, client}, {1, 2}},
        {{right, bottom}, {96, 49}}, {{center, center}, {53, 36}}, {{absolute_center, absolute_center}, {968, 1034}},
    };
    const TPoint2D origin(1000, 1000);
    renderer.SetOrigin(origin);
    for (const auto& [align, place] : rows) {
        renderer.ClearDraws();
        info.align = align;
        renderer.DrawTextBlock({10, 20, 111, 61}, 1, 2, &info, "ab");
        EXPECT_THAT(renderer.Texts(), ElementsAre(ToolkitText{"ab", origin + place}));
    }
}

TEST_F(Text, ABlockOfAnyLengthIsAligned) {
    info.align = {TAlign::right, TAlign::center};
    for (const int length : {3, 100}) {
        renderer.ClearDraws();
        const std::string text(static_cast<size_t>(length), 'x');
        renderer.DrawTextBlock({0, 0, 1000, 52}, 0, 0, &info, text.c_str());
        // For 3 characters x is 1000 - 24 = 976, for 100 it is 200, and y is (52 - 12) / 2 = 20
        // for both.
        EXPECT_THAT(renderer.Texts(), ElementsAre(ToolkitText{text, {1000 - 8 * length, 20}})) << length;
    }
}

/// Draws an info's own text and, as the reference, the same characters handed in beside it, which are laid out anew
/// each time.
class KeptText : public Text {
protected:
    KeptText() {
        // Centring makes the place depend on the measured extent, so an outdated layout shows in
        // the position as well as in the glyphs.
        info.align = {TAlign::center, TAlign::center};
        info.text = "abc";
    }

    std::vector<ToolkitDraw> DrawnOwn(const TTextInfo& drawn) {
        renderer.ClearDraws();
        renderer.DrawTextBlock(kRect, 3, 4, &drawn);
        return renderer.Draws();
    }
    /// The info's text handed in beside it, as a list's row draws its first cell, with a layout that it keeps.
    std::vector<ToolkitDraw> DrawnKeptBeside(const TTextInfo& drawn) {
        renderer.ClearDraws();
        // The copy ends in a null and has an address of its own, so the characters are not
        // recognisable by their pointer.
        const std::string characters(drawn.text.View());
        renderer.DrawTextBlock(kRect, 3, 4, drawn, characters.c_str(), keptBeside);
        return renderer.Draws();
    }
    std::vector<ToolkitDraw> DrawnHandedIn(const TTextInfo& drawn) {
        renderer.ClearDraws();
        const std::string characters(drawn.text.View());
        renderer.DrawTextBlock(kRect, 3, 4, &drawn, characters.c_str());
        return renderer.Draws();
    }

    static constexpr TRect2D kRect{10, 20, 230, 80};
    // One layout serves every info that a test draws beside it, so it has to notice when the next
    // text, font or alignment is a different one.
    LaidOutText keptBeside;
};

TEST_F(KeptText, IsDrawnAsTheSameCharactersHandedInFromItsFirstDrawingOn) {
    using enum TAlign;
    const std::string cyrillic = "Файл\rя"_ansi;
    const std::string longText(100, 'x');
    const char* const texts[] = {"", "abc", "ab\r\ncd\n", "\n\n", cyrillic.c_str(), longText.c_str()};
    const TStdAlign aligns[] = {{none, none}, {right, bottom}, {center, center}, {absolute_center, absolute_center}};
    renderer.SetOrigin({-40, 500});
    renderer.SetClipRect({0, 0, 130, 560}, false);  // cuts the longer lines
    for (const char* text : texts) {
        for (const TStdAlign align : aligns) {
            // The fixture's info is not drawn in this test, so the copy starts without a layout.
            // The first pass below has to build one and the second can use it again.
            TTextInfo drawn = info;
            drawn.text = text;
            drawn.align = align;
            const std::vector<ToolkitDraw> reference = DrawnHandedIn(drawn);
            for (int time = 0; time < 2; ++time) {
                EXPECT_EQ(DrawnOwn(drawn), reference) << text << ", time " << time;
                EXPECT_EQ(DrawnKeptBeside(drawn), reference) << text << " kept beside, time " << time;
            }
        }
    }
}

TEST_F(KeptText, FollowsEveryChangeOfItsCharactersAndFont) {
    GetToolkitStartupInfo()->pfnCreateFontFace = [] {
        return std::unique_ptr<CBaseFont>(std::make_unique<StretchyFace>());
    };
    fonts.AddFontFile("font/stretchy");
    const auto stretch = [](TTextInfo& changed, int width) {
        // SetName returns the face it found, which lets the width be changed and the same object
        // be loaded again.
        auto& face = static_cast<StretchyFace&>(*changed.font.SetName("stretchy"));
        face.width = width;
        face.LoadFromFile(nullptr);
    };
    const std::pair<const char*, void (*)(TTextInfo&)> changes[] = {
        {"a character written in place", [](TTextInfo& changed) { changed.text[1] = 'x'; }},
        {"a longer text", [](TTextInfo& changed) { changed.text.Append("de\nf"); }},
        {"a line break", [](TTextInfo& changed) { changed.text[1] = '\n'; }},
        {"another face", [](TTextInfo& changed) { changed.font.SetName("stretchy"); }},
        {"a scale", [](TTextInfo& changed) { changed.font.font_scale.x = 2.0f; }},
        {"a colour", [](TTextInfo& changed) { changed.font.color = 0xFF00FF00; }},
        {"the alignment", [](TTextInfo& changed) { changed.align.horz = TAlign::right; }},
    };
    for (const auto& [change, apply] : changes) {
        TTextInfo changed = info;
        // Both ways are drawn once before the change, so that there is an old layout which could
        // wrongly be used again.
        DrawnOwn(changed);
        DrawnKeptBeside(changed);
        apply(changed);
        // Each helper clears the record and returns its own list, so the order in which the two
        // arguments are evaluated does not matter.
        EXPECT_EQ(DrawnOwn(changed), DrawnHandedIn(changed)) << change;
        EXPECT_EQ(DrawnKeptBeside(changed), DrawnHandedIn(changed)) << change << ", kept beside";
    }

    // The same face object, loaded again with other sizes.
    stretch(info, 8);
    DrawnOwn(info);
    DrawnKeptBeside(info);
    // Name, face object and characters are the same as before, and only the glyph sizes differ.
    stretch(info, 10);
    const std::vector<ToolkitDraw> own = DrawnOwn(info);
    ASSERT_THAT(own, testing::SizeIs(3));
    EXPECT_EQ(own[0].rect.Width(), 10);
    EXPECT_EQ(own, DrawnHandedIn(info));
    EXPECT_EQ(DrawnKeptBeside(info), own);
}

TEST_F(KeptText, IsNotSharedByACopyOrAnAssignment) {
    const TPoint2D origin(1000, 1000);
    renderer.SetOrigin(origin);
    DrawnOwn(info);
    // The info has been drawn by now, so a layout shared with the copy would show up once either
    // text changes.
    TTextInfo copy = info;
    info.text = "xyz";
    EXPECT_EQ(DrawnOwn(copy), DrawnHandedIn(copy));
    EXPECT_EQ(DrawnOwn(info), DrawnHandedIn(info));
    // "xyz" is 24 by 12 in a rectangle of 220 by 60, so x is 10 + 98 + 3 = 111 and y is 20 + 24 +
    // 4 = 48.
    EXPECT_THAT(renderer.Texts(), ElementsAre(ToolkitText{"xyz", origin + TPoint2D(111, 48)}));
    copy = info;
    info.text = "";
    EXPECT_EQ(DrawnOwn(copy), DrawnHandedIn(copy));
    EXPECT_THAT(DrawnOwn(info), IsEmpty());
    EXPECT_EQ(renderer.GetOrigin(), origin);
}

TEST_F(KeptText, IsCutToTheRangeThatIsDrawn) {
    info.text = "abcdef";
    // The whole text comes first, so a layout of all six characters could exist when the shorter
    // ranges follow. {2, 3} and {1, 3} differ only in their start, and {9, 1} lies beyond the end.
    for (const auto& [start, count] : {std::pair{0, -1}, {2, 3}, {1, 3}, {9, 1}}) {
        renderer.ClearDraws();
        renderer.DrawTextBlock(kRect, 0, 0, &info, nullptr, start, count);
        const std::vector<ToolkitDraw> own = renderer.Draws();
        renderer.ClearDraws();
        renderer.DrawTextBlock(kRect, 0, 0, &info, info.text.c_str(), start, count);
        EXPECT_EQ(own, renderer.Draws()) << start << ", " << count;
    }
}

}  // namespace
