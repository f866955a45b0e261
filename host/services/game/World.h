#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/EventCode.h"
#include "engine/ICollision.h"
#include "engine/IGameWorld.h"
#include "host/services/game/ScriptDebugger.h"
#include "host/services/game/WorldEntity.h"

namespace host {

class Scene;
class Services;

/// The server's entities, as collision and the development tools see them. An entity that is null or gone reads as an
/// empty one, and writing to it does nothing. A test may derive from it to answer as another engine would.
class World : public IGameWorld, public ICollision {
public:
    World(Services& services, Scene& scene) : m_Services(services), m_Scene(scene) {}

    /// Makes an entity, in place of any that has the number.
    WorldEntity& Spawn(int32_t number, EntityType type = EntityType::Prop);
    /// The same with a box around its origin, which is all that traces need.
    WorldEntity& Spawn(int32_t number, const XVec3& origin, const XBBox& box);
    /// Gives it a new instance and the model's box. An empty path leaves it without a model.
    void SetModel(WorldEntity& entity, const std::string& path, bool isStatic = false);
    void Remove(int32_t number);
    void Clear();
    /// The lowest one, or kNoEntity.
    int32_t FindFreeNumber() const;

    void Trace(TraceResult* result, const int32_t* ignoredEntity, XVec3 start, XVec3 end, XBBox box, TraceMask mask,
               bool solidOnly, bool activeOnly) override;

    const char* GetMapFolder() override { return mapFolder.c_str(); }
    int32_t GetRoomCount() override;
    const char* GetRoomName(int32_t room) override;
    int32_t FindRoom(const char* name) override;
    bool IsRoomValid(int32_t room) override { return GetRoomName(room) != nullptr; }
    void GetRoomBox(int32_t room, XBBox* box) override;

    bool IsEditorReady() override { return m_bEditorReady; }
    void PrepareEditor() override { m_bEditorReady = true; }
    void SetEditorMode(WorldEditorMode mode) override;
    void SaveEntities() override;

    WorldEntity* FindEntityByName(const char* name, const char* roomName = nullptr) override;
    WorldEntity* FindEntityById(int32_t id) override;
    WorldEntity* FindEntityByUid(int32_t uid) override;
    bool NextEntity(int32_t* iterator, WorldEntity** entity) override;
    WorldEntity* CreateEntity(const char* typeName) override;
    void DestroyEntity(WorldEntity* entity) override { Remove(GetEntityId(entity)); }
    bool IsEditorEntity(WorldEntity* entity) override { return Of(entity).madeByEditor; }

    int32_t GetEntityId(WorldEntity* entity) override { return Of(entity).state.number; }
    const char* GetEntityName(WorldEntity* entity) override { return Of(entity).name.c_str(); }
    void SetEntityName(WorldEntity* entity, const char* name) override;
    int32_t GetEntityType(WorldEntity* entity) override { return static_cast<int32_t>(Of(entity).type); }
    const char* GetEntityTypeName(int32_t type) override;
    bool IsEntityActive(WorldEntity* entity) override { return Of(entity).active; }
    void SetEntityActive(WorldEntity* entity, bool active) override { Of(entity).active = active; }
    float GetEntityHitPoints(WorldEntity* entity) override { return Of(entity).hitPoints; }
    void SetEntityHitPoints(WorldEntity* entity, float hitPoints) override { Of(entity).hitPoints = hitPoints; }
    /// Only the game editor asks for an entity's state machine, and only as it takes the entity up for editing, picked
    /// in the view, found or made: that entity becomes the selected one, which propent edits.
    const char* GetEntitySmFile(WorldEntity* entity) override;
    void SetEntitySmFile(WorldEntity* entity, const char* file) override;
    void DrawEntityDebugInfo(WorldEntity* entity) override;
    /// Those whose type has a bit of the filter.
    void DrawDebugEntities(int32_t typeFilter);

    void GetEntityPlacement(WorldEntity* entity, XVec3* origin, XVec3* angles, int32_t* room) override;
    void SetEntityOrigin(WorldEntity* entity, const XVec3& origin, const XVec3* angles = nullptr,
                         const int32_t* room = nullptr) override;
    void TeleportEntity(WorldEntity* entity, const XVec3& origin, const XVec3& angles) override;
    void PlaceEntity(WorldEntity* entity, const XVec3& origin, const XVec3* angles, int32_t room) override;
    void GoToEntity(WorldEntity* entity) override;
    void GetEntityBox(WorldEntity* entity, XBBox* box) override { *box = Of(entity).GetWorldBox(); }
    void SetEntityBox(WorldEntity* entity, const XBBox* box) override;
    int32_t GetEntityRooms(WorldEntity* entity, int32_t* rooms, EntityRoomList list) override;
    void SetEntityRooms(WorldEntity* entity, const int32_t* rooms, int32_t count, EntityRoomList list) override;

    const char* GetSoundName(SampleHandle sound) override;
    void GetEntitySound(WorldEntity* entity, SampleHandle* sound) override { *sound = GetEntitySample(entity); }
    void SetEntitySound(WorldEntity* entity, const SampleHandle* sound) override {
        Of(entity).state.loopSound = *sound;
    }
    SampleHandle GetEntitySample(WorldEntity* entity) override { return Of(entity).state.loopSound; }
    /// A sound entity without a sample yet has an empty name, which the sample's name typed in the editor replaces;
    /// any other entity without one has none.
    const char* GetEntitySampleName(WorldEntity* entity) override;
    void GetTriggerInfo(WorldEntity* entity, int32_t* type, const char** soundTrack, int32_t* effectId, float* damage,
                        float* period, int32_t* objectMask) override;
    void SetTriggerInfo(WorldEntity* entity, const int32_t* type, const char* const* soundTrack,
                        const int32_t* effectId, const float* damage, const float* period,
                        const int32_t* objectMask) override;
    void SetDoorSounds(const char* door, const XString* openSound, const XString* closeSound) override;

    bool HasSelectedEntity() override { return GetSelectedEntity() != nullptr; }
    WorldEntity* GetSelectedEntity() override { return FindEntityById(selectedEntity); }
    const char* GetSelectedEntityCaption() override { return GetEntityName(GetSelectedEntity()); }
    const char* GetSelectedEntityText() override { return Of(GetSelectedEntity()).text.c_str(); }
    void SetSelectedEntityText(const char* text) override;
    void SetSelectedEntityModel(const char* file) override;

    int32_t GetEntityAnimations(WorldEntity* entity, const char*** names, const char** current) override;
    void PlayEntityAnimation(WorldEntity* entity, const char* animation) override;
    int32_t GetEntityEffects(WorldEntity* entity, const char*** names, const char** current) override;
    void SetEntityEffect(WorldEntity* entity, const char* effect) override;
    void TestEntityEffect(WorldEntity* entity, const char* effect) override;
    void StopEntityEffect(WorldEntity* entity, const char* effect) override;

    void LuaAddBreakPoint(int32_t line, const char* script) override;
    void LuaStepOver() override;
    void LuaContinue() override;
    const char* LuaGetVariable(const char* name) override { return scripts.GetVariable(name); }
    const LuaBreakPointTable* LuaGetBreakPoints() override { return scripts.GetBreakPoints(); }
    bool LuaIsInBreak() override { return scripts.IsInBreak(); }

    /// Without a closing separator, as the client appends its own; empty without a level.
    std::string mapFolder;
    std::map<int32_t, WorldEntity> entities;
    int32_t selectedEntity = kNoEntity;
    ScriptDebugger scripts;
    /// What SaveEntities writes the entities with, into the data of the level that is loaded; the server sets it.
    std::function<void()> saveEntities;
    WorldEditorMode editorMode = WorldEditorMode::Sound;

    /// An effect that the tools start or stop on an entity, which the server hands the client with its next frame.
    struct EntityEffect {
        int32_t entity;
        EventCode code;
    };
    std::vector<EntityEffect> effectsToSend;

private:
    WorldEntity& Of(WorldEntity* entity);
    std::vector<int32_t>& RoomsOf(WorldEntity* entity, EntityRoomList list);

    Services& m_Services;
    Scene& m_Scene;
    WorldEntity m_Nobody;
    int32_t m_nLastUid = 0;
    bool m_bEditorReady = false;
};

/// By the name that GetEntityTypeName gives.
std::optional<EntityType> EntityTypeOfName(std::string_view name);

struct EntityTypeName {
    EntityType type;
    const char* name;
};

/// Every type with its name, in the order of their numbers.
std::span<const EntityTypeName> GetEntityTypeNames();

}  // namespace host
