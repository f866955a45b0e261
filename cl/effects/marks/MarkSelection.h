#pragma once

#include <cstdint>
#include <span>

#include "base/XVec3.h"

class ISceneInstance;

struct MeshTriangle {
    /// Not normalised.
    XVec3 Normal() const { return Cross(b - a, c - a); }

    XVec3 a;
    XVec3 b;
    XVec3 c;
};

/// The triangles of a model whose mesh has been prepared.
class MarkMesh {
public:
    explicit MarkMesh(ISceneInstance& model);

    int32_t GetTriangleCount() const { return m_nTriangles; }
    MeshTriangle GetTriangle(int32_t index) const;

private:
    ISceneInstance& m_Model;
    const int32_t* m_pIndices;
    int32_t m_nTriangles;
};

/// Where to look for the triangles of a mark, in the space of the mesh's vertices.
struct MarkSearch {
    XVec3 start;
    XVec3 ray;
    float maxDistance = 0.0f;  ///< From the hit to a triangle's plane and edges.
    float maxAngle = 0.0f;     ///< In radians, between a triangle and the one that was hit.
    bool relaxed = false;      ///< Ignores plane and angle, and forgives one edge.
};

struct MarkSelection {
    std::span<const int32_t> triangles;  ///< Empty when the ray has missed the mesh.
    XVec3 hitPoint;
    XVec3 normal;
};

/// Finds the nearest triangle that the ray meets, and lists those around the hit in `buffer` until it is full.
MarkSelection SelectMarkTriangles(const MarkMesh& mesh, const MarkSearch& search, std::span<int32_t> buffer);
