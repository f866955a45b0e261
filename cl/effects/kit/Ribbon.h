#pragma once

#include <cstdint>
#include <span>

#include "base/Color.h"
#include "base/XVec3.h"
#include "cl/effects/kit/Drawing.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineScene.h"

// Long, thin things: trails, bolts, jets and streaks. The texture's u runs along them and its v across.

/// A cross-section of a ribbon. v is 0 at its left end and 1 at its right.
struct RibbonEdge {
    static RibbonEdge Around(const XVec3& centre, const XVec3& side, float u, uint32_t color) {
        return {centre - side, centre + side, u, color};
    }

    XVec3 left = {};
    XVec3 right = {};
    float u = 0.0f;
    uint32_t color = kColorWhite;
};

/// Draws the quad between two cross-sections, as one batch. Inline, as streaks draw thousands of them.
inline void DrawRibbonSegment(TextureHandle texture, const RibbonEdge& from, const RibbonEdge& to,
                              BatchMode mode = BatchMode::Plain) {
    const MarkVertex fromLeft{from.left, from.color, from.u, 0.0f};
    const MarkVertex fromRight{from.right, from.color, from.u, 1.0f};
    const MarkVertex toLeft{to.left, to.color, to.u, 0.0f};
    const MarkVertex toRight{to.right, to.color, to.u, 1.0f};
    const MarkVertex triangles[] = {fromLeft, toRight, toLeft, fromLeft, fromRight, toRight};
    gm->pScene->DrawBatch(texture, triangles, mode);
}

/// The unit vector across a line, as the eye sees it. Zero for a line that points at the eye.
XVec3 SideFacingEye(const XVec3& from, const XVec3& to);

/// A point on the centre line of a ribbon.
struct RibbonPoint {
    XVec3 position = {};
    float halfWidth = 0.0f;
    float u = 0.0f;
    uint32_t color = kColorWhite;
};

/// Draws a band through the points that faces the eye. At each point it lies across the line between its neighbours.
void DrawRibbon(TextureHandle texture, std::span<const RibbonPoint> points);

/// The offsets from the axis of a crossed streak to the edges of its two quads. Both are zero for an axis along x.
struct StreakSides {
    XVec3 first;
    XVec3 second;
};
inline StreakSides CrossedStreakSides(const XVec3& axis, float halfWidth) {
    const XVec3 first = Cross(axis, {1.0f, 0.0f, 0.0f}).Normalized() * halfWidth;
    return {first, Cross(first, axis).Normalized() * halfWidth};
}

/// One quad of a crossed streak from `tail` to `tail + axis`: head and tail at -`side`, then head and tail at +`side`.
inline QuadCorners StreakQuad(const XVec3& tail, const XVec3& axis, const XVec3& side, uint32_t color) {
    return {{
        {tail - side + axis, color, 1.0f, 0.0f},
        {tail - side, color, 0.0f, 0.0f},
        {tail + side + axis, color, 1.0f, 1.0f},
        {tail + side, color, 0.0f, 1.0f},
    }};
}

/// Draws two crossed quads from `tail` to `tail + axis`, which show some width from any side. Inline, as the sparks
/// draw thousands a frame, so that the corners go straight into the triangles.
inline void DrawCrossedStreak(TextureHandle texture, const XVec3& tail, const XVec3& axis, float halfWidth,
                              uint32_t color) {
    const StreakSides sides = CrossedStreakSides(axis, halfWidth);
    DrawQuad3D(texture, StreakQuad(tail, axis, sides.first, color));
    DrawQuad3D(texture, StreakQuad(tail, axis, sides.second, color));
}
