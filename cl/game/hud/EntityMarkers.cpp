/*
 * Keeps frames on screen around the entities that carry the HelpFrame flag. An update may first
 * rescan the entities, which adds markers or prolongs those already there; it then draws the
 * markers in use and empties those that have run out, lost their entity or left the view. The time
 * and the spacing of the scans lie in the shared HudState, not here.
 */
#include "cl/game/hud/EntityMarkers.h"

#include <algorithm>

#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/game/CClEntManager.h"
#include "cl/game/hud/ScreenProjection.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"

namespace {

// Counted from the last scan that found the entity. If scans come further apart than this, a frame
// lapses in between and closes in afresh.
constexpr float kLifetime = 0.5f;  // seconds
constexpr float kInitialScale = 1.5f;
// From 1.5 down to 1 takes a tenth of a second.
constexpr float kShrinkRate = 5.0f;  // per second
constexpr float kRange = 25000.0f;
constexpr uint32_t kFrameColor = 0xffff00;
constexpr float kLineThickness = 2.0f;  // pixels

bool WantsFrame(const CClEnt& entity) {
    const EntityFlags flags = entity.current.flags;
    return entity.IsActive() && flags.Has(EntityFlag::HelpFrame) &&
           !flags.HasAny(EntityFlag::LocalPlayer | EntityFlag::ServerOnly);
}

/// A level or upright line. Its thickness lies below it or to its right.
void DrawScreenLine(TextureHandle texture, XVec2 from, XVec2 to, uint32_t color) {
    const ScreenInfoRecord screen = GetScreenInfo();
    const XVec2 corner = {Min(from.x, to.x), Min(from.y, to.y)};
    XVec2 size = XVec2{Max(from.x, to.x), Max(from.y, to.y)} - corner;
    // The exact comparison holds because the callers pass the very same number for both ends of a
    // level line.
    if (size.y == 0.0f) {
        // Turns pixels into virtual units, so that the line is equally thick at every resolution.
        size.y = kLineThickness * kVirtualScreenHeight / static_cast<float>(screen.height);
    } else {
        size.x = kLineThickness * kVirtualScreenWidth / static_cast<float>(screen.width);
    }
    DrawQuad({.texture = texture, .centre = corner + size / 2, .size = size, .color = color});
}

}  // namespace

void EntityMarkers::UpdateEntityMarkers() {
    if (cl_fx_helpframes->intValue == 0) return;
    ScanHelpFrameEntities();

    for (Marker& marker : m_EntityMarkers) {
        if (marker.entity == kNoEntity) continue;
        const CClEnt* entity = m_Game.m_Entities.Find(marker.entity);
        const bool lasts = entity && g_pTimer->GetTime() <= marker.endTime;
        // `lasts` comes first because it also guards the null entity.
        if (!lasts || !DrawEntityMarker(marker, *entity)) marker = {};
    }
}

void EntityMarkers::ScanHelpFrameEntities() {
    HudState& state = m_Game.m_Hud;
    const uint32_t now = g_pTimer->GetTotalMs();
    const uint32_t interval = static_cast<uint32_t>(cl_helpframe_scan->intValue) * state.m_nHelpScanFactor;
    // The unsigned difference stays right when the millisecond counter wraps. A factor of 0 makes
    // every update scan.
    if (now - state.m_nHelpScanTime < interval) return;

    state.m_nHelpScanTime = now;
    for (auto [number, entity] : m_Game.m_Entities) {
        if (WantsFrame(entity)) AddEntityMarker(number);
    }
}

void EntityMarkers::AddEntityMarker(int32_t entity) {
    // A marker that exists keeps its scale, so only its end moves and the frame does not close in
    // again.
    auto marker = std::ranges::find(m_EntityMarkers, entity, &Marker::entity);
    if (marker == m_EntityMarkers.end()) {
        // An empty marker has the earliest end of all.
        marker = std::ranges::min_element(m_EntityMarkers, {}, &Marker::endTime);
        *marker = {.entity = entity, .scale = kInitialScale};
    }
    marker->endTime = g_pTimer->GetTime() + kLifetime;
}

bool EntityMarkers::DrawEntityMarker(Marker& marker, const CClEnt& entity) const {
    const std::optional<ScreenBounds> bounds =
        ProjectBoundsToScreen(entity.GetWorldBounds(), gm->pRenderer->GetMatrix(CameraMatrix::WorldToScreen));
    if (!bounds) return false;

    const float distanceSquared = (entity.current.origin - m_Game.m_View.m_vViewOrigin).LengthSquared();
    DrawHelpFrame(*bounds, marker.scale, Max(1.0f - distanceSquared / Square(kRange), 0.0f));
    // Shrinks after drawing, so the first picture has the full 1.5.
    marker.scale = Max(marker.scale - kShrinkRate * g_pTimer->GetFrameTime(), 1.0f);
    return true;
}

void EntityMarkers::DrawHelpFrame(const ScreenBounds& bounds, float scale, float opacity) const {
    // Half of the extra size goes to each side: at scale 1.5 a box 100 wide grows by 25 left and
    // right.
    const XVec2 growth = (bounds.max - bounds.min) * ((scale - 1.0f) / 2);
    const XVec2 min = bounds.min - growth;
    const XVec2 max = bounds.max + growth;
    // At half the range the opacity comes in as 0.75 and is drawn as about 0.56.
    const uint32_t color = WithAlpha(kFrameColor, Square(opacity));
    for (const float y : {min.y, max.y}) DrawScreenLine(m_hSelHorzTexture, {min.x, y}, {max.x, y}, color);
    for (const float x : {min.x, max.x}) DrawScreenLine(m_hSelVertTexture, {x, min.y}, {x, max.y}, color);
}
