/*
 * Builds tiny cursor files in memory and decodes them at each supported colour depth, then feeds
 * the decoder shortened and altered copies. All the well-formed files describe the same four
 * pixels, so one expected result serves them all.
 */
#include "platform/CursorPicture.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

/// A 2 x 2 cursor with the hot spot (1, 9). `body` is its palette, colour rows and mask rows, as 32-bit words.
std::string CursorFile(uint32_t bits, std::initializer_list<uint32_t> body, uint32_t colorsUsed = 0) {
    // The length is given because the text contains zero bytes. These 14 bytes and the next two
    // words make 22, the offset stored in the second word.
    std::string bytes("\0\0\2\0\1\0\2\2\0\0\1\0\x09\0", 14);
    const auto append = [&](std::initializer_list<uint32_t> words) {
        for (const uint32_t word : words) {
            // Words go out low byte first, so 0x112233 becomes 33 22 11 00.
            for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
        }
    };
    append({0, 22});
    // The height is 4 for a picture of 2 rows, because a cursor counts its colour rows and mask
    // rows together.
    append({40, 2, 4, 1 | bits << 16, 0, 0, 0, 0, colorsUsed, 0});
    append(body);
    return bytes;
}

TEST(CursorPicture, DecodesEveryDepthTopRowFirst) {
    // Top: a colour, then a masked pixel. Bottom: black, then the colour.
    const std::string files[] = {
        CursorFile(1, {0, 0x112233, 0x40, 0x80, 0, 0x40}),
        CursorFile(4, {0, 0x112233, 0x01, 0x10, 0, 0x40}, 2),
        CursorFile(8, {0, 0x112233, 0x0100, 0x0001, 0, 0x40}, 2),
        CursorFile(24, {0x33000000, 0x1122, 0x112233, 0, 0, 0x40}),
        CursorFile(32, {0, 0x112233, 0x112233, 0, 0, 0x40}),
        CursorFile(32, {0xff000000, 0xff112233, 0xff112233, 0x00ffffff, 0, 0}),
    };
    for (const std::string& file : files) {
        const std::optional<CursorPicture> picture = CursorPicture::Decode(file);
        ASSERT_TRUE(picture);
        // Rows are stored bottom first. At 8 bits, 0x0100 is the bottom row with indices 0 and 1,
        // and 0x0001 the top row with 1 and 0, whose second pixel the mask bit 0x40 clears.
        EXPECT_THAT(picture->pixels, ElementsAre(0xff112233, 0, 0xff000000, 0xff112233));
        // The stored hot spot (1, 9) lies below the picture and is pulled back to its last row.
        EXPECT_EQ(picture->hotSpot, (Point{1, 1}));
    }
}

TEST(CursorPicture, RefusesCutFilesAndSurvivesDamagedOnes) {
    const std::string file = CursorFile(8, {0, 0x112233, 0x0100, 0x0001, 0, 0x40}, 2);
    for (size_t i = 0; i < file.size(); ++i) {
        EXPECT_FALSE(CursorPicture::Decode(file.substr(0, i))) << i;

        std::string damaged = file;
        damaged[i] = '\xff';
        // A changed byte may still leave a readable file, so either outcome is accepted, provided
        // the pixel count agrees with the size.
        if (const auto picture = CursorPicture::Decode(damaged)) {
            EXPECT_EQ(std::ssize(picture->pixels), picture->width * picture->height) << i;
        }
    }
}

}  // namespace
}  // namespace platform
