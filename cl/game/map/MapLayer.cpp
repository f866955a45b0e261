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
    // A map is data, and its pictures are the game's own.
    m_bShaderRefused = !IsNameInsideGame(m_Shader.View());
    if (!m_bShaderRefused) texture.Load(m_Shader.c_str());
    SolveTransform();
}

// The transform is the 3 x 2 matrix that takes the rows (x, z, 1) of the three world points to their map points: the
// inverse of the world points' matrix, by its cofactors and the reciprocal of its determinant, times the map points.
void MapLayer::SolveTransform() {
    const auto& [a1, a2] = static_cast<const XVec2&>(m_WorldPoints[0]);
    const auto& [b1, b2] = static_cast<const XVec2&>(m_WorldPoints[1]);
    const auto& [c1, c2] = static_cast<const XVec2&>(m_WorldPoints[2]);
    const float determinant = a1 * b2 + c1 * a2 + b1 * c2 - a1 * c2 - a2 * b1 - b2 * c1;
    if (determinant == 0.0f) ThrowError("world points lie on one line");
    const float reciprocal = 1.0f / determinant;

    // A row of the inverse times the map points.
    const auto row = [this](float first, float second, float third) {
        return m_MapPoints[0] * first + m_MapPoints[1] * second + m_MapPoints[2] * third;
    };
    m_AlongX = row((b2 - c2) * reciprocal, (c2 - a2) * reciprocal, (a2 - b2) * reciprocal);
    m_AlongZ = row((c1 - b1) * reciprocal, (a1 - c1) * reciprocal, (b1 - a1) * reciprocal);
    m_Origin =
        row((b1 * c2 - b2 * c1) * reciprocal, (a2 * c1 - a1 * c2) * reciprocal, (a1 * b2 - a2 * b1) * reciprocal);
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
