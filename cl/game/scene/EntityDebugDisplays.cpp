#include "cl/game/scene/EntityDebugDisplays.h"

#include "cl/core/ScreenTextPrinter.h"
#include "cl/core/Variables.h"
#include "cl/game/CClEntManager.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineRenderer.h"
#include "engine/IEngineScene.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kInactiveColor = 0x00FF0000;
constexpr uint32_t kSolidTint = 0x000000FF;

constexpr float kAxisLength = 1000.0f;
constexpr float kSelfModelDistance = 2000.0f;
constexpr float kRoomLabelHeight = 150.0f;

void DrawBounds(const CClEnt& entity) {
    const bool solid = !entity.current.flags.HasAny(EntityFlag::NotSolid | EntityFlag::ServerOnly);
    const uint32_t color = (entity.IsActive() ? kGreen : kInactiveColor) | (solid ? kSolidTint : 0);
    gm->pRenderer->DrawBox(entity.GetWorldBounds(), color);
}

void DrawAxes(const EntityState& state) {
    XVec3 first, second, third;
    state.angles.ToAxes(&first, &second, &third);
    gm->pRenderer->DrawLine(state.origin, state.origin + first * kAxisLength, kRed);
    gm->pRenderer->DrawLine(state.origin, state.origin + second * kAxisLength, kGreen);
    gm->pRenderer->DrawLine(state.origin, state.origin + third * kAxisLength, kBlue);
}

void DrawBoundsAndAxes(const EntityStore& entities) {
    const bool bounds = cl_debug_drawentbboxes->intValue != 0;
    const bool axes = cl_debug_entity_orgs->intValue != 0;
    if (!bounds && !axes) return;
    for (auto [number, entity] : entities) {
        if (!entity.IsActive() && cl_debug_draw_only_active->intValue != 0) continue;
        if (bounds) DrawBounds(entity);
        if (axes) DrawAxes(entity.current);
    }
}

void DrawBothStates(const CClEnt& player) {
    gm->pRenderer->DrawBox(player.GetLocalBounds().Translated(player.previous.origin), kRed);
    gm->pRenderer->DrawBox(player.GetLocalBounds().Translated(player.current.origin), kBlue);
}

/// Stands the player's own model in front of the player.
void DrawSelfModel(const CClEntManager& game, const CClEnt& player) {
    const AuxRecord* description = game.m_AuxRecords.Find(game.m_nLocalPlayer);
    if (!description || !description->HasOwnModel()) return;

    RenderEntityRecord record;
    CClEnt::FillRenderRecord(player, record);
    record.origin.x += kSelfModelDistance * game.m_View.m_vViewForward.x;
    record.origin.z += kSelfModelDistance * game.m_View.m_vViewForward.z;
    gm->pScene->AddEntity(record);
}

}  // namespace

void DrawEntityDebugDisplays(const CClEntManager& game) {
    DrawBoundsAndAxes(game.m_Entities);

    const CClEnt* player = game.GetPlayerEntity();
    if (player && cl_debug_playerlerp->intValue != 0) DrawBothStates(*player);
    if (player && cl_debug_selfmodel->intValue != 0) DrawSelfModel(game, *player);
}

void LabelStaticInstance(const CClEnt& entity, ISceneInstance& instance) {
    const auto [x, y, z] = entity.m_vOrigin;
    const RenderFlags flags = entity.current.renderFlags;
    g_pScreenText->PrintfWorld(x, y + kRoomLabelHeight, z, "room %d '%s'", entity.current.room, instance.GetName());
    g_pScreenText->PrintfWorld(x, y, z, "TexBits: %d %s %s", GetTextureSet(flags),
                               flags.Has(RenderFlag::Visible) ? "Visible" : "Hidden",
                               flags.Has(RenderFlag::Active) ? "Active" : "Inactive");
}
