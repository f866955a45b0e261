#include "tools/bake/Encode.h"

#include <algorithm>
#include <span>

#include "tools/bake/Bytes.h"

namespace bake {
namespace {

enum class TgaType { Plain = 2, RunLength = 10 };

constexpr size_t kLongestPacket = 128;
constexpr unsigned kRunPacket = 0x80;

void PutColor(Bytes& file, Pixel pixel) {
    file.U8(pixel.blue).U8(pixel.green).U8(pixel.red);
}

void PutPixel(Bytes& file, Pixel pixel) {
    PutColor(file, pixel);
    file.U8(pixel.alpha);
}

/// The header of a file whose rows run from the bottom up.
Bytes TgaHeader(const Bitmap& bitmap, TgaType type, unsigned alphaBits) {
    Bytes file;
    file.Zeros(2).U8(static_cast<unsigned>(type)).Zeros(9);
    file.U16(bitmap.width).U16(bitmap.height).U8(24 + alphaBits).U8(alphaBits);
    return file;
}

/// Writes the first pixels of a row as one packet and returns how many it took.
size_t PutPacket(Bytes& file, std::span<const Pixel> row) {
    row = row.first(std::min(row.size(), kLongestPacket));
    const size_t literals = std::ranges::adjacent_find(row) - row.begin();
    if (literals > 0) {
        file.U8(literals - 1);
        for (const Pixel pixel : row.first(literals)) PutPixel(file, pixel);
        return literals;
    }
    const size_t run = std::ranges::find_if(row, [&](Pixel pixel) { return pixel != row[0]; }) - row.begin();
    file.U8(kRunPacket | (run - 1));
    PutPixel(file, row[0]);
    return run;
}

/// The software pointer shows every pixel that is not black at full strength, so faint ones have to go.
bool ShowsInCursor(Pixel pixel) {
    return pixel.alpha >= 96;
}

}  // namespace

std::string EncodeTga(const Bitmap& bitmap) {
    Bytes file = TgaHeader(bitmap, TgaType::RunLength, 8);
    for (int y = bitmap.height - 1; y >= 0; --y) {
        std::span<const Pixel> row(&bitmap.At(0, y), bitmap.width);
        while (!row.empty()) row = row.subspan(PutPacket(file, row));
    }
    return file.Take();
}

std::string EncodePlainTga(const Bitmap& bitmap) {
    Bytes file = TgaHeader(bitmap, TgaType::Plain, 0);
    for (int y = bitmap.height - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.width; ++x) PutColor(file, bitmap.At(x, y));
    }
    return file.Take();
}

std::string EncodeCursor(const Bitmap& bitmap, int hotX, int hotY) {
    constexpr unsigned kCursorType = 2;
    constexpr unsigned kDirectorySize = 22;
    constexpr unsigned kInfoSize = 40;
    const int maskRowSize = (bitmap.width + 31) / 32 * 4;
    const int dataSize = (bitmap.width * 4 + maskRowSize) * bitmap.height;

    Bytes file;
    file.U16(0).U16(kCursorType).U16(1);
    file.U8(bitmap.width).U8(bitmap.height).Zeros(2).U16(hotX).U16(hotY).U32(kInfoSize + dataSize).U32(kDirectorySize);
    // The height counts the picture and the mask that follows it.
    file.U32(kInfoSize).U32(bitmap.width).U32(bitmap.height * 2).U16(1).U16(32).U32(0).U32(dataSize).Zeros(16);

    for (int y = bitmap.height - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.width; ++x)
            PutPixel(file, ShowsInCursor(bitmap.At(x, y)) ? bitmap.At(x, y) : Pixel{});
    }
    for (int y = bitmap.height - 1; y >= 0; --y) {
        std::vector<uint8_t> hidden(maskRowSize);
        for (int x = 0; x < bitmap.width; ++x) {
            if (!ShowsInCursor(bitmap.At(x, y))) hidden[x / 8] |= 0x80 >> x % 8;
        }
        for (const uint8_t bits : hidden) file.U8(bits);
    }
    return file.Take();
}

}  // namespace bake
