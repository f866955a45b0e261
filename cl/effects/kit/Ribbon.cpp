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

XVec3 DrawCrossedStreak(TextureHandle texture, const XVec3& tail, const XVec3& axis, float halfWidth, uint32_t color) {
    const XVec3 firstSide = Cross(axis, {1.0f, 0.0f, 0.0f}).Normalized() * halfWidth;
    const XVec3 secondSide = Cross(firstSide, axis).Normalized() * halfWidth;
    for (const XVec3& side : {firstSide, secondSide}) {
        const MarkVertex headLeft{tail - side + axis, color, 1.0f, 0.0f};
        const MarkVertex tailLeft{tail - side, color, 0.0f, 0.0f};
        const MarkVertex headRight{tail + side + axis, color, 1.0f, 1.0f};
        const MarkVertex tailRight{tail + side, color, 0.0f, 1.0f};
        DrawQuad3D(texture, {{headLeft, tailLeft, headRight, tailRight}});
    }
    return firstSide;
}
