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
