#pragma once

#include <cstddef>
#include <cstdint>

#include "base/XVec3.h"

/// The size of the virtual screen that 2D drawing is given in. It is centred on a display wider than 4:3.
constexpr float kVirtualScreenWidth = 640.0f;
constexpr float kVirtualScreenHeight = 480.0f;

/// The half of a frame that the renderer and the scene are working on.
enum class RenderStage : int32_t { World = 0, Overlay = 1 };

/// The screen's sizes and the renderer's counters of the last frame.
struct ScreenInfoRecord {
    uint32_t reserved0[2] = {};
    uint32_t width = 0;  ///< In pixels.
    uint32_t height = 0;
    uint32_t virtualWidth = 0;  ///< The whole display in virtual units: 640 on a 4:3 screen, more on a wider one.
    uint32_t virtualHeight = 0;

    // The counters are named after their labels in the statistics overlay; what they count is the renderer's affair.
    int32_t reserved6 = 0;
    int32_t ntf = 0;
    int32_t reserved8 = 0;
    int32_t nlf = 0;
    int32_t reserved10[5] = {};
    int32_t nvr = 0;
    int32_t nvrm = 0;
    int32_t reserved17[2] = {};
    int32_t nvm = 0;
    int32_t npb = 0;
    int32_t pwsFaces = 0;
    int32_t pwsTVerts = 0;
    int32_t pwsTStreams = 0;
    int32_t pwsLVerts = 0;
    int32_t pwsLStreams = 0;
};
static_assert(offsetof(ScreenInfoRecord, width) == 2 * 4 && offsetof(ScreenInfoRecord, ntf) == 7 * 4);
static_assert(offsetof(ScreenInfoRecord, nvr) == 15 * 4 && offsetof(ScreenInfoRecord, nvm) == 19 * 4);
static_assert(sizeof(ScreenInfoRecord) == 26 * 4);

/// One mode that the display can be switched to.
struct DisplayModeRecord {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t refreshRate = 0;
    uint32_t format = 0;
    uint32_t bitsPerPixel = 0;
};
static_assert(sizeof(DisplayModeRecord) == 20);

/// A corner of a triangle in a sprite batch: marks, trails, beams and rain are all made of these.
struct MarkVertex {
    XVec3 position;
    uint32_t color = 0;  ///< 0xAARRGGBB
    float u = 0.0f;
    float v = 0.0f;
};
static_assert(sizeof(MarkVertex) == 24);

/// A point light that lasts one frame.
struct LightRecord {
    float red = 0.0f;  ///< Each channel from 0 to 1.
    float green = 0.0f;
    float blue = 0.0f;
    XVec3 position;
    float radius = 0.0f;
};
static_assert(sizeof(LightRecord) == 28);
