#pragma once

#include <cstdint>

#include "cl/entity/EntityStore.h"
#include "cl/entity/IEntityWorld.h"
#include "cl/entity/WeaponSoundBudget.h"
#include "cl/game/Autosave.h"
#include "cl/game/EffectWorld.h"
#include "cl/game/LevelInfo.h"
#include "cl/game/LoadingHints.h"
#include "cl/game/audio/NearRooms.h"
#include "cl/game/audio/RoomSound.h"
#include "cl/game/events/BulletImpacts.h"
#include "cl/game/events/DeferredHudAction.h"
#include "cl/game/events/GameConfig.h"
#include "cl/game/events/LocalEntities.h"
#include "cl/game/events/MessageSlots.h"
#include "cl/game/events/ScreenEvents.h"
#include "cl/game/events/Tutorial.h"
#include "cl/game/hud/EntityMarkers.h"
#include "cl/game/hud/HudState.h"
#include "cl/game/hud/HudWorld.h"
#include "cl/game/hud/ObjectivesDisplay.h"
#include "cl/game/hud/ScreenFade.h"
#include "cl/game/hud/WeaponSelector.h"
#include "cl/game/map/CLevelMap.h"
#include "cl/game/scene/EntityPass.h"
#include "cl/game/view/DeathCamera.h"
#include "cl/game/view/PlayerCamera.h"
#include "cl/game/view/PlayerInput.h"
#include "cl/game/view/ViewState.h"
#include "cl/game/view/ViewWeapon.h"
#include "cl/ui/base/IFormGame.h"
#include "engine/CClEntManagerBase.h"
#include "engine/ILocBook.h"
#include "engine/PlayerState.h"

class ISurfaceManager;

/// The client's game object: everything that the client keeps about the game in progress, and the face through which
/// the host drives it. State and logic live in the parts; this class decides in which order they run.
class CClEntManager final : public CClEntManagerBase, public IEntityWorld, public IFormGame {
public:
    CClEntManager();
    CClEntManager(const CClEntManager&) = delete;
    CClEntManager& operator=(const CClEntManager&) = delete;
    ~CClEntManager();
    void* DeletingDestructor(uint32_t flags) override;

    // The frame (CClEntManager.cpp).
    /// False, with nothing done, while no game is running.
    bool Frame();
    void AcquireSurfaceManager();
    void SetLerpFactor(float fraction) override { m_fLerpFraction = fraction; }
    void SetLocalPlayer(int32_t player) override { m_nLocalPlayer = player; }
    void Reserved24(int32_t) override {}
    bool IsScreenDrawn() override { return m_Autosave.IsScreenDrawn(); }
    void SetSaving(bool saving, const char* name) override;

    // The life of a level (LevelLife.cpp).
    void AllocResources() override;
    void LoadingMap(const char* levelFolder, const char* levelPath) override;
    void ShowBriefing() override;
    void PrecacheEffects() override;
    void PrecacheSounds() override;
    void PrepareUpdate() override;
    void FreeResources() override;
    /// Brings the entities up to date after the host has restored its state.
    void ValidateAll();
    /// The text of a hint; see LoadingHints.
    const char16_t* PickLoadingHint(const char* prefix, const CVarsContainer& arguments, BookScope scope) override;
    bool IsMainMenuRequested() override { return m_bMainMenuRequest; }
    void ClearMainMenuRequest() override { m_bMainMenuRequest = false; }

    // The entities (scene/EntityOperations.cpp).
    int32_t FirstEntity() override { return m_Entities.First(); }
    int32_t NextEntity(int32_t number) override { return m_Entities.Next(number); }
    int32_t GetEntityCount() override { return m_Entities.GetCount(); }
    CClEnt* GetEntity(int32_t number) override { return m_Entities.Find(number); }
    bool EntityExists(int32_t number) override { return m_Entities.Contains(number); }
    CClEnt* GetPlayerEntity() const { return m_Entities.Find(m_CurState.playerEntity); }
    CClEnt* CreateEntity(int32_t number) override;
    bool AdvanceEntityState(int32_t number) override;
    void SetEntityFromState(int32_t number, const CClEntBase* record) override;
    void RemoveEntity(int32_t number) override;
    void SetEntityAuxRecord(int32_t player, const AuxRecord* record) override;
    void SetEntityEffect(int32_t number, EventCode event, int32_t param) override;
    void SetEntitySound(int32_t number, int32_t slot, SampleHandle sample) override;
    void PlayPlayerSound(SampleHandle sample, int32_t flag) override;
    void PostEvent(int32_t number, CEvent* event) override;
    TraceResult* Trace(TraceResult* result, const int32_t* ignoredEntity, XVec3 start, XVec3 end, XBBox box,
                       TraceMask mask) override;

    // The player (view/PlayerOperations.cpp).
    UserCommand* ProcessInput(UserCommand* command) override;
    void SetPlayerState(int32_t reserved, const PlayerState* state) override;

    // The HUD's drivers (hud/HudUpdate.cpp).
    /// Looks up the elements that the game addresses; again whenever the HUD has been rebuilt.
    void FindHudControls() { m_Hud.FindHudControls(); }
    /// Shows a player state that has just arrived in the elements of the HUD, and chooses the HUD's render mask.
    void UpdateHud();

    // Sound (audio/SoundOperations.cpp).
    void AddSound(CClEnt* entity) override;
    /// For the time in which the in-game menu is open.
    void PauseSounds(bool pause) override;
    /// Once a frame; the mixer is asked only every "cl_snd_recalculate_time".
    void RecalculateAudio();
    static constexpr uint32_t kFullContact = 255;
    /// The sound and the dust of two surfaces that meet. The strength runs from 0, which is silent, to kFullContact.
    void PhysicContactHandler(int32_t surfaceA, int32_t surfaceB, uint32_t strength, const XVec3& position,
                              const XVec3& direction);
    void OnPhysicContact(const ServerEventRecord& record);

    // The server's events and requests (events/ServerRequests.cpp), and saved games (events/SavedGame.cpp).
    void HandleServerEvent(const ServerEventRecord* record) override;
    void Archive(CMedia* archive) override;
    void ReturnToMainMenu() override;
    void SetBriefingAutoDeactivate(int32_t value) override;
    void SetHudStateValue(const int32_t& value) override { m_Hud.m_nHudStateValue = value; }
    void ParseHudControlAction(const HudControlAction& action, const char* target, const char* args) override;
    void ShowMessageBox(const char* titleKey, const char* textKey) override;
    int32_t GetHudSlotId(const char* name) override;

    // The game configuration file (events/ConfigOperations.cpp).
    void ReadGameConfig(const char* path) override;
    int32_t GetGameConfigVarCount(const ConfigSection& section) override;
    bool GetGameConfigVar(const ConfigSection& section, const int32_t& index, XString* name, XString* value) override;
    const char* FindGameConfigVar(const ConfigSection& section, const char* name) override;
    void UpdateGameConfigVar(const char* name, const char* value) override;
    void WriteGameConfig(const char* path) override;

    // Localised texts (LocalisedText.cpp): the engine's current book, asked with the flags as given. The results
    // belong to the book.
    bool HasLocText(const char* key, const BookScope& flags = BookScope::Any) const;
    const char16_t* GetLocText(const char* key, const BookScope& flags = BookScope::Any) const override;
    /// In seconds.
    float GetLocDuration(const char* key, const BookScope& flags = BookScope::Any) const;
    /// For an entity's channel, or kNoHandle.
    SampleHandle GetLocSound(const char* key, const BookScope& flags = BookScope::Any) const;
    /// For play without a position, or kNoHandle.
    SampleHandle GetLocSample(const char* key, const BookScope& flags = BookScope::Any) const;
    /// The name of the HUD slot that shows the key's message, or null.
    const char* GetLocSlot(const char* key, const BookScope& flags = BookScope::Any) const;
    /// Replaces each "<$command$>" of a text by the name of the key that is bound to the command. The result lasts
    /// until the next call, and is cut at 16383 characters.
    const char16_t* ExpandBindMarkup(const char16_t* text) const;

    // What the entities ask.
    float GetLerpFraction() const override { return m_fLerpFraction; }
    const PlayerState& GetPlayerState() const override { return m_CurState; }
    const XVec3& GetPlayerOrigin() const override { return m_View.m_vPlayerOrigin; }
    const XVec3& GetViewOrigin() const override { return m_View.m_vViewOrigin; }
    const XViewer& GetViewer() const override { return m_View.m_Viewer; }
    bool IsNearRoom(int32_t room) const override { return m_NearRooms.Contains(room); }
    int32_t ObstacleForRoom(int32_t room) const override;
    WeaponSoundBudget& GetWeaponSoundBudget() override { return m_WeaponSoundBudget; }
    bool IsFormActive() const override;
    /// Milliseconds since the death, or 0 while the player lives.
    uint32_t GetTimeSinceDeath() const { return m_DeathCam.IsIdle() ? 0 : m_DeathCam.GetElapsedMs(); }

    // What the forms ask, beside some of the above.
    bool IsMapLoading() const override { return m_bMapLoading; }
    bool IsDeathCameraRunning() const override { return !m_DeathCam.IsIdle(); }
    const char* GetLevelScreenshotPath() const override { return m_Level.m_ScreenshotPath.c_str(); }
    int32_t GetLatestDiaryEntry() const override { return m_nDiaryEntry; }
    int32_t GetPlayerEntityNumber() const override { return m_CurState.playerEntity; }
    std::optional<int32_t> GetPlayerStateStamp() const override;
    void NextTutorial() override { m_Tutorial.NextTutorial(); }
    void PrevTutorial() override { m_Tutorial.PrevTutorial(); }

    // How far the level has come.
    bool m_bResourcesAllocated = false;
    bool m_bMapLoading = false;
    bool m_bActive = false;  ///< From the briefing on.
    bool m_bSkipBriefing = false;
    bool m_bMainMenuRequest = false;
    LevelInfo m_Level;
    int32_t m_nDiaryEntry = -1;  ///< The latest, for whoever records entries to set.
    CLevelMap m_LevelMap;
    LoadingHints m_LoadingHints;
    Autosave m_Autosave;

    // Both stores are empty outside a level.
    EntityStore m_Entities;
    AuxRecordStore m_AuxRecords;
    EntityPass m_EntityPass;
    float m_fLerpFraction = 0.0f;

    // The player.
    int32_t m_nLocalPlayer = 0;  ///< A number of m_AuxRecords.
    PlayerState m_PrevState;
    PlayerState m_CurState;
    PlayerInput m_Input;
    ViewState m_View;
    PlayerCamera m_Camera{*this};
    DeathCamera m_DeathCam{*this};
    ViewWeapon m_ViewWeapon;

    // Sound.
    RoomSound m_RoomSound;
    NearRooms m_NearRooms;
    WeaponSoundBudget m_WeaponSoundBudget;
    ISurfaceManager* m_pSurfaceManager = nullptr;
    uint32_t m_nNextContactSound = 0;  ///< Client time, in milliseconds.
    uint32_t m_nLastAudioRecalc = 0;
    float m_fSoundTimeScale = 1.0f;  ///< What the sound's filter was last set to.

    // The screen.
    HudState m_Hud;
    DeferredHudActions m_DeferredActions;
    ObjectivesDisplay m_Objectives{*this};
    WeaponSelector m_WeaponSelector{*this};
    ScreenFade m_Fade;
    EntityMarkers m_Markers{*this};

    // What the server's events leave behind.
    MessageSlots m_Messages{*this};
    Tutorial m_Tutorial{*this};
    ScreenEvents m_ScreenEvents{*this};
    BulletImpacts m_Impacts{*this};
    LocalEntities m_LocalEntities;

    GameConfig m_Config;

private:
    void SkipCutSceneOnRequest();
    void CollectNearRooms();
    void UpdateStaticBounds();
    void PlayContactSound(int32_t type, float volume, const XVec3& position);

    void ClearEntities();
    void ReplayDeferredActions();
    void FollowTimeScale();

    EffectWorld m_EffectWorld{*this};
    HudWorld m_HudWorld{*this};
};

/// The one game object, for as long as it lives.
inline CClEntManager* g_pGame = nullptr;
