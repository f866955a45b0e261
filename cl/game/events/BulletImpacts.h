#pragma once

#include <array>

#include "base/XVec3.h"
#include "engine/Handles.h"
#include "engine/Surface.h"

class CClEntManager;
struct ServerEventRecord;

/// What the player hears and sees where a bullet strikes: the surface's sound, a mark, and dust, splinters or sparks.
class BulletImpacts {
public:
    enum class Material { Metal, Wood, Concrete, Tile };

    explicit BulletImpacts(CClEntManager& game) : m_Game(game) { m_hMarks.fill(kNoHandle); }

    void BulletImpact(const ServerEventRecord& event);
    /// Holes or breaks the pane that is the event's entity.
    void GlassHit(const ServerEventRecord& event);

private:
    void ShowImpact(Surface impactClass, const ServerEventRecord& event);
    void AddMark(Material material, const ServerEventRecord& event);

    CClEntManager& m_Game;
    std::array<TextureHandle, 9> m_hMarks;  ///< Each is loaded by its first use.
    float m_fLocalEntityTime = 0.0f;        ///< When glass was last heard, in the client timer's seconds; 0 before.
};
