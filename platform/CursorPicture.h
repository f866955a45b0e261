#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Window.h"

namespace platform {

/// What a system cursor looks like.
struct CursorPicture {
    int32_t width = 0;
    int32_t height = 0;
    Point hotSpot;
    /// 0xAARRGGBB, top row first. A transparent pixel is 0.
    std::vector<uint32_t> pixels;

    /// The first picture of a ".cur" file: an uncompressed bitmap of 1, 4, 8, 24 or 32 bits a pixel, with its mask.
    static std::optional<CursorPicture> Decode(std::string_view bytes);

    /// The built-in arrow, for when there is no cursor file.
    static CursorPicture StandardArrow();

    /// The caller destroys the cursor through the same window.
    CursorHandle CreateCursor(IWindow& window) const {
        return window.CreateCursor(pixels.data(), width, height, hotSpot);
    }
};

}  // namespace platform
