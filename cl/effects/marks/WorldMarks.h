#pragma once

#include "base/FxPool.h"
#include "cl/effects/marks/Mark.h"
#include "engine/RenderRecords.h"

/// A square on the level. It stays until a newer mark needs its node.
struct MarkNode {
    void Draw() const;

    TextureHandle m_hTexture = kNoHandle;
    MarkVertex m_Vertices[6];
};

/// The marks on the level. They are not saved.
class WorldMarks {
public:
    explicit WorldMarks(int capacity) : m_Marks(capacity) {}

    /// Lays the mark on the surface that its ray meets, if there is one.
    void Add(const Mark& mark);
    void Draw() const;
    void Clear() { m_Marks.Init(); }
    int Capacity() const { return m_Marks.Capacity(); }

private:
    /// Reuses the oldest mark when the pool is full. Null for a pool without capacity.
    MarkNode* AllocMark() { return m_Marks.TakeOrRecycle(); }

    FxPool<MarkNode> m_Marks;
};
