#pragma once

#include <cstdint>
#include <vector>

namespace bake {

struct Pixel {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first, with straight alpha.
struct Bitmap {
    Bitmap(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(width * height, fill) {}

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    int width;
    int height;
    std::vector<Pixel> pixels;
};

}  // namespace bake
