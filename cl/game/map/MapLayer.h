#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/XBBox.h"
#include "base/XVec2.h"
#include "cl/core/StructParser.h"
#include "engine/Texture.h"

struct MapPoint2 final : CStructParser, XVec2 {
    void GetDescription(StructTable& table) override;
};

struct MapPoint3 final : CStructParser, XVec3 {
    void GetDescription(StructTable& table) override;
};

struct MapLayerBox final : CStructParser {
    void GetDescription(StructTable& table) override;
    /// The faces count as outside.
    bool Encloses(const XVec3& point) const;

    MapPoint3 min;
    MapPoint3 max;
};

struct MapLayerRoom final : CStructParser {
    void GetDescription(StructTable& table) override;

    int32_t num = 0;
};

/// One picture of the level map, and the part of the level that it is for. Three reference points, each given on the
/// world's ground plane (x, z) and on the picture, tie the two together.
class MapLayer final : public CStructParser {
public:
    XVec2 WorldToMap(const XVec3& point) const;
    /// The turn of the picture against the world, in radians.
    float GetAngle() const;
    /// The picture's name, when it was not loaded because it leads outside the game's folder.
    std::optional<std::string_view> GetRefusedShader() const;

    Texture texture;
    XVec2 size;  ///< In map units.
    std::vector<MapLayerBox> boxes;
    std::vector<MapLayerRoom> rooms;  ///< With any of these, the boxes do not count.

private:
    void GetDescription(StructTable& table) override;
    void Validate() override;
    void SolveTransform();

    XString m_Shader;
    bool m_bShaderRefused = false;
    MapPoint2 m_WorldPoints[3];
    MapPoint2 m_MapPoints[3];

    // On the picture: one unit along the world's x, one along its z, and the world's origin.
    XVec2 m_AlongX;
    XVec2 m_AlongZ;
    XVec2 m_Origin;
};
