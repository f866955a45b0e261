/*
 * Turns the bytes of a cursor file into pixels, or draws an arrow from rows of text. Decode checks
 * the directory, ParseBitmap checks the bitmap's header and cuts the bytes into palette, colour
 * rows and mask rows, and ReadPixels joins these into one picture. The cut parts are views of the
 * caller's bytes, so a Bitmap must not outlive them.
 */
#include "platform/CursorPicture.h"

#include <algorithm>

namespace platform {
namespace {

constexpr uint32_t kOpaque = 0xff000000;
constexpr uint32_t kMaxSide = 256;

/// The file's header and the first entry of its directory.
namespace directory {
constexpr size_t kType = 0, kCount = 4, kHotSpotX = 10, kHotSpotY = 12, kBitmapOffset = 18, kSize = 22;
// Two 16-bit fields read as one number, a zero and then the type 2, so that one comparison checks
// both.
constexpr uint32_t kCursorType = 0x00020000;
}  // namespace directory

/// The header of a bitmap. Palette, colour rows and mask rows follow it, the rows from the bottom up.
namespace header {
constexpr size_t kOwnSize = 0, kWidth = 4, kHeight = 8, kBits = 14, kCompression = 16, kColorsUsed = 32, kSize = 40;
}  // namespace header

/// A little-endian number, of as many of its bytes as there are.
uint32_t NumberAt(std::string_view bytes, size_t offset, size_t size) {
    // Bytes past the end count as zero, so a short text gives a smaller number instead of a read
    // out of bounds: 0x34 0x12, read as four bytes, give 0x1234.
    uint32_t value = 0;
    for (size_t i = 0; i < size && offset + i < bytes.size(); ++i) {
        value |= uint32_t{static_cast<uint8_t>(bytes[offset + i])} << (8 * i);
    }
    return value;
}

/// Rows of packed pixels, each padded to four bytes.
struct Plane {
    // Rounds up to whole 32-bit words: 33 pixels of 1 bit give (33 + 31) / 32 = 2 words, which are
    // 8 bytes.
    size_t RowSize() const { return (width * bits + 31) / 32 * 4; }

    uint32_t At(size_t x, size_t row) const {
        const size_t offset = row * RowSize() + x * bits / 8;
        if (bits >= 8) return NumberAt(bytes, offset, bits / 8);
        // The leftmost pixel sits in the highest bits. With 4 bits, x = 0 shifts by 4 and takes
        // the upper half of the byte, and x = 1 shifts by 0 and takes the lower.
        return NumberAt(bytes, offset, 1) >> (8 - bits - x * bits % 8) & ((1u << bits) - 1);
    }

    uint32_t width = 0;
    uint32_t bits = 0;
    std::string_view bytes;
};

struct Bitmap {
    uint32_t height = 0;
    std::string_view palette;
    Plane colors;
    Plane mask;
};

std::optional<Bitmap> ParseBitmap(std::string_view bytes) {
    const uint32_t width = NumberAt(bytes, header::kWidth, 4);
    const uint32_t height = NumberAt(bytes, header::kHeight, 4) / 2;  // The header counts the mask's rows too.
    const uint32_t bits = NumberAt(bytes, header::kBits, 2);
    const uint32_t colorsUsed = NumberAt(bytes, header::kColorsUsed, 4);
    if (NumberAt(bytes, header::kOwnSize, 4) != header::kSize) return std::nullopt;
    if (NumberAt(bytes, header::kCompression, 4) != 0 || colorsUsed > 256) return std::nullopt;
    // The limits keep the sizes computed below small. A negative height reads as a huge number and
    // is refused here too, and a height field of 1 halves to 0.
    if (width == 0 || width > kMaxSide || height == 0 || height > kMaxSide) return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;

    Bitmap bitmap{.height = height, .colors = {width, bits}, .mask = {width, 1}};
    // No count means a full palette up to 8 bits: 4 bits give 16 entries, or 64 bytes. A count
    // given with 24 or 32 bits still matters, since the colour rows start after those entries.
    const size_t paletteSize = size_t{4} * (colorsUsed == 0 && bits <= 8 ? 1u << bits : colorsUsed);
    const size_t colorsStart = header::kSize + paletteSize;
    const size_t maskStart = colorsStart + bitmap.colors.RowSize() * height;
    // From here on, every row of both planes lies within the bytes.
    if (bytes.size() < maskStart + bitmap.mask.RowSize() * height) return std::nullopt;

    bitmap.palette = bytes.substr(header::kSize, paletteSize);
    bitmap.colors.bytes = bytes.substr(colorsStart, maskStart - colorsStart);
    bitmap.mask.bytes = bytes.substr(maskStart);
    return bitmap;
}

/// Older 32-bit cursors leave the fourth byte empty and rely on the mask.
bool HasAlpha(const Plane& colors) {
    // Byte 3 is the top byte of the first pixel. Rows of 32 bits have no padding, so steps of four
    // stay on that byte.
    for (size_t i = 3; colors.bits == 32 && i < colors.bytes.size(); i += 4) {
        if (colors.bytes[i] != 0) return true;
    }
    return false;
}

uint32_t MaskedPixel(const Bitmap& bitmap, size_t x, size_t row) {
    uint32_t color = bitmap.colors.At(x, row);
    // An index beyond a short palette reads as 0, which is black.
    if (bitmap.colors.bits <= 8) color = NumberAt(bitmap.palette, size_t{4} * color, 3);
    // A masked pixel that has a colour inverts the screen. No window can do that; its colour keeps it visible.
    return bitmap.mask.At(x, row) != 0 && color == 0 ? 0 : kOpaque | color;
}

std::vector<uint32_t> ReadPixels(const Bitmap& bitmap) {
    const bool hasAlpha = HasAlpha(bitmap.colors);
    std::vector<uint32_t> pixels;
    // The file's last row is the picture's top one. The test comes before the decrement, so the
    // unsigned counter stops after row 0.
    for (size_t row = bitmap.height; row-- > 0;) {
        for (size_t x = 0; x < bitmap.colors.width; ++x) {
            const uint32_t pixel = hasAlpha ? bitmap.colors.At(x, row) : MaskedPixel(bitmap, x, row);
            // Keeps the rule that a transparent pixel is 0: 0x00ffffff becomes 0, while 0x01ffffff
            // stays as it is.
            pixels.push_back((pixel & kOpaque) != 0 ? pixel : 0);
        }
    }
    return pixels;
}

}  // namespace

std::optional<CursorPicture> CursorPicture::Decode(std::string_view bytes) {
    if (bytes.size() < directory::kSize || NumberAt(bytes, directory::kType, 4) != directory::kCursorType ||
        NumberAt(bytes, directory::kCount, 2) == 0) {
        return std::nullopt;
    }
    // An offset beyond the end would make substr throw. Cut to the end, it gives an empty text,
    // which ParseBitmap refuses because the header's size reads as 0.
    const size_t offset = std::min<size_t>(NumberAt(bytes, directory::kBitmapOffset, 4), bytes.size());
    const std::optional<Bitmap> bitmap = ParseBitmap(bytes.substr(offset));
    if (!bitmap) return std::nullopt;

    const auto inside = [&](size_t field, uint32_t side) {
        // A hot spot outside the picture moves to its last column or row: 40 in a width of 32
        // becomes 31. ParseBitmap has refused a side of 0, so the subtraction cannot wrap.
        return static_cast<int32_t>(std::min(NumberAt(bytes, field, 2), side - 1));
    };
    return CursorPicture{
        .width = static_cast<int32_t>(bitmap->colors.width),
        .height = static_cast<int32_t>(bitmap->height),
        .hotSpot = {inside(directory::kHotSpotX, bitmap->colors.width), inside(directory::kHotSpotY, bitmap->height)},
        .pixels = ReadPixels(*bitmap),
    };
}

CursorPicture CursorPicture::StandardArrow() {
    constexpr int32_t kSide = 32;
    // Not pure black, which the toolkit's software pointer shows as transparent.
    constexpr uint32_t kOutline = 0xff101010;
    constexpr uint32_t kFill = 0xffffffff;
    constexpr std::string_view kRows[] = {
        "#",            //
        "##",           //
        "#.#",          //
        "#..#",         //
        "#...#",        //
        "#....#",       //
        "#.....#",      //
        "#......#",     //
        "#.......#",    //
        "#........#",   //
        "#.....#####",  //
        "#..#..#",      //
        "#.# #..#",     //
        "##  #..#",     //
        "#    #..#",    //
        "     #..#",    //
        "      ##",
    };

    // All pixels start at 0, so whatever the rows leave out or mark with a space stays
    // transparent.
    CursorPicture arrow{.width = kSide, .height = kSide, .pixels = std::vector<uint32_t>(size_t{kSide} * kSide)};
    for (size_t y = 0; y < std::size(kRows); ++y) {
        for (size_t x = 0; x < kRows[y].size(); ++x) {
            if (kRows[y][x] != ' ') arrow.pixels[y * kSide + x] = kRows[y][x] == '#' ? kOutline : kFill;
        }
    }
    return arrow;
}

}  // namespace platform
