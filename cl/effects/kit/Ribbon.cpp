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
    // Copies, which need not be read again after the scene's call for the first quad.
    const XVec3 start = tail;
    const XVec3 length = axis;
    const auto drawQuad = [&](const XVec3& side) {
        const MarkVertex headLeft{start - side + length, color, 1.0f, 0.0f};
        const MarkVertex tailLeft{start - side, color, 0.0f, 0.0f};
        const MarkVertex headRight{start + side + length, color, 1.0f, 1.0f};
        const MarkVertex tailRight{start + side, color, 0.0f, 1.0f};
        DrawQuad3D(texture, {{headLeft, tailLeft, headRight, tailRight}});
    };
    drawQuad(firstSide);
    drawQuad(secondSide);
    return firstSide;
}
