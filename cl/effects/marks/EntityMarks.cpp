/*
 * Holds marks for entities until Resolve, then lays them over the triangles of the entity's model.
 * Requests keep the entity's number instead of a pointer, and Resolve looks it up again, since the
 * entity may have gone in the meantime. Project brings the ray into the space of the mesh, has the
 * triangles around the hit selected, and stores their indices and texture coordinates in a node
 * that the entity hands out.
 */
#include "cl/effects/marks/EntityMarks.h"

#include "cl/core/Variables.h"
#include "cl/effects/IEffectWorld.h"
#include "cl/effects/kit/Instances.h"
#include "cl/effects/marks/MarkSelection.h"
#include "cl/entity/CClEnt.h"
#include "cl/entity/EntityMarkNode.h"
#include "engine/EngineInterface.h"

namespace {

// Project keeps a buffer of this many indices on the stack, which is 64 KB. Triangles beyond it
// are left out of the mark.
constexpr size_t kMaxTriangles = 16384;
// A mark of size 10 takes in triangles whose plane and edges lie within 7.071 of the hit.
constexpr float kReachPerSize = 0.7071f;
constexpr float kTagRayLength = 5000.0f;

/// Prepares the model's mesh, and brings the mark's ray into the space that its vertices then are in.
MarkSearch AimAtMesh(const Mark& mark, const CClEnt& entity, ISceneInstance& model) {
    MarkSearch search{.start = mark.position - mark.ray,
                      .ray = mark.ray,
                      .maxDistance = mark.size * kReachPerSize,
                      .relaxed = mark.relaxed};

    const bool isInWorldSpace = model.PrepareMesh();
    if (!isInWorldSpace) {
        // The vertices are in the model's own space, so the ray goes through the inverse of the
        // entity's placement: its start as a point, its direction without the translation.
        XMatrix toModel = PlacementOf(entity);
        toModel.Invert();
        search.start = toModel.TransformPoint(search.start);
        search.ray = toModel.TransformNormal(search.ray);
    } else if (mark.tag != kNoTag) {
        XMatrix tag;
        model.GetTagMatrix(mark.tag, tag);
        // The ray runs along the tag's first axis and reaches the tag's origin at its end. The hit
        // is thus the first triangle met on the way to the tag, wherever the impact was.
        search.ray = tag.Row(0) * kTagRayLength;
        search.start = tag.GetTranslation() - search.ray;
    }

    const bool isSkin = model.GetMeshKind() == kCharacterSkinMesh;
    search.maxAngle = (isSkin ? cl_fx_mark_actorskin_angle : cl_fx_mark_common_angle)->floatValue;
    return search;
}

void FillNode(EntityMarkNode& node, const Mark& mark, const MarkMesh& mesh, const MarkSelection& selection) {
    const XVec3& normal = selection.normal;
    // Both axes lie in the plane of the triangle that was hit and turn by the same angle, so they
    // stay perpendicular.
    const XVec3 tangent = MarkTangent(normal).Normalized();
    const XVec3 u = XVec3::RotateAroundAxis(normal, tangent, mark.angle);
    const XVec3 v = XVec3::RotateAroundAxis(normal, Cross(normal, tangent).Normalized(), mark.angle);

    // A corner's coordinate is its place on the axis less the hit's, each taken on its own.
    const float hitU = Dot(u, selection.hitPoint);
    const float hitV = Dot(v, selection.hitPoint);

    node.texture = mark.texture;
    node.color = mark.color;
    // Set before the iterators are taken, because it settles how much they may walk over: one
    // index and six floats for each triangle, two floats per corner.
    node.SetTriangleCount(selection.triangles.size());
    auto nextTriangle = node.Triangles().begin();
    auto nextTexCoord = node.TexCoords().begin();
    for (const int32_t index : selection.triangles) {
        *nextTriangle++ = index;
        const auto [a, b, c] = mesh.GetTriangle(index);
        // Triangles are stored whole, not cut to the square, so coordinates may leave the range 0
        // to 1. With size 10, a corner 30 along u from the hit gets 30 * 0.5 / 10 + 0.5 = 2.
        for (const XVec3& corner : {a, b, c}) {
            *nextTexCoord++ = MarkTexCoord(Dot(corner, u) - hitU, mark.size);
            *nextTexCoord++ = MarkTexCoord(Dot(corner, v) - hitV, mark.size);
        }
    }
}

void Project(const Mark& mark, CClEnt& entity) {
    ISceneInstance* model = FindEntityModel(entity);
    // The entity's own instance handle is the second choice. With neither model the mark is
    // dropped.
    if (!model) model = FindInstance(entity.current.instance);
    if (!model) return;

    // This has to precede MarkMesh, whose constructor reads the indices of the mesh that AimAtMesh
    // prepares.
    const MarkSearch search = AimAtMesh(mark, entity, *model);
    const MarkMesh mesh(*model);
    int32_t triangles[kMaxTriangles];
    const MarkSelection selection = SelectMarkTriangles(mesh, search, triangles);
    if (cl_debugmarks->intValue) gm->DPrintf("Triangles: %d", static_cast<int>(selection.triangles.size()));
    if (selection.triangles.empty()) return;

    if (EntityMarkNode* node = entity.AllocMark()) FillNode(*node, mark, mesh, selection);
}

}  // namespace

void EntityMarks::Queue(int32_t entity, const Mark& mark) {
    if (!g_pEffectWorld->FindEntity(entity)) return;

    // The caller has asked IsFull, as Marks::Add does, so m_nPending is below 32 here.
    MarkRequest& request = m_Requests[m_nPending++];
    request = {entity, mark};
    request.mark.event = nullptr;  // The record does not outlive its event.
}

void EntityMarks::Resolve() {
    while (m_nPending > 0) {
        // The slot is given up before it is used. That holds as long as Project queues nothing,
        // which could overwrite the request.
        const MarkRequest& request = m_Requests[--m_nPending];
        if (CClEnt* entity = g_pEffectWorld->FindEntity(request.entity)) Project(request.mark, *entity);
    }
}
