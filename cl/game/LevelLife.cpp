// The life of a level, in the order in which the host takes the game object through it.

#include "Quib/EventSystem/Notice.h"
#include "base/Format.h"
#include "base/Text.h"
#include "cl/core/Checkpoint.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/core/Volumes.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/credits/Credits.h"
#include "cl/game/CClEntManager.h"
#include "cl/game/audio/RoomObstacleTable.h"
#include "cl/game/audio/RoomsFile.h"
#include "cl/game/hud/HudUpdate.h"
#include "cl/game/map/CMapView.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"
#include "engine/ClientTable.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineAllocator.h"
#include "engine/IEngineCvars.h"
#include "engine/IEngineResources.h"
#include "engine/IEngineScene.h"

namespace {

constexpr int32_t kInitialPlayerCapacity = 8;
constexpr uint32_t kFadeInTime = 5000;  // milliseconds
constexpr uint32_t kInitialHelpScanFactor = 2;
constexpr float kNoSoundFilter = -1.0f;

/// Whether the level is the scene behind the main menu.
bool IsStartScene(std::string_view folder, std::string_view path) {
    // The size check comes first because substr throws when its start lies past the end of the
    // path. Only the folder's length matters here: with a folder of 5 characters and a path of 12,
    // the last 7 are compared with the start scene's name.
    return path.size() >= folder.size() && path.substr(folder.size()) == g_startscene->text;
}

// Any missing link, be it the form manager, the form or its property, answers false, so the
// briefing stays open by default.
bool ClosesBriefingAtOnce() {
    const CForm* briefing = g_pFormManager ? g_pFormManager->FindForm(FormName::Briefing) : nullptr;
    const CProperty* closes = briefing ? briefing->properties.FindProperty("auto_deactivate") : nullptr;
    return closes && closes->GetInt() != 0;
}

void PrecachePutBombSound() {
    gm->pResources->PrecacheSound("waves\\players\\common\\put_bomb");
}

}  // namespace

// Pairs with FreeResources through m_bResourcesAllocated. A second call before that one reports an
// error and changes nothing, so the entities of a running level survive it.
void CClEntManager::AllocResources() {
    if (m_bResourcesAllocated) {
        gm->ErrorBox(BoxStyle::Plain, "CClEntManager::AllocResources: ERROR: Resources are already allocated");
        return;
    }
    if (g_pFormManager) g_pFormManager->RemoveCustomForms();
    m_fLerpFraction = 1.0f;
    m_View.m_vListenerUp = kWorldUp;
    m_Input.Reset();
    m_Objectives.Reset();
    m_WeaponSelector.Reset();
    m_LocalEntities.InitLocalEntities();
    // Takes the place of the default-made store that ClearEntities leaves behind.
    m_Entities = EntityStore(kMaxEntities);
    m_bResourcesAllocated = true;
    m_Hud.m_nHudStateValue = HudState::kNormalPlayMask;
}

// Opens the loading phase. m_bMapLoading stays set until ShowBriefing clears it, and while it is
// set ReplayDeferredActions returns at once.
void CClEntManager::LoadingMap(const char* levelFolder, const char* levelPath) {
    // Settled before EV_MAP_LOADING goes out, so whoever handles the notice finds the flag already
    // right for the new level.
    m_bMainMenuRequest = IsStartScene(ViewOf(levelFolder), ViewOf(levelPath));
    Checkpoint("begin CClEntManager::LoadingMap");
    SendToDeskTop(EV_MAP_LOADING);

    m_bMapLoading = true;
    m_Level.m_LevelFolder = levelFolder;
    m_Level.m_LevelPath = levelPath;
    m_Level.LoadScreenshot();
    Checkpoint("after LoadScreenshot");

    m_Level.LoadBooks();
    m_DeathCam.LoadSample();
    Checkpoint("after gm->LOC_GetBook ()->LoadBook");

    // No separator is put between the two parts: a folder "levels/a/" gives "levels/a/map".
    const std::string mapPath = Format("%smap", m_Level.m_LevelFolder);
    m_LevelMap.LoadMap(mapPath.c_str());
    gm->pAllocator->LogCheckpoint("after m_LevelMap.LoadMap ('%s')", mapPath.c_str());

    // Has to come before LoadRoomsInformation, which fills these same room records; a reset after
    // it would wipe what the file set.
    m_RoomSound.Reset();
    // The obstacles are kept by room number, and another level's numbers name other rooms: without a rooms file of
    // its own, a level would muffle its sounds by the last level's walls, and the room inspector would save them.
    GetRoomObstacleTable()->Clear();
    // The result is ignored, since a level may do without a rooms file. Its records then stay as
    // the reset left them.
    LoadRoomsInformation();
    Checkpoint("after CRoomsInspectorForm::LoadRoomsInformation()");

    if (g_pMapView) g_pMapView->PrepareLevel();
    Checkpoint("end CClEntManager::LoadingMap");
}

// Closes the loading phase that LoadingMap opened, and decides whether the player gets to see the
// briefing at all.
void CClEntManager::ShowBriefing() {
    const bool restored = gm->pCvars->GetInt("g_loadedfromsavegame") != 0;
    m_Level.m_vStartOrigin = m_CurState.origin;
    m_AuxRecords = AuxRecordStore(kInitialPlayerCapacity);
    m_Level.LoadMapFlags();
    // The skip is only noted here. The next PrepareUpdate closes the forms and clears the flag.
    m_bSkipBriefing = g_gamemode->intValue != 0 || ClosesBriefingAtOnce() || restored;

    // Only the room is forgotten, not the track and ambience noted as current, so entering a room
    // whose sounds already play does not start them again.
    m_RoomSound.m_nCurrentRoom = kNoRoom;
    m_Hud.m_nHelpScanTime = 0;
    m_Hud.m_nHelpScanFactor = kInitialHelpScanFactor;
    m_Input.m_nShowPlayerListUntil = 0;
    m_Markers.Clear();
    m_bActive = true;
    m_bMapLoading = false;

    // A restored game appears at once, while a fresh level fades in over five seconds.
    m_Fade.FadeInLevel(restored ? 0 : kFadeInTime);
    HUD()->UpdateItemSlots();
}

void CClEntManager::PrecacheEffects() {
    if (g_pCLFX) g_pCLFX->PrecacheAll();
}

// Besides precaching, this puts HUD, credits and weapon kick values back to their starting state,
// so a call in the middle of play would disturb what is on the screen.
void CClEntManager::PrecacheSounds() {
    m_Hud.m_CurrentTask.Clear();
    m_Hud.m_fHudFade = 0.0f;
    m_nNextContactSound = 0;
    if (g_pCLFX) g_pCLFX->GetCredits().m_fCreditsEndTime = 0.0f;
    m_View.m_vWeaponKick = {};
    UpdateStaticBounds();

    ResetHudForLevel(*this);
    m_Hud.SetControlledEntity(kNoEntity);
    gm->pScene->SetEffectMode(SceneEffectMode::Off);
    m_Hud.m_Berserk.total = m_Hud.m_Sniper.total = 0;

    HUD()->PrecacheSounds();
    Checkpoint("after HUD ()->PrecacheSounds ()");
    if (g_pCLFX) g_pCLFX->PrecacheSounds();
    Checkpoint("after g_pCLFX->PrecacheSounds () ()");
}

// With the prefix "hint" and a pick of 3, the key is "hint3". The text returned lies in the one
// static buffer of ExpandBindMarkup, so the next expansion overwrites it; a caller that needs it
// longer must copy it.
const char16_t* CClEntManager::PickLoadingHint(const char* prefix, const CVarsContainer& arguments, BookScope scope) {
    const int32_t hint = m_LoadingHints.Pick(prefix, arguments, scope);
    return ExpandBindMarkup(gm->LOC_GetBook()->GetText(va("%s%d", prefix, hint), scope));
}

void CClEntManager::PrepareUpdate() {
    m_EntityPass.BuildUpdateList(m_Entities);
    // The branches exclude each other: in the call that closes the briefing no deferred action
    // runs. The actions wait for a later call that finds no form active.
    if (m_bSkipBriefing) {
        if (g_pFormManager) g_pFormManager->CloseAllForms();
        m_bSkipBriefing = false;
    } else if (!IsFormActive()) {
        ReplayDeferredActions();
    }
    FollowTimeScale();
}

void CClEntManager::ReplayDeferredActions() {
    // While a level loads, each action would only be deferred again behind the others, and the replay would never end.
    if (m_bMapLoading) return;
    while (const auto deferred = m_DeferredActions.Pop()) {
        ParseHudControlAction(deferred->action, deferred->target.c_str(), deferred->args.c_str());
    }
}

/// Sound slows down with the game.
void CClEntManager::FollowTimeScale() {
    const float scale = g_pTimer->GetEffectiveScale();
    // The mixer hears of the scale only when it changes, so a steady game speed costs one
    // comparison a call.
    if (scale == m_fSoundTimeScale) return;
    m_fSoundTimeScale = scale;
    gm->pSound->SetFilter(scale);
}

// Needs AllocResources to have run; without it, the call logs a line and leaves entities and HUD
// alone.
void CClEntManager::ValidateAll() {
    if (!m_bResourcesAllocated) {
        gm->DPrintf("CClEntManager::ValidateAll() m_Entities = %p not valid!!!", static_cast<void*>(nullptr));
        return;
    }
    for (auto [number, entity] : m_Entities) entity.AdvanceState();
    PrecachePutBombSound();
    g_pClientTable->Client_ResetHUD();
    FindHudControls();
}

// Undoes AllocResources and what the level has gathered since. Without allocated resources it does
// nothing, so a repeated call is harmless.
void CClEntManager::FreeResources() {
    if (!m_bResourcesAllocated) return;
    gm->pSound->ResumeLevelSounds();
    gm->pSound->SetFilter(kNoSoundFilter);
    // Cleared before the teardown starts, so a nested call from one of the steps below returns at
    // once.
    m_bResourcesAllocated = false;

    ClearEntities();
    if (g_pCLFX) {
        g_pCLFX->ClearPools();
        g_pCLFX->StopLoopSounds();
    }
    if (g_pMapView) g_pMapView->ForgetLevel();

    m_bActive = m_bMapLoading = m_bMainMenuRequest = false;
    m_Input.m_bRunToggle = false;
    m_Hud.m_bWeaponSlotsEnabled = true;
    m_LoadingHints.ForgetLast();

    // The camera ends before ReleaseSample gives up the sample that LoadingMap loaded for it.
    m_DeathCam.EndDeathCamera();
    ApplyVolumes();
    m_DeathCam.ReleaseSample();
    gm->pAllocator->ResetTag(MemoryTag::Client);

    m_Hud.m_nHudStateValue = HudState::kNormalPlayMask;
    // Actions still waiting belong to the level that ends. Left in the queue, they would be
    // replayed in the next one.
    m_DeferredActions.Clear();
    m_Messages.ResetMessageSlots();
}

// The update list was built from m_Entities, so it is emptied before the store is replaced;
// otherwise it would outlast the entities it was made from.
void CClEntManager::ClearEntities() {
    m_LocalEntities.ClearLocalEntities();
    m_EntityPass.ClearUpdateList();
    m_WeaponSoundBudget.ForgetEntities();
    m_Entities = EntityStore();
    m_AuxRecords = AuxRecordStore();
}
