#pragma once

#include "engine/Draw.h"

/// How many pixels of the display a size on the virtual screen covers.
inline XVec2 ToScreenPixels(XVec2 size) {
    const ScreenInfoRecord screen = GetScreenInfo();
    return {size.x * static_cast<float>(screen.width) / static_cast<float>(screen.virtualWidth),
            size.y * static_cast<float>(screen.height) / static_cast<float>(screen.virtualHeight)};
}
