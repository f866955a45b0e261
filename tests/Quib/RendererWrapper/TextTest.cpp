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
    Fonts() { g_toolkit.pFontList = &fonts; }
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
    EXPECT_STREQ(fonts.GetAt(0)->GetImage(0)->file_name.c_str(), "font/a");
    EXPECT_STREQ(fonts.GetDefaultFont()->GetName(), "small");
}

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
    for (const char* file : {"first", "one/twin", "two/twin"}) fonts.AddFontFile(file);
    EXPECT_EQ(info.font.SetName("twin"), fonts.GetAt(2));
    EXPECT_EQ(info.font.SetName("Twin"), fonts.GetAt(0));
    EXPECT_STREQ(info.font.name.c_str(), "Twin");
}

TEST_F(Fonts, CodesOutsideTheTableHaveNoGlyph) {
    fonts.AddFontFile("small");
    for (const int code : {-1, 256, INT_MIN}) {
        EXPECT_EQ(fonts.GetAt(0)->GetGlyph(code), TTexRect()) << code;
        EXPECT_EQ(fonts.GetAt(0)->GetCharSize(code), TCharSize()) << code;
    }
}

/// Characters are 8 by 12.
class Text : public Fonts {
protected:
    Text() {
        fonts.ScanFonts();
        info.font.SetDefaultName();
    }
};

TEST_F(Text, TheExtentIsTheLastLinesWidthAndTheHeightOfAll) {
    const std::pair<const char*, TPoint2D> rows[] = {
        {"", {0, 0}},       {"abc", {24, 12}},    {"ab\r\nc", {8, 24}},
        {"ab\rc", {8, 24}}, {"ab\n\rc", {8, 36}}, {"ab\n", {0, 12}},
    };
    for (const auto& [text, extent] : rows) EXPECT_EQ(renderer.MeasureText(&info, text), extent) << text;
    EXPECT_THAT(renderer.Draws(), IsEmpty());
    for (const auto& [text, extent] : rows) EXPECT_EQ(renderer.DrawTextLine(0, 0, &info, text), extent) << text;
    EXPECT_EQ(renderer.DrawTextLine(0, 0, &info, "abc", 0, -1, TextLineFlag::ReportNoWidth), TPoint2D(0, 12));
}

TEST_F(Text, DrawsCyrillicLinesInTheFontsColour) {
    info.text = "Файл\r\nя"_ansi;
    info.font.color = 0xFF123456;
    renderer.DrawTextLine(10, 20, &info);
    EXPECT_THAT(renderer.Texts(), ElementsAre(ToolkitText{"Файл"_ansi, {10, 20}}, ToolkitText{"я"_ansi, {10, 32}}));
    EXPECT_EQ(renderer.Draws().back().color, 0xFF123456);
}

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
    static constexpr int kWidth = (1 << 24) - 1;

private:
    int Load() override {
        m_name = "huge";
        m_texture = std::make_unique<NamedImage>();
        m_texture->size = {kWidth, FixedWidthFace::kHeight};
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
        const char c = static_cast<char>('a' + index % 26);
        text += c;
        renderer.QueueChar({8 * index, 0}, c, index < 100 ? info.font : red);
    }
    renderer.FlushChars();
    EXPECT_THAT(renderer.Texts(), ElementsAre(ToolkitText{text, {0, 0}}));
    const std::vector<ToolkitDraw> glyphs = renderer.Draws(ToolkitDraw::Kind::Glyph);
    ASSERT_EQ(glyphs.size(), kCharacters);
    EXPECT_EQ(glyphs[99].color, info.font.color);
    EXPECT_EQ(glyphs[100].color, red.color);
}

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
        EXPECT_THAT(renderer.Texts(), ElementsAre(ToolkitText{text, {1000 - 8 * length, 20}})) << length;
    }
}

}  // namespace
