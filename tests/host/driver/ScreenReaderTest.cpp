/*
 * Checks how text is read back from drawn quads: each test draws glyphs and fills in order, then
 * asks a reader for the lines or for the place of a text. The order matters, since later quads can
 * hide earlier ones.
 */
#include "host/driver/ScreenReader.h"

#include <gmock/gmock.h>

#include "platform/AnsiLiteral.h"
#include "platform/FileSystem.h"
#include "tests/support/TemporaryFolder.h"

namespace host {
namespace {

/// Draws with a font whose atlas is one row of 256 cells, in glyphs of 8 by 16 pixels.
class ScreenReaderTest : public testing::Test {
protected:
    ScreenReaderTest() {
        std::string font = "!!DornaFont";
        // The cells start at byte 276, so the header is padded with zeros up to there.
        font.resize(276);
        for (int byte = 0; byte < 256; ++byte) {
            const TextureWindow cell = CellOf(byte);
            font.append(reinterpret_cast<const char*>(&cell), sizeof cell);
        }
        EXPECT_TRUE(platform::ReplaceFile("mono.jfn", font));
    }

    static TextureWindow CellOf(int byte) { return {byte / 256.0f, 0.0f, (byte + 1) / 256.0f, 1.0f}; }

    void Draw(XVec2 centre, std::string_view text, uint32_t color = kColorWhite) {
        // Bytes are taken as unsigned so that Cyrillic letters pick cells from 128 up instead of
        // negative ones.
        for (const unsigned char byte : text) {
            quads.push_back(
                {.file = "mono.tga", .centre = centre, .size = {8, 16}, .window = CellOf(byte), .leftColor = color});
            centre.x += 8;
        }
    }

    void Fill(XVec2 centre, uint32_t color) {
        quads.push_back({.file = "textures/system/white.tga", .centre = centre, .size = {200, 20}, .leftColor = color});
    }

    ScreenReader Read() const { return {quads, {640, 480}}; }

    TemporaryFolder folder;
    std::vector<ScreenQuad> quads;
};

TEST_F(ScreenReaderTest, ReadsLinesAndFindsATextAcrossTheirEnds) {
    // The black copy, one pixel off, is a shadow and must not be read as a second line.
    Draw({11, 11}, "the quick ", kColorBlack);
    Draw({10, 10}, "the quick ");
    Draw({10, 26}, "fox");
    Draw({300, 26}, "Отмена"_ansi);
    EXPECT_THAT(Read().Lines(), testing::ElementsAre(u"the quick", u"fox", u"Отмена"));
    EXPECT_TRUE(Read().Find(u"quick fox"));
    EXPECT_FALSE(Read().Find(u"quickfox"));
}

TEST_F(ScreenReaderTest, AWholeLineWinsOverAPartAndThenTheLastDrawn) {
    Draw({10, 10}, "Run");
    Draw({10, 50}, "Run");
    Draw({10, 90}, "Run fast");
    // The last line drawn only contains the text, so the second "Run" wins. Its glyphs centre on
    // 10, 18 and 26, hence 18.
    EXPECT_EQ(Read().Find(u"Run"), (XVec2{18, 50}));
}

TEST_F(ScreenReaderTest, WhatCannotBeSeenIsNotRead) {
    Draw({10, 10}, "covered");
    Fill({50, 10}, kColorBlack);
    Draw({10, 10}, "cover");
    Draw({10, 50}, "dimmed");
    // A fill of half opacity leaves the text beneath it readable, unlike the opaque one above.
    Fill({50, 50}, 0x80000000);
    Draw({10, 90}, "transparent", 0x00ffffff);
    Draw({10, 500}, "below");
    EXPECT_THAT(Read().Lines(), testing::ElementsAre(u"cover", u"dimmed"));
}

}  // namespace
}  // namespace host
