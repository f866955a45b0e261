/*
 * Runs one client frame in a fixed order: camera and near rooms first, then the entities that
 * depend on them, then the map view or the cut-scene camera, and last the selector, the messages
 * and the autosave. It also publishes the game object through three global pointers, each for a
 * different interface, and answers the entities' questions about rooms and the forms' about the
 * player.
 */
#include "cl/game/CClEntManager.h"

#include "cl/core/LevelResult.h"
#include "cl/core/Variables.h"
#include "cl/game/audio/RoomObstacleTable.h"
#include "cl/game/map/CMapView.h"
#include "cl/ui/CFormManager.h"
#include "engine/DeletingDestructor.h"
#include "engine/EngineInterface.h"
#include "engine/GameInterface.h"
#include "engine/IEngineCvars.h"
#include "engine/IEngineInput.h"
#include "engine/IEngineScene.h"
#include "engine/IObstacleList.h"

CClEntManager::CClEntManager() {
    // The members are already built here, so their constructors ran before these pointers were set
    // and can't rely on them.
    g_pGame = this;
    g_pEntityWorld = this;
    g_pFormGame = this;
    FindHudControls();
}

void* CClEntManager::DeletingDestructor(uint32_t flags) {
    return RunDeletingDestructor(this, flags);
}

CClEntManager::~CClEntManager() {
    // Members are destroyed after this body, so their destructors already find these pointers
    // null.
    g_pFormGame = nullptr;
    g_pEntityWorld = nullptr;
    g_pGame = nullptr;
}

bool CClEntManager::Frame() {
    if (!m_bActive) return false;
    SkipCutSceneOnRequest();

    // The camera of a cut-scene is part of a model, so it has to wait for the entities.
    const bool cutScene = m_CurState.IsInCutScene();
    if (!IsMapViewOpen()) {
        if (!cutScene) m_Camera.AddViewerAndListener();
        m_ViewWeapon.AddWeapon(*this);
        m_Markers.UpdateEntityMarkers();
    }

    // This has to precede the entity pass, since entities ask IsNearRoom and ObstacleForRoom,
    // which read this collection.
    CollectNearRooms();
    m_LocalEntities.UpdateLocalEntities(m_View.m_vViewOrigin);
    m_EntityPass.AddEntities(*this);
    m_EntityPass.UpdateMarksRoundRobin(m_Entities);
    gm->pScene->SetFrameParams(3, 0);

    if (g_gamemode->intValue != 0) m_Camera.UpdateMasterEyeView();
    // With the map open, neither branch adds the game's viewer and listener, not even in a
    // cut-scene.
    if (IsMapViewOpen()) {
        g_pMapView->Draw();
    } else if (cutScene) {
        m_Camera.AddViewerAndListener();
    }
    UpdateStaticBounds();

    m_WeaponSelector.UpdateWeaponSelection();
    m_Messages.UpdateMessageSlots();
    // The command goes out only in a frame that follows MarkScreenDrawn; in other frames this does
    // nothing.
    m_Autosave.Frame();
    return true;
}

void CClEntManager::AcquireSurfaceManager() {
    m_pSurfaceManager = gm->GetGameInterface()->GetSurfaceManager();
}

void CClEntManager::SetSaving(bool saving, const char* name) {
    if (saving) {
        m_Autosave.Begin(name);
    } else {
        m_Autosave.End();
    }
}

int32_t CClEntManager::ObstacleForRoom(int32_t room) const {
    // A near room counts as unobstructed without a look into the table, which is asked only for
    // the pair of the current room and a farther one.
    return IsNearRoom(room) ? kNoObstacle : GetRoomObstacleTable()->GetRoomObstacle(m_RoomSound.m_nCurrentRoom, room);
}

bool CClEntManager::IsFormActive() const {
    return g_pFormManager && g_pFormManager->HasCurrentForm();
}

void CClEntManager::SkipCutSceneOnRequest() {
    if (!m_CurState.IsInCutScene() || !gm->pInput->WasKeyPressed(Key::Space)) return;
    gm->pCvars->SetInt("sv_wish_to_break_cutscene", 1);

    // Without a next level, the request above is all that a skip does.
    if (cl_nextlevel->text[0] == '\0') return;
    gm->pCvars->SetString("g_loadmap", cl_nextlevel->text);
    gm->pCvars->SetInt("sv_levelresult", kLevelLeftForNext);
    // Cleared last, because "g_loadmap" is set from this text; once it is empty, another key press
    // can't ask for the level again.
    gm->pCvars->SetString("cl_nextlevel", "");
}

void CClEntManager::CollectNearRooms() {
    if (m_CurState.IsInCutScene()) {
        // The rooms of the last ordinary frame must not linger, or IsNearRoom would go on
        // answering for a place that the cut-scene has left.
        m_NearRooms.Clear();
    } else {
        m_NearRooms.Collect(m_RoomSound.m_nCurrentRoom, m_View.m_vViewOrigin);
    }
}

void CClEntManager::UpdateStaticBounds() {
    for (auto [number, entity] : m_Entities) entity.UpdateStaticBounds();
}

std::optional<int32_t> CClEntManager::GetPlayerStateStamp() const {
    const CClEnt* player = m_Entities.Find(m_CurState.playerEntity);
    // The empty result tells an absent player entity apart from one whose stamp happens to be 0.
    return player ? std::optional(player->stateStamp) : std::nullopt;
}
