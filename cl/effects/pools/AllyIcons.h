#pragma once

#include "base/RingQueue.h"
#include "cl/effects/kit/Assets.h"

/// The entities that get a badge over their heads in this frame.
class AllyIcons {
public:
    void Precache() { m_hAllyTexture.Precache(); }
    /// Dropped when the queue is full.
    void Queue(int32_t entity) { m_AllyQueue.Push(entity); }
    /// Empties the queue.
    void DrawAllyIcons();
    void Clear() { m_AllyQueue.Clear(); }

private:
    RingQueue<int32_t, 32> m_AllyQueue;
    FxTexture m_hAllyTexture{"textures/system/ally"};
};
