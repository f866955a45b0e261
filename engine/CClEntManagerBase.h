#pragma once

#include <cstdint>

#include "base/FixedString.h"
#include "base/XBBox.h"
#include "base/XVec3.h"
#include "engine/EventCode.h"
#include "engine/Handles.h"
#include "engine/TraceResult.h"

class CClEntBase;
struct CEvent;
class CMedia;
struct AuxRecord;
struct PlayerState;
struct ServerEventRecord;
struct UserCommand;

/// What the server asks of a form.
enum class HudControlAction : int32_t {
    CreateForm = 1,      ///< The arguments name its script.
    ActivateForm = 2,    ///< No arguments.
    SetFormText = 3,     ///< The arguments are a property and a key of the book.
    SetControlText = 4,  ///< The arguments are a control, a property and a key of the book.
};

/// The two sets of variables in the game configuration file. Every value but Client means Server.
enum class ConfigSection : int32_t { Client, Server };

/// The client's game object as the host drives it. The host calls by position, so the order is fixed.
///
/// A level runs through AllocResources, LoadingMap, ShowBriefing and PrecacheSounds, then PrepareUpdate for each update
/// of the entities, and FreeResources. Entities exist only between the first and the last of these.
class CClEntManagerBase {
public:
    /// Builds the next command. Returns the stored command that the server last acknowledged, or null.
    virtual UserCommand* ProcessInput(UserCommand* command) = 0;
    virtual void SetPlayerState(int32_t reserved, const PlayerState* state) = 0;

    /// The lowest number in use, or -1.
    virtual int32_t FirstEntity() = 0;
    /// The next higher number in use, or -1.
    virtual int32_t NextEntity(int32_t number) = 0;
    virtual int32_t GetEntityCount() = 0;
    /// Null when there is none.
    virtual CClEntBase* GetEntity(int32_t number) = 0;
    virtual bool EntityExists(int32_t number) = 0;
    /// Null when the number is in use.
    virtual CClEntBase* CreateEntity(int32_t number) = 0;
    /// Restarts the entity's interpolation from its current state.
    virtual bool AdvanceEntityState(int32_t number) = 0;
    /// Makes or replaces an entity from the host's record.
    virtual void SetEntityFromState(int32_t number, const CClEntBase* record) = 0;
    virtual void RemoveEntity(int32_t number) = 0;
    /// Traces through world and entities, and reports only entities that the client holds. After `result` come the 14
    /// words on 32 bits that ICollision::Trace takes, passed on unchanged: `ignoredEntity` (an entity number or null),
    /// the two points and the box by value, and the mask. Returns `result`.
    virtual TraceResult* Trace(TraceResult* result, const int32_t* ignoredEntity, XVec3 start, XVec3 end, XBBox box,
                               TraceMask mask) = 0;
    /// Where this frame lies between the previous states (0) and the current ones (1).
    virtual void SetLerpFactor(float fraction) = 0;
    virtual void SetLocalPlayer(int32_t player) = 0;

    virtual void ShowBriefing() = 0;
    virtual void PrecacheEffects() = 0;
    virtual void SetBriefingAutoDeactivate(int32_t value) = 0;
    virtual void PrepareUpdate() = 0;
    virtual void PrecacheSounds() = 0;

    /// Null forgets the player.
    virtual void SetEntityAuxRecord(int32_t player, const AuxRecord* record) = 0;
    virtual void SetEntityEffect(int32_t number, EventCode event, int32_t param) = 0;
    virtual void SetEntitySound(int32_t number, int32_t slot, SampleHandle sample) = 0;
    /// Plays on the local player's entity: on its speech slot when the flag is not 0.
    virtual void PlayPlayerSound(SampleHandle sample, int32_t flag) = 0;
    virtual void HandleServerEvent(const ServerEventRecord* record) = 0;
    /// Holds its position and does nothing.
    virtual void Reserved24(int32_t value) = 0;

    virtual void AllocResources() = 0;
    /// The folder ends with a separator, and the path begins with the folder.
    virtual void LoadingMap(const char* levelFolder, const char* levelPath) = 0;
    virtual void FreeResources() = 0;
    /// Consumes the event, also when the entity does not exist.
    virtual void PostEvent(int32_t number, CEvent* event) = 0;
    /// Saves or restores, as the archive says.
    virtual void Archive(CMedia* archive) = 0;

    /// Whether the level is the scene behind the main menu.
    virtual bool IsMainMenuRequested() = 0;
    virtual void ClearMainMenuRequest() = 0;
    virtual void ReturnToMainMenu() = 0;
    /// Whether the frame with the saving notice has been drawn.
    virtual bool IsScreenDrawn() = 0;
    virtual void SetSaving(bool saving, const char* name) = 0;

    /// The render mask of the HUD in normal play.
    virtual void SetHudStateValue(const int32_t& value) = 0;
    /// The target is a form's name.
    virtual void ParseHudControlAction(const HudControlAction& action, const char* target, const char* args) = 0;
    virtual void ShowMessageBox(const char* titleKey, const char* textKey) = 0;

    virtual void ReadGameConfig(const char* path) = 0;
    virtual int32_t GetGameConfigVarCount(const ConfigSection& section) = 0;
    /// False, with name and value untouched, when there is no such variable.
    virtual bool GetGameConfigVar(const ConfigSection& section, const int32_t& index, XString* name,
                                  XString* value) = 0;
    /// The variable's value, or null.
    virtual const char* FindGameConfigVar(const ConfigSection& section, const char* name) = 0;
    virtual void UpdateGameConfigVar(const char* name, const char* value) = 0;
    /// The number of a message slot, from 0 to 4; 5 for any other name.
    virtual int32_t GetHudSlotId(const char* name) = 0;
    virtual void WriteGameConfig(const char* path) = 0;

    /// Slot 45, the deleting destructor of the platform's compiler (see DeletingDestructor.h). Client shutdown passes
    /// kDeleteFreesMemory.
    virtual void* DeletingDestructor(uint32_t flags) = 0;

protected:
    ~CClEntManagerBase() = default;
};
