#include "cl/game/map/CLevelMap.h"

#include <algorithm>
#include <cfloat>

#include "base/DataName.h"
#include "cl/core/Variables.h"
#include "cl/hud/CHUD.h"
#include "cl/hud/instruments/CompassMap.h"
#include "engine/EngineFile.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineRenderer.h"
#include "engine/Print.h"

namespace {

constexpr uint32_t kLayerBoxColor = 0xffff0000;

void ReportRefusedShaders(const std::vector<MapLayer>& layers, std::string_view path, std::string_view text) {
    for (const MapLayer& layer : layers) {
        if (const std::optional<std::string_view> shader = layer.GetRefusedShader()) {
            PrintWarning("%s", DescribeNameOutsideGame(*shader, path, LineOfName(text, *shader)));
        }
    }
}

}  // namespace

void CLevelMap::GetDescription(StructTable& table) {
    table.Necessary("map_layers", m_Layers);
}

bool CLevelMap::LoadMap(const char* path) {
    m_Layers.clear();

    const std::optional<TaggedFileText> file = ReadEngineFile(path, MemoryTag::Temporary);
    if (!file) {
        gm->DPrintf("[Warning]: level map file not found");
        return false;
    }
    const std::string_view text = file->View();
    try {
        Parse(text);
        ReportRefusedShaders(m_Layers, path, text);
        KeepCurrentLayerOnTheMap();
        return true;
    } catch (const CParserError& error) {
        ReportRefusedShaders(m_Layers, path, text);
        gm->DPrintf("Parse map script error, type %s; keyword %s", GetErrorName(error.code), error.message.c_str());
        m_Layers.clear();
        return false;
    }
}

/// A new map keeps the layer that the compass showed until the next compass update, and the compass converts its
/// marks through it meanwhile; a map with fewer layers starts on its first instead of one that it lacks.
void CLevelMap::KeepCurrentLayerOnTheMap() {
    if (m_nCurrentLayer >= std::ssize(m_Layers)) m_nCurrentLayer = 0;
}

int32_t CLevelMap::FindLayer(const XVec3& position, int32_t room) const {
    int32_t best = 0;
    float bestSize = FLT_MAX;
    for (int32_t index = 0; index < std::ssize(m_Layers); ++index) {
        const MapLayer& layer = m_Layers[index];
        if (std::ranges::find(layer.rooms, room, &MapLayerRoom::num) != layer.rooms.end()) return index;
        if (!layer.rooms.empty()) continue;

        for (const MapLayerBox& box : layer.boxes) {
            const float size = DistanceSquared(box.min, box.max);
            if (!box.Encloses(position) || size >= bestSize) continue;
            best = index;
            bestSize = size;
            break;
        }
    }
    return best;
}

void CLevelMap::UpdateCompass(const XVec3& eye, int32_t room) {
    if (m_Layers.empty()) {
        HUD()->SetCompassMap({.viewer = {}});
        return;
    }
    m_nCurrentLayer = FindLayer(eye, room);
    const MapLayer& layer = m_Layers[m_nCurrentLayer];
    HUD()->SetCompassMap({.texture = layer.texture,
                          .scale = layer.size * cl_compasmapscale->floatValue,
                          .viewer = layer.WorldToMap(eye),
                          .rotation = layer.GetAngle()});
    DrawLayerBoxes(cl_debugmaplayers->intValue);
}

XVec2 CLevelMap::WorldToMap(const XVec3& point) const {
    return m_Layers.empty() ? XVec2{} : m_Layers[m_nCurrentLayer].WorldToMap(point);
}

/// Layer 0 applies wherever no other does, so its boxes are never shown.
void CLevelMap::DrawLayerBoxes(int32_t layer) const {
    if (layer <= 0 || layer >= std::ssize(m_Layers)) return;
    for (const MapLayerBox& box : m_Layers[layer].boxes) gm->pRenderer->DrawBox({box.min, box.max}, kLayerBoxColor);
}
