#include "platform/Cursor.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr uint32_t kOpaque = 0xff000000;

// A cursor file is a directory whose entries point at bitmaps. Each has a header, a palette, the colour rows and the
// rows of a 1-bit mask; rows run from the bottom up.
constexpr uint32_t kCursorSignature = 0x00020000;
constexpr size_t kEntryCountAt = 4;
constexpr size_t kHotSpotXAt = 10;
constexpr size_t kHotSpotYAt = 12;
constexpr size_t kBitmapOffsetAt = 18;

constexpr size_t kHeaderSize = 40;
constexpr size_t kWidthAt = 4;
constexpr size_t kDoubleHeightAt = 8;
constexpr size_t kDepthAt = 14;
constexpr size_t kCompressionAt = 16;
constexpr size_t kPaletteCountAt = 32;
constexpr size_t kPaletteEntrySize = 4;

constexpr uint32_t kLargestSide = 256;
constexpr uint32_t kLargestPalette = 256;

/// A little-endian number; bytes beyond the end read as 0.
uint32_t NumberAt(std::string_view bytes, size_t offset, size_t size = 4) {
    uint32_t value = 0;
    for (size_t i = offset + size; i-- > offset;) value = value << 8 | (i < bytes.size() ? uint8_t(bytes[i]) : 0);
    return value;
}

/// The colours or the mask of a bitmap.
struct Plane {
    size_t RowSize() const { return (width * depth + 31) / 32 * 4; }
    size_t End() const { return offset + RowSize() * height; }

    uint32_t At(std::string_view bitmap, uint32_t x, uint32_t y) const {
        const size_t byte = offset + (height - 1 - y) * RowSize() + x * depth / 8;
        if (depth >= 8) return NumberAt(bitmap, byte, depth / 8);
        return NumberAt(bitmap, byte, 1) >> (8 - depth - x * depth % 8) & ((1u << depth) - 1);
    }

    size_t offset;
    uint32_t width;
    uint32_t height;
    uint32_t depth;
};

std::optional<Plane> FindColors(std::string_view bitmap) {
    const uint32_t width = NumberAt(bitmap, kWidthAt);
    const uint32_t height = NumberAt(bitmap, kDoubleHeightAt) / 2;
    const uint32_t depth = NumberAt(bitmap, kDepthAt, 2);
    uint32_t paletteCount = NumberAt(bitmap, kPaletteCountAt);

    if (NumberAt(bitmap, 0) != kHeaderSize || NumberAt(bitmap, kCompressionAt) != 0) return std::nullopt;
    if (width == 0 || width > kLargestSide || height == 0 || height > kLargestSide) return std::nullopt;
    if (depth != 1 && depth != 4 && depth != 8 && depth != 24 && depth != 32) return std::nullopt;
    if (paletteCount > kLargestPalette) return std::nullopt;

    if (paletteCount == 0 && depth <= 8) paletteCount = 1u << depth;
    return Plane{kHeaderSize + paletteCount * kPaletteEntrySize, width, height, depth};
}

template <class PixelAt>
std::vector<uint32_t> CollectPixels(uint32_t width, uint32_t height, PixelAt pixelAt) {
    std::vector<uint32_t> pixels;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) pixels.push_back(pixelAt(x, y));
    }
    return pixels;
}

std::vector<uint32_t> DecodePixels(std::string_view bitmap, const Plane& colors, const Plane& mask) {
    const auto colorAt = [&](uint32_t x, uint32_t y) {
        const uint32_t value = colors.At(bitmap, x, y);
        return colors.depth <= 8 ? NumberAt(bitmap, kHeaderSize + value * kPaletteEntrySize, 3) : value;
    };
    const bool hasAlpha = std::ranges::max(CollectPixels(colors.width, colors.height, colorAt)) & kOpaque;

    return CollectPixels(colors.width, colors.height, [&](uint32_t x, uint32_t y) -> uint32_t {
        const uint32_t color = colorAt(x, y);
        if (hasAlpha) return color & kOpaque ? color : 0;
        return mask.At(bitmap, x, y) ? 0 : color | kOpaque;
    });
}

}  // namespace

std::optional<CursorPicture> DecodeCursorFile(std::string_view bytes) {
    if (NumberAt(bytes, 0) != kCursorSignature || NumberAt(bytes, kEntryCountAt, 2) == 0) return std::nullopt;
    const std::string_view bitmap = bytes.substr(std::min<size_t>(NumberAt(bytes, kBitmapOffsetAt), bytes.size()));
    const std::optional<Plane> colors = FindColors(bitmap);
    if (!colors) return std::nullopt;
    const Plane mask{colors->End(), colors->width, colors->height, 1};
    if (mask.End() > bitmap.size()) return std::nullopt;

    const auto hotSpot = [&](size_t at, uint32_t side) { return int32_t(std::min(NumberAt(bytes, at, 2), side - 1)); };
    return CursorPicture{.width = static_cast<int32_t>(mask.width),
                         .height = static_cast<int32_t>(mask.height),
                         .hotSpot = {hotSpot(kHotSpotXAt, mask.width), hotSpot(kHotSpotYAt, mask.height)},
                         .pixels = DecodePixels(bitmap, *colors, mask)};
}

CursorPicture StandardArrow() {
    constexpr uint32_t kSide = 32;
    constexpr uint32_t kFill = 0xffffffff;
    constexpr uint32_t kOutline = 0xff101010;  // pure black would be transparent in the software pointer
    // clang-format off
    static constexpr std::string_view kRows[] = {
        "#",
        "##",
        "#.#",
        "#..#",
        "#...#",
        "#....#",
        "#.....#",
        "#......#",
        "#.......#",
        "#........#",
        "#.....#####",
        "#..#..#",
        "#.# #..#",
        "##  #..#",
        "#    #..#",
        "     #..#",
        "      ##",
    };
    // clang-format on
    const auto pixelAt = [](uint32_t x, uint32_t y) -> uint32_t {
        if (y >= std::size(kRows) || x >= kRows[y].size() || kRows[y][x] == ' ') return 0;
        return kRows[y][x] == '#' ? kOutline : kFill;
    };
    return {.width = kSide, .height = kSide, .pixels = CollectPixels(kSide, kSide, pixelAt)};
}

Cursor::Cursor(CursorHandle handle, std::optional<CursorPicture> picture)
    : m_hCursor(handle), m_Picture(std::move(picture)) {}

Cursor::Cursor(Cursor&& other) noexcept
    : Cursor(std::exchange(other.m_hCursor, CursorHandle::None), std::exchange(other.m_Picture, std::nullopt)) {}

Cursor::~Cursor() {
    if (m_Picture) Window().DestroyCursor(m_hCursor);
}

std::optional<Cursor> Cursor::Create(CursorPicture picture) {
    const CursorHandle handle =
        Window().CreateCursor(picture.pixels.data(), picture.width, picture.height, picture.hotSpot);
    if (handle == CursorHandle::None) return std::nullopt;
    return Cursor(handle, std::move(picture));
}

std::optional<Cursor> Cursor::BorrowCurrent() {
    const CursorHandle handle = Window().GetCursor();
    if (handle == CursorHandle::None) return std::nullopt;
    return Cursor(handle, std::nullopt);
}

}  // namespace platform
