#pragma once

#include <cstdint>

#include "base/FixedString.h"
#include "base/XBBox.h"
#include "base/XVec3.h"
#include "engine/Handles.h"
#include "engine/WorldLimits.h"

struct LuaBreakPointTable;

/// An entity of the server. Only the host knows what is inside; null means none.
struct WorldEntity;

/// The name under which the world knows the local player.
inline constexpr char kLocalPlayerName[] = "$client0";

/// An entity whose type has one of these bits is a door.
inline constexpr int32_t kDoorTypeMask = 0x1000020;

enum class EntityRoomList : int32_t { ViewedFrom, LocatedIn };

enum class WorldEditorMode : int32_t { Sound = 1, Script = 2 };

/// The server's world, on which the development tools work. Any text that it answers may be null, and is valid only
/// until the next call.
class IGameWorld {
public:
    // The level and its rooms.
    virtual const char* GetMapFolder() = 0;
    virtual int32_t GetRoomCount() = 0;
    /// Null or empty when there is no such room.
    virtual const char* GetRoomName(int32_t room) = 0;
    /// kNoRoom when none has that name.
    virtual int32_t FindRoom(const char* name) = 0;
    virtual bool IsRoomValid(int32_t room) = 0;
    virtual void GetRoomBox(int32_t room, XBBox* box) = 0;

    // The editor.
    virtual bool IsEditorReady() = 0;
    /// A tool calls this when the editor is not ready.
    virtual void PrepareEditor() = 0;
    virtual void SetEditorMode(WorldEditorMode mode) = 0;
    /// Writes the entities to the level's data.
    virtual void SaveEntities() = 0;

    // Finding, making and destroying entities.
    /// A room's name narrows the search.
    virtual WorldEntity* FindEntityByName(const char* name, const char* roomName = nullptr) = 0;
    /// The entity number of a trace's result is such an id.
    virtual WorldEntity* FindEntityById(int32_t id) = 0;
    virtual WorldEntity* FindEntityByUid(int32_t uid) = 0;
    /// From an iterator of 0, gives every entity once and then false.
    virtual bool NextEntity(int32_t* iterator, WorldEntity** entity) = 0;
    virtual WorldEntity* CreateEntity(const char* typeName) = 0;
    virtual void DestroyEntity(WorldEntity* entity) = 0;
    /// Whether the editor has made the entity.
    virtual bool IsEditorEntity(WorldEntity* entity) = 0;

    // What every entity has.
    /// Accepts null.
    virtual int32_t GetEntityId(WorldEntity* entity) = 0;
    virtual const char* GetEntityName(WorldEntity* entity) = 0;
    virtual void SetEntityName(WorldEntity* entity, const char* name) = 0;
    /// A value of the enumeration "TEntityType".
    virtual int32_t GetEntityType(WorldEntity* entity) = 0;
    virtual const char* GetEntityTypeName(int32_t type) = 0;
    virtual bool IsEntityActive(WorldEntity* entity) = 0;
    virtual void SetEntityActive(WorldEntity* entity, bool active) = 0;
    virtual float GetEntityHitPoints(WorldEntity* entity) = 0;
    virtual void SetEntityHitPoints(WorldEntity* entity, float hitPoints) = 0;
    /// The file of the entity's state machine.
    virtual const char* GetEntitySmFile(WorldEntity* entity) = 0;
    virtual void SetEntitySmFile(WorldEntity* entity, const char* file) = 0;
    /// Only inside a draw pass.
    virtual void DrawEntityDebugInfo(WorldEntity* entity) = 0;

    // Where an entity is. A null pointer leaves that value out.
    virtual void GetEntityPlacement(WorldEntity* entity, XVec3* origin, XVec3* angles, int32_t* room) = 0;
    virtual void SetEntityOrigin(WorldEntity* entity, const XVec3& origin, const XVec3* angles = nullptr,
                                 const int32_t* room = nullptr) = 0;
    virtual void TeleportEntity(WorldEntity* entity, const XVec3& origin, const XVec3& angles) = 0;
    virtual void PlaceEntity(WorldEntity* entity, const XVec3& origin, const XVec3* angles, int32_t room) = 0;
    /// Takes the player to the entity.
    virtual void GoToEntity(WorldEntity* entity) = 0;
    /// In world space.
    virtual void GetEntityBox(WorldEntity* entity, XBBox* box) = 0;
    virtual void SetEntityBox(WorldEntity* entity, const XBBox* box) = 0;
    /// Fills an array of kMaxRooms and returns the count.
    virtual int32_t GetEntityRooms(WorldEntity* entity, int32_t* rooms, EntityRoomList list) = 0;
    virtual void SetEntityRooms(WorldEntity* entity, const int32_t* rooms, int32_t count, EntityRoomList list) = 0;

    // Sounds, triggers and doors.
    virtual const char* GetSoundName(SampleHandle sound) = 0;
    virtual void GetEntitySound(WorldEntity* entity, SampleHandle* sound) = 0;
    virtual void SetEntitySound(WorldEntity* entity, const SampleHandle* sound) = 0;
    virtual SampleHandle GetEntitySample(WorldEntity* entity) = 0;
    virtual const char* GetEntitySampleName(WorldEntity* entity) = 0;
    virtual void GetTriggerInfo(WorldEntity* entity, int32_t* type, const char** soundTrack, int32_t* effectId,
                                float* damage, float* period, int32_t* objectMask) = 0;
    virtual void SetTriggerInfo(WorldEntity* entity, const int32_t* type, const char* const* soundTrack,
                                const int32_t* effectId, const float* damage, const float* period,
                                const int32_t* objectMask) = 0;
    /// The door is named "entity:room".
    virtual void SetDoorSounds(const char* door, const XString* openSound, const XString* closeSound) = 0;

    // The entity that the world has selected for the properties form.
    virtual bool HasSelectedEntity() = 0;
    virtual WorldEntity* GetSelectedEntity() = 0;
    virtual const char* GetSelectedEntityCaption() = 0;
    virtual const char* GetSelectedEntityText() = 0;
    virtual void SetSelectedEntityText(const char* text) = 0;
    virtual void SetSelectedEntityModel(const char* file) = 0;

    // Animations and effects. The two lists return their count. The array of names, but not the names, comes from
    // IEngineAllocator, and the caller frees it there. The current name may be null.
    virtual int32_t GetEntityAnimations(WorldEntity* entity, const char*** names, const char** current) = 0;
    virtual void PlayEntityAnimation(WorldEntity* entity, const char* animation) = 0;
    virtual int32_t GetEntityEffects(WorldEntity* entity, const char*** names, const char** current) = 0;
    virtual void SetEntityEffect(WorldEntity* entity, const char* effect) = 0;
    /// Starts the effect for a try.
    virtual void TestEntityEffect(WorldEntity* entity, const char* effect) = 0;
    virtual void StopEntityEffect(WorldEntity* entity, const char* effect) = 0;

    // The script debugger. A stop arrives through the client table.
    /// Lines count from 1.
    virtual void LuaAddBreakPoint(int32_t line, const char* script) = 0;
    virtual void LuaStepOver() = 0;
    virtual void LuaContinue() = 0;
    /// The variable's value as text; null when it has none.
    virtual const char* LuaGetVariable(const char* name) = 0;
    virtual const LuaBreakPointTable* LuaGetBreakPoints() = 0;
    virtual bool LuaIsInBreak() = 0;

protected:
    ~IGameWorld() = default;
};
