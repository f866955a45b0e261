#pragma once

#include <array>
#include <cstdint>

#include "engine/Texture.h"
#include "engine/WorldLimits.h"

class CClEnt;
class CClEntManager;
struct ScreenBounds;

/// The yellow frames around the entities that the game points out to the player.
class EntityMarkers {
public:
    explicit EntityMarkers(CClEntManager& game) : m_Game(game) {}

    void Clear() { m_EntityMarkers = {}; }
    /// Looks for such entities now and then, and draws their frames.
    void UpdateEntityMarkers();

private:
    struct Marker {
        int32_t entity = kNoEntity;
        float endTime = 0.0f;  ///< Each scan that finds the entity puts it off.
        float scale = 1.0f;    ///< A new frame closes in on its entity.
    };

    void ScanHelpFrameEntities();
    void AddEntityMarker(int32_t entity);
    /// False when the entity is out of view.
    bool DrawEntityMarker(Marker& marker, const CClEnt& entity) const;
    void DrawHelpFrame(const ScreenBounds& bounds, float scale, float opacity) const;

    CClEntManager& m_Game;
    std::array<Marker, 16> m_EntityMarkers;
    Texture m_hSelHorzTexture{"textures/system/sel_hrz"};
    Texture m_hSelVertTexture{"textures/system/sel_vrt"};
};
