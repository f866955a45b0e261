#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "base/Memory.h"
#include "engine/Handles.h"

/// One mark on an entity's model: the triangles of the mesh that it covers, and where its texture lies on each.
/// Most marks are small and need no memory beyond the node.
class EntityMarkNode {
public:
    static constexpr size_t kInlineTriangles = 30;
    /// Three (u, v) pairs.
    static constexpr size_t kTexCoordsPerTriangle = 6;

    /// Makes room for that many triangles, which the caller then fills in.
    void SetTriangleCount(size_t count) {
        m_nTriangles = count;
        m_pTriangles.reset();
        m_pTexCoords.reset();
        if (count <= kInlineTriangles) return;
        m_pTriangles = MakeTaggedArray<int32_t>(MemoryTag::Client, count);
        m_pTexCoords = MakeTaggedArray<float>(MemoryTag::Client, count * kTexCoordsPerTriangle);
    }

    int32_t GetTriangleCount() const { return static_cast<int32_t>(m_nTriangles); }
    std::span<int32_t> Triangles() { return {m_pTriangles ? m_pTriangles.get() : m_Triangles, m_nTriangles}; }
    std::span<float> TexCoords() {
        return {m_pTexCoords ? m_pTexCoords.get() : m_TexCoords, m_nTriangles * kTexCoordsPerTriangle};
    }

    TextureHandle texture = 0;
    uint32_t color = 0;

private:
    size_t m_nTriangles = 0;
    int32_t m_Triangles[kInlineTriangles] = {};
    float m_TexCoords[kInlineTriangles * kTexCoordsPerTriangle] = {};
    std::unique_ptr<int32_t[]> m_pTriangles;  ///< These two stand in for the arrays above when the mark is larger.
    std::unique_ptr<float[]> m_pTexCoords;
};
