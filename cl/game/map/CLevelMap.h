#pragma once

#include <cstdint>
#include <vector>

#include "cl/game/map/MapLayer.h"

/// The pictures of the level that the compass shows a window of, from the file "map" in the level's folder.
class CLevelMap final : private CStructParser {
public:
    /// A file that is missing or does not parse is reported, and leaves the map empty.
    bool LoadMap(const char* path);

    /// The first layer that lists the room; else the one with the smallest box around the position; else 0.
    int32_t FindLayer(const XVec3& position, int32_t room) const;
    /// Makes the eye's layer the current one, and shows it in the compass.
    void UpdateCompass(const XVec3& eye, int32_t room);
    /// On the current layer; zero while the map is empty.
    XVec2 WorldToMap(const XVec3& point) const;

private:
    void GetDescription(StructTable& table) override;
    void KeepCurrentLayerOnTheMap();
    void DrawLayerBoxes(int32_t layer) const;

    std::vector<MapLayer> m_Layers;
    int32_t m_nCurrentLayer = 0;
};
