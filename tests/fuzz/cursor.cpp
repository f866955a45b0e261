// Cursor files, which the toolkit reads from the game's folders.

#include "platform/CursorPicture.h"
#include "tests/fuzz/FuzzRig.h"

namespace {

/// What a seed's one picture is like.
struct Shape {
    uint32_t width = 2;
    uint32_t height = 2;
    uint32_t bits = 8;
    uint32_t colorsUsed = 0;  ///< 0: all that the depth has, up to 8 bits.
    uint16_t hotSpot = 1;
    bool alpha = false;  ///< For 32 bits: colours that carry their own alpha, rather than relying on the mask.
};

/// A cursor file: its directory of one entry, the bitmap's header, a palette, colour rows and mask rows, each row
/// padded to four bytes. Colours and mask bits follow a pattern, so that the picture is neither all one colour nor all
/// masked.
std::string CursorFile(const Shape& shape) {
    constexpr uint32_t kDirectorySize = 22;
    constexpr uint32_t kHeaderSize = 40;
    std::string bytes;
    const auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    const auto rowSize = [&shape](uint32_t bits) { return (shape.width * bits + 31) / 32 * 4; };

    put(0x00020000, 4);  // a cursor file
    put(1, 2);           // of one picture
    put(shape.width, 1);
    put(shape.height, 1);
    put(0, 2);
    put(shape.hotSpot, 2);
    put(shape.hotSpot, 2);
    put(0, 4);
    put(kDirectorySize, 4);  // where the bitmap starts

    put(kHeaderSize, 4);
    put(shape.width, 4);
    put(shape.height * 2, 4);  // the colour rows and the mask rows
    put(1, 2);
    put(shape.bits, 2);
    for (int field = 0; field < 4; ++field) put(0, 4);  // no compression, sizes and resolutions
    put(shape.colorsUsed, 4);
    put(0, 4);

    const uint32_t paletteSize = 4 * (shape.colorsUsed == 0 && shape.bits <= 8 ? 1u << shape.bits : shape.colorsUsed);
    // The palette's first colour is black, which a set mask bit makes transparent; every third colour byte is 0.
    for (uint32_t i = 0; i < paletteSize; ++i) put(i < 4 ? 0 : i * 53, 1);
    for (uint32_t i = 0; i < rowSize(shape.bits) * shape.height; ++i) {
        const bool isAlpha = shape.bits == 32 && i % 4 == 3;
        put((isAlpha && !shape.alpha) || i % 3 == 0 ? 0 : i * 37 + 11, 1);
    }
    for (uint32_t i = 0; i < rowSize(1) * shape.height; ++i) put(0x5a, 1);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsIfAsked({
        {"depth1.cur", [] { return CursorFile({.bits = 1}); }},
        {"depth4.cur", [] { return CursorFile({.width = 3, .bits = 4, .colorsUsed = 3}); }},
        {"depth8.cur", [] { return CursorFile({.height = 3}); }},
        {"depth24.cur", [] { return CursorFile({.width = 3, .height = 3, .bits = 24}); }},
        {"depth32_mask.cur", [] { return CursorFile({.bits = 32}); }},
        {"depth32_alpha.cur", [] { return CursorFile({.bits = 32, .alpha = true}); }},
        {"widest.cur", [] { return CursorFile({.width = 256, .height = 1, .bits = 1}); }},
        {"hot_spot_outside.cur", [] { return CursorFile({.hotSpot = 0xffff}); }},
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::CursorPicture::Decode(AsText(data, size));
    return 0;
}
