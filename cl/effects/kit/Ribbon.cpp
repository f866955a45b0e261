/*
 * Draws bands that turn towards the eye: each point gets a cross-section, and each neighbouring
 * pair is joined by one batch, so 5 points make 4 batches.
 */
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
        // An end point stands in for its missing neighbour, so the first side comes from points 0
        // and 1. A single point draws nothing.
        const RibbonPoint& before = index > 0 ? points[index - 1] : point;
        const RibbonPoint& after = index + 1 < points.size() ? points[index + 1] : point;
        const XVec3 side = SideFacingEye(before.position, after.position) * point.halfWidth;

        const RibbonEdge edge = RibbonEdge::Around(point.position, side, point.u, point.color);
        if (index > 0) DrawRibbonSegment(texture, previous, edge);
        previous = edge;
    }
}
