/*
 * Chooses the triangles that a mark covers, in two passes over the mesh. The first finds the
 * nearest triangle on the ray, and the second tests every triangle against that hit point and
 * normal. MarkMesh copies no vertices but asks the model for them each time, so the model must
 * outlive it and stay prepared. The selection is a view into the caller's buffer and lasts no
 * longer than that.
 */
#include "cl/effects/marks/MarkSelection.h"

#include <cfloat>
#include <cmath>
#include <optional>

#include "engine/EngineInterface.h"
#include "engine/IEngineScene.h"

namespace {

struct MeshHit {
    XVec3 point;
    XVec3 normal;
};

std::optional<MeshHit> FindNearestHit(const MarkMesh& mesh, const XVec3& start, const XVec3& ray) {
    std::optional<MeshHit> hit;
    float nearest = FLT_MAX;
    for (int32_t index = 0; index < mesh.GetTriangleCount(); ++index) {
        const MeshTriangle triangle = mesh.GetTriangle(index);
        float t = 0.0f, u = 0.0f, v = 0.0f;
        if (!gm->pScene->TraceMark(start, ray, triangle.a, triangle.b, triangle.c, &t, &u, &v)) continue;
        // Hits behind the start are passed over. Of two equally near triangles the one with the
        // lower index wins.
        if (t >= 0.0f && t < nearest) {
            nearest = t;
            hit = {start + ray * t, triangle.Normal().Normalized()};
        }
    }
    return hit;
}

/// How many of the triangle's edges AB, AC and BC the point lies more than `margin` outside of. The test is made in
/// the triangle's plane, with A at the origin and B on the first axis.
int CountEdgesOutside(const MeshTriangle& triangle, const XVec3& normal, const XVec3& point, float margin) {
    struct InPlane {
        float x, y;
        float Length() const { return std::sqrt(x * x + y * y); }
    };
    const XVec3 xAxis = (triangle.b - triangle.a).Normalized();
    // Built from the triangle's own normal, this axis puts C at a positive y whatever the winding,
    // and the signs in the three tests below rely on that.
    const XVec3 yAxis = Cross(normal, xAxis);
    const auto inPlane = [&](const XVec3& offset) { return InPlane{Dot(xAxis, offset), Dot(yAxis, offset)}; };
    const InPlane b{(triangle.b - triangle.a).Length(), 0.0f};
    const InPlane k = inPlane(triangle.c - triangle.a);
    const InPlane h = inPlane(point - triangle.a);
    const InPlane bToK{k.x - b.x, k.y - b.y};

    const bool isOutsideAB = h.y < -margin;
    // The cross product is the distance from the edge times the edge's length, so the margin is
    // scaled by that length instead of dividing. With B (4, 0), C (0, 3) and the point (-1, 1), it
    // is -3: outside for a margin of 0.5 (limit -1.5), but not for 2 (limit -6).
    const bool isOutsideAC = h.x * k.y - h.y * k.x < -margin * k.Length();
    // Seen from B the inside is negative, hence the opposite sign.
    const bool isOutsideBC = (h.x - b.x) * bToK.y - h.y * bToK.x > margin * bToK.Length();
    return isOutsideAB + isOutsideAC + isOutsideBC;
}

bool IsCovered(const MeshTriangle& triangle, const MeshHit& hit, const MarkSearch& search, float minFacing) {
    const XVec3 normal = triangle.Normal().Normalized();
    const int edgesOutside = CountEdgesOutside(triangle, normal, hit.point, search.maxDistance);
    // Depth does not count here, so a triangle on the far side of the model is covered too if the
    // hit falls within its outline.
    if (search.relaxed) return edgesOutside <= 1;

    return edgesOutside == 0 && Dot(normal, hit.normal) >= minFacing &&
           std::fabs(Dot(hit.point - triangle.a, normal)) <= search.maxDistance;
}

}  // namespace

// A mesh without indices counts as having no triangles, so that nothing reads through the null
// pointer. m_pIndices must stay declared before m_nTriangles, which depends on it.
MarkMesh::MarkMesh(ISceneInstance& model)
    : m_Model(model), m_pIndices(model.GetIndices()), m_nTriangles(m_pIndices ? model.GetIndexCount() / 3 : 0) {}

MeshTriangle MarkMesh::GetTriangle(int32_t index) const {
    // Triangle 5 uses indices 15, 16 and 17. The index is not checked and must be below
    // GetTriangleCount.
    const int32_t* corners = m_pIndices + 3 * index;
    MeshTriangle triangle;
    m_Model.GetVertex(triangle.a, corners);
    m_Model.GetVertex(triangle.b, corners + 1);
    m_Model.GetVertex(triangle.c, corners + 2);
    return triangle;
}

MarkSelection SelectMarkTriangles(const MarkMesh& mesh, const MarkSearch& search, std::span<int32_t> buffer) {
    const std::optional<MeshHit> hit = FindNearestHit(mesh, search.start, search.ray);
    if (!hit) return {};

    // The cosine falls as the angle grows, so a triangle passes when its dot product is at least
    // this. An angle of 1.047 gives about 0.5.
    const float minFacing = std::cos(search.maxAngle);
    size_t count = 0;
    for (int32_t index = 0; index < mesh.GetTriangleCount() && count < buffer.size(); ++index) {
        if (IsCovered(mesh.GetTriangle(index), *hit, search, minFacing)) buffer[count++] = index;
    }
    return {buffer.first(count), hit->point, hit->normal};
}
