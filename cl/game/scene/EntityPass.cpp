#include "cl/game/scene/EntityPass.h"

#include <algorithm>

#include "base/Color.h"
#include "cl/core/Variables.h"
#include "cl/game/CClEntManager.h"
#include "cl/game/scene/EntityDebugDisplays.h"
#include "engine/IEngineRenderer.h"
#include "engine/IEngineScene.h"
#include "engine/ProfileScope.h"

namespace {

/// Leaves out what lies behind the eye, and what is both far and small. The scene does the exact culling.
class EyePlane {
public:
    explicit EyePlane(const XViewer& viewer)
        : m_vForward(viewer.view.ToMatrix3().Column(2)),
          m_fOffset(-Dot(m_vForward, viewer.origin)),
          m_fZoom(viewer.projection.m[0]) {}

    bool MaySee(const XBBox& box) const {
        XVec3 farthest;
        for (int axis = 0; axis < 3; ++axis) farthest[axis] = m_vForward[axis] >= 0.0f ? box.max[axis] : box.min[axis];
        const float distance = Dot(m_vForward, farthest) + m_fOffset;
        if (distance <= 0.0f) return false;
        return distance < cl_skipentitydist->floatValue ||
               box.Size().Length() * m_fZoom * (1.0f / distance) > cl_skipentitysize->floatValue;
    }

private:
    XVec3 m_vForward;
    float m_fOffset;  ///< Of the plane through the eye: the distance of a point ahead of it is Dot(forward, point) +
                      ///< this.
    float m_fZoom;
};

/// Whether the camera is placed only after the entities, from a model among them, so that nothing can be culled.
bool IsCameraInModel(const CClEntManager& game) {
    const CClEnt* player = game.GetPlayerEntity();
    const bool riding = player && player->current.master != player->GetNumber();
    return game.m_CurState.IsInCutScene() || (g_gamemode->intValue != 0 && riding);
}

void ShowTagsIfEditing(CClEnt& entity) {
    if (cl_edittags->intValue != 0 && g_pEntityEffects) {
        g_pEntityEffects->SpawnOwnedEffect(OwnedEffect::TagEditor, &entity);
    }
}

/// A static instance is already in the scene, and only learns how it is to look.
void UpdateStaticInstance(CClEnt& entity) {
    ISceneInstance* instance = entity.GetInstance();
    if (!instance) return;

    RenderFlags flags = entity.current.renderFlags;
    if (entity.current.flags.Has(EntityFlag::Hidden)) flags.Clear(RenderFlag::Visible);
    instance->SetFlags(flags);

    AnimChannelState& channel = entity.m_Channels[0];
    channel.flag1 = channel.flag2 = true;
    instance->SetAnimState(&channel, AnimTarget::Channel0);

    if (entity.current.flags.Has(EntityFlag::Moving)) instance->Place(entity.m_vOrigin, entity.m_vAngles);
    entity.UpdateMarks(true);
    if (cl_debug_kvflag->intValue != 0) LabelStaticInstance(entity, *instance);
}

void LinkToMaster(CClEnt& entity, ISceneInstance& model, const EntityStore& entities) {
    ModelLinkBlock& link = entity.m_LinkBlock;
    if (entity.current.master == entity.GetNumber()) {
        link.selfMaster = true;
    } else if (const CClEnt* master = entities.Find(entity.current.master)) {
        std::ranges::copy(master->m_LinkBlock.vectors, link.vectors);
        link.inheritedWord = master->m_LinkBlock.inheritedWord;
        link.selfMaster = false;
        if (master->current.renderFlags.Has(RenderFlag::Highlighted)) model.SetFlags(RenderFlag::Highlighted);
    } else {
        gm->DPrintf("Invalid master id: %d for entity %d", entity.current.master, entity.GetNumber());
    }
    model.SetLinkBlock(&link);
}

/// Decides for each entity of one frame whether and how it goes into the scene.
class SceneBuilder {
public:
    explicit SceneBuilder(const CClEntManager& game)
        : m_Game(game), m_EyePlane(game.GetViewer()), m_bCulling(!IsCameraInModel(game)) {}

    void Add(CClEnt& entity) const {
        if (entity.current.instance == kNoHandle) return;
        if (entity.IsLocalPlayer()) ShowTagsIfEditing(entity);

        if (entity.current.HasStaticInstance()) {
            UpdateStaticInstance(entity);
        } else if (!IsShown(entity)) {
            return;
        } else if (cl_debug_usebboxes->intValue != 0) {
            gm->pRenderer->DrawBox(entity.GetWorldBounds(), kColorWhite);
        } else if (!m_bCulling || m_EyePlane.MaySee(entity.GetWorldBounds())) {
            AddModels(entity);
        }
    }

private:
    bool IsShown(const CClEnt& entity) const {
        const bool seenFromOutside = m_Game.m_CurState.cameraActive && !m_Game.m_CurState.cameraHidesPlayer;
        if (entity.IsLocalPlayer() && !seenFromOutside) return false;
        return !entity.current.flags.Has(EntityFlag::Hidden) && entity.current.renderFlags.Has(RenderFlag::Visible);
    }

    bool WantsAllyIcon(const CClEnt& entity) const {
        return cl_drawallyicons->intValue != 0 && entity.current.flags.Has(EntityFlag::Ally) &&
               !m_Game.m_bMainMenuRequest;
    }

    void AddModels(CClEnt& entity) const {
        CClEnt::FillRenderRecord(entity, m_Record);
        entity.renderHandle = gm->pScene->AddEntity(m_Record);
        if (ISceneInstance* model = gm->pScene->GetModel(entity.GetNumber())) {
            LinkToMaster(entity, *model, m_Game.m_Entities);
        }

        if (g_pEntityEffects && WantsAllyIcon(entity)) g_pEntityEffects->QueueAllyIcon(entity.GetNumber());
        if (entity.current.GetWeaponIndex() >= 0) {
            ShowTagsIfEditing(entity);
            entity.AttachWeapon();
        }
        if (entity.current.itemMask != 0) entity.AttachItems();
        entity.UpdateMarks(true);
    }

    const CClEntManager& m_Game;
    EyePlane m_EyePlane;
    bool m_bCulling;
    /// One record for all the entities of a pass, which `FillRenderRecord` clears for each.
    mutable RenderEntityRecord m_Record;
};

}  // namespace

void EntityPass::BuildUpdateList(const EntityStore& entities) {
    m_UpdateList.clear();
    for (auto [number, entity] : entities) {
        entity.renderHandle = kNoHandle;
        if (!entity.IsActive()) continue;
        if (entity.current.flags.HasAny(EntityFlag::ServerOnly | EntityFlag::NoTransmit)) {
            gm->DPrintf("CClEntManager::BuildUpdateList : Entity %d not allowed to be transmitted to client", number);
        } else {
            m_UpdateList.push_back(number);
        }
    }
    // The overlay shows this update's counts, not a sum over the level.
    statistics.total = entities.GetCount();
    statistics.updated = static_cast<int32_t>(m_UpdateList.size());
}

void EntityPass::AddEntities(CClEntManager& game) {
    const ProfileScope scope("AddEntities");
    statistics.sounds = 0;
    game.m_WeaponSoundBudget.BeginFrame();

    RunListedEntities(game);
    DrawEntityDebugDisplays(game);

    m_bReloadLoopSounds = false;
    game.m_WeaponSoundBudget.EndFrame();
}

void EntityPass::RunListedEntities(CClEntManager& game) const {
    const ProfileScope scope("AddEntities-MainLoop");
    const SceneBuilder scene(game);
    for (const int32_t number : m_UpdateList) {
        // An entity removed since the list was made is passed over. Run, it would be drawn, and would make anew the
        // looping sound that its removal released, which nothing would then stop until its number is used again.
        CClEnt* entity = game.GetEntity(number);
        if (!entity) continue;
        entity->Frame();
        scene.Add(*entity);
    }
}

void EntityPass::UpdateMarksRoundRobin(const EntityStore& entities) {
    for (int32_t checked = 0; checked < cl_upd_mrk_ent_count->intValue; ++checked) {
        if (m_nMarkCursor >= kMaxEntities) {
            m_nMarkCursor = 0;
            return;
        }
        if (CClEnt* entity = entities.Find(m_nMarkCursor++)) entity->ReleaseMarksIfFar();
    }
}
