#include "cl/effects/kit/Ribbon.h"

#include "cl/effects/kit/Drawing.h"
#include "cl/effects/kit/World.h"
#include "engine/EngineInterface.h"

XVec3 SideFacingEye(const XVec3& from, const XVec3& to) {
    const XVec3& eye = EyeOrigin();
    return Cross(from - eye, to - eye).Normalized();
}

void DrawRibbon(TextureHandle texture, std::span<const RibbonPoint> points) {
    RibbonEdge previous;
    for (size_t index = 0; index < points.size(); ++index) {
        const RibbonPoint& point = points[index];
        const RibbonPoint& before = index > 0 ? points[index - 1] : point;
        const RibbonPoint& after = index + 1 < points.size() ? points[index + 1] : point;
        const XVec3 side = SideFacingEye(before.position, after.position) * point.halfWidth;

        const RibbonEdge edge = RibbonEdge::Around(point.position, side, point.u, point.color);
        if (index > 0) DrawRibbonSegment(texture, previous, edge);
        previous = edge;
    }
}

StreakSides CrossedStreakSides(const XVec3& axis, float halfWidth) {
    const XVec3 first = Cross(axis, {1.0f, 0.0f, 0.0f}).Normalized() * halfWidth;
    return {first, Cross(first, axis).Normalized() * halfWidth};
}

QuadCorners StreakQuad(const XVec3& tail, const XVec3& axis, const XVec3& side, uint32_t color) {
    return {{
        {tail - side + axis, color, 1.0f, 0.0f},
        {tail - side, color, 0.0f, 0.0f},
        {tail + side + axis, color, 1.0f, 1.0f},
        {tail + side, color, 0.0f, 1.0f},
    }};
}

void DrawCrossedStreak(TextureHandle texture, const XVec3& tail, const XVec3& axis, float halfWidth, uint32_t color) {
    const StreakSides sides = CrossedStreakSides(axis, halfWidth);
    DrawQuad3D(texture, StreakQuad(tail, axis, sides.first, color));
    DrawQuad3D(texture, StreakQuad(tail, axis, sides.second, color));
}
