/*
 * Lays flat squares on the level and draws them again until they are recycled or cleared. Add
 * traces the mark's ray, builds the complete square with LaySquare, and then either draws it once
 * or copies it into the pool. The square is not fitted to the surface, so at an edge it juts out
 * over it.
 */
#include "cl/effects/marks/WorldMarks.h"

#include "cl/effects/kit/World.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineScene.h"

namespace {

/// How far a mark floats above its surface.
constexpr float kLift = 20.0f;

MarkNode LaySquare(const Mark& mark, const XVec3& point, const XVec3& normal) {
    const XVec3 centre = point + normal * kLift;
    const XVec3 inward = -normal;
    const XVec3 u = XVec3::RotateAroundAxis(inward, MarkTangent(inward), mark.angle).Normalized();
    const XVec3 v = Cross(inward, u).Normalized();

    const float size = mark.size;
    // The texture follows the corner as the float sums of its place leave it, not its ideal place.
    const auto corner = [&](float alongU, float alongV) -> MarkVertex {
        // With size 8, a corner at alongU 1 lies 8 along u and gets 8 * 0.5 / 8 + 0.5 = 1, and one
        // at -1 gets 0.
        const XVec3 place = centre + u * (alongU * size) + v * (alongV * size);
        const XVec3 offset = place - centre;
        return {place, mark.color, MarkTexCoord(Dot(offset, u), size), MarkTexCoord(Dot(offset, v), size)};
    };
    // Two triangles that share the diagonal from (1, 1) to (-1, -1). Both are wound the same way,
    // so a new order of corners has to change both.
    return {mark.texture, {corner(1, 1), corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)}};
}

}  // namespace

void MarkNode::Draw() const {
    gm->pScene->DrawBatch(m_hTexture, m_Vertices, BatchMode::Mark);
}

void WorldMarks::Add(const Mark& mark) {
    const TraceResult trace = TraceLine(mark.position - mark.ray, mark.position + mark.ray, TraceMask::Marks);
    if (!trace.IsBlocked()) return;

    const MarkNode square = LaySquare(mark, trace.endPos, trace.normal);
    // A mark that is drawn once takes no node and so never pushes out an older mark.
    if (mark.drawOnce) {
        square.Draw();
    } else if (MarkNode* node = AllocMark()) {
        *node = square;
    }
}

void WorldMarks::Draw() const {
    for (const MarkNode& mark : m_Marks) mark.Draw();
}
