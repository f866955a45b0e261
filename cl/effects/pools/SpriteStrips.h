#pragma once

#include <array>

#include "base/FxPool.h"
#include "base/XVec3.h"
#include "engine/Handles.h"

/// A ribbon that starts straight, wavers apart and fades.
struct SpriteStrip {
    static constexpr size_t kPoints = 8;

    TextureHandle m_hTexture = kNoHandle;
    float m_fStartTime = 0.0f;
    float m_fDuration = 0.0f;  ///< Negative for no end.
    std::array<XVec3, kPoints> m_vPos;
    std::array<XVec3, kPoints> m_vVel;  ///< How far each point moves in the whole duration.
};

/// The strips that are showing. They are not saved.
class SpriteStrips {
public:
    /// The strip reaches seven eighths of the way to `end`.
    void SpawnSpriteStrip(const char* texture, const XVec3& start, const XVec3& end, float duration);
    void UpdateSpriteStrips();
    void Clear() { m_Pool.Init(); }

private:
    FxPool<SpriteStrip> m_Pool{128};
};
