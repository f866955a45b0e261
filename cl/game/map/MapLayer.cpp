#include "cl/game/map/MapLayer.h"

#include <cmath>

#include "base/DataName.h"

void MapPoint2::GetDescription(StructTable& table) {
    table.Necessary("x", x);
    table.Necessary("y", y);
}

void MapPoint3::GetDescription(StructTable& table) {
    table.Necessary("x", x);
    table.Necessary("y", y);
    table.Necessary("z", z);
}

void MapLayerBox::GetDescription(StructTable& table) {
    table.Necessary("min", min);
    table.Necessary("max", max);
}

bool MapLayerBox::Encloses(const XVec3& point) const {
    for (int axis = 0; axis < 3; ++axis) {
        if (!(min[axis] < point[axis] && point[axis] < max[axis])) return false;
    }
    return true;
}

void MapLayerRoom::GetDescription(StructTable& table) {
    table.Necessary("num", num);
}

void MapLayer::GetDescription(StructTable& table) {
    table.Necessary("shader", m_Shader);
    table.Necessary("map_width", size.x);
    table.Necessary("map_height", size.y);
    table.Necessary("worldpointa", m_WorldPoints[0]);
    table.Necessary("worldpointb", m_WorldPoints[1]);
    table.Necessary("worldpointc", m_WorldPoints[2]);
    table.Necessary("mappointa", m_MapPoints[0]);
    table.Necessary("mappointb", m_MapPoints[1]);
    table.Necessary("mappointc", m_MapPoints[2]);
    table.Necessary("boxes", boxes);
    table.Optional("rooms", rooms);
}

void MapLayer::Validate() {
    // The two edges from the first point are the same edges in the world and on the picture.
    const XVec2 worldB = m_WorldPoints[1] - m_WorldPoints[0];
    const XVec2 worldC = m_WorldPoints[2] - m_WorldPoints[0];
    const XVec2 mapB = m_MapPoints[1] - m_MapPoints[0];
    const XVec2 mapC = m_MapPoints[2] - m_MapPoints[0];
    const float determinant = worldB.x * worldC.y - worldB.y * worldC.x;
    if (determinant == 0.0f) ThrowError("world points lie on one line");

    m_AlongX = (mapB * worldC.y - mapC * worldB.y) * (1.0f / determinant);
    m_AlongZ = (mapC * worldB.x - mapB * worldC.x) * (1.0f / determinant);
    m_Origin = m_MapPoints[0] - m_AlongX * m_WorldPoints[0].x - m_AlongZ * m_WorldPoints[0].y;
    // A map is data, and its pictures are the game's own.
    m_bShaderRefused = !IsNameInsideGame(m_Shader.View());
    if (!m_bShaderRefused) texture.Load(m_Shader.c_str());
}

std::optional<std::string_view> MapLayer::GetRefusedShader() const {
    return m_bShaderRefused ? std::optional(m_Shader.View()) : std::nullopt;
}

XVec2 MapLayer::WorldToMap(const XVec3& point) const {
    return m_AlongX * point.x + m_AlongZ * point.z + m_Origin;
}

float MapLayer::GetAngle() const {
    return std::atan2(m_AlongX.x, m_AlongX.y);
}
