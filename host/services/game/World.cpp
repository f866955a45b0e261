/*
 * Keeps the server's entities in a map by number and answers lookups, room queries and collision
 * traces about them. Spawn, SetModel and Remove keep an entity in step with its instance in the
 * scene, so an entity has to leave the map through Remove, or its instance stays behind. Trace
 * takes the level's result from the scene first and then lets the entities clip it. Pointers to
 * entities stay good until Remove, as map nodes don't move; Of turns a stale or null one into a
 * blank entity that the accessors can use unchecked.
 */
#include "host/services/game/World.h"

#include "base/Text.h"
#include "host/services/Services.h"
#include "host/services/scene/Scene.h"

namespace host {
namespace {

constexpr EntityTypeName kTypeNames[] = {
    {EntityType::Player, "player"}, {EntityType::Actor, "actor"},     {EntityType::Prop, "prop"},
    {EntityType::Sound, "sound"},   {EntityType::Trigger, "trigger"}, {EntityType::Door, "door"},
};

// Relative to the entity's origin, so that an entity without a model still has a box, 400 units a
// side, to draw and to hit.
constexpr XBBox kMarkerBox{{-200.0f, -200.0f, -200.0f}, {200.0f, 200.0f, 200.0f}};

// These three masks ask about the level alone; any other one goes on to the entities.
bool MeetsEntities(TraceMask mask) {
    return mask != TraceMask::Rooms && mask != TraceMask::MarkBlockers && mask != TraceMask::WaterAndGlass;
}

}  // namespace

std::span<const EntityTypeName> GetEntityTypeNames() {
    return kTypeNames;
}

std::optional<EntityType> EntityTypeOfName(std::string_view name) {
    for (const auto& [type, typeName] : kTypeNames) {
        if (EqualsNoCase(typeName, name)) return type;
    }
    return std::nullopt;
}

const char* World::GetEntityTypeName(int32_t type) {
    for (const auto& [known, name] : kTypeNames) {
        if (static_cast<int32_t>(known) == type) return name;
    }
    return nullptr;
}

WorldEntity& World::Spawn(int32_t number, EntityType type) {
    // Deletes the instance of an earlier holder of the number, which overwriting the map entry
    // would not do.
    Remove(number);
    WorldEntity& entity = entities[number] = {.uid = ++m_nLastUid, .type = type};
    entity.state.number = entity.state.master = number;
    entity.state.box = kMarkerBox;
    entity.state.channel0.overlayAnim = entity.state.channel1.overlayAnim = kNoOverlayAnim;
    entity.state.flags.Set(EntityFlag::NotSolid, type == EntityType::Sound || type == EntityType::Trigger);
    if (type == EntityType::Player || type == EntityType::Actor) entity.surface = Surface::Flesh;
    return entity;
}

WorldEntity& World::Spawn(int32_t number, const XVec3& origin, const XBBox& box) {
    WorldEntity& entity = Spawn(number);
    entity.state.origin = origin;
    entity.state.box = box;
    return entity;
}

void World::SetModel(WorldEntity& entity, const std::string& path, bool isStatic) {
    m_Scene.DeleteInstance(entity.state.instance);
    entity.state.instance = kNoHandle;
    entity.model = path;
    if (path.empty()) return;

    Instance& instance = m_Scene.CreateEntityInstance(path, isStatic);
    // At the zero origin the instance's world box is the model's box relative to the entity,
    // turned by its angles. Measured at x = 1000, a box from -10 to 10 would read 990 to 1010, and
    // GetWorldBox would add the origin a second time.
    instance.Place({}, entity.state.angles);
    entity.state.instance = instance.handle;
    entity.state.box = instance.GetWorldBox();
    instance.Place(entity.state.origin);
}

void World::Remove(int32_t number) {
    if (const WorldEntity* entity = FindEntityById(number)) m_Scene.DeleteInstance(entity->state.instance);
    entities.erase(number);
}

void World::Clear() {
    while (!entities.empty()) Remove(entities.begin()->first);
    // Waiting effects name entities by number, which a new entity may soon take. The uid counter
    // runs on, so that uids don't repeat.
    effectsToSend.clear();
}

int32_t World::FindFreeNumber() const {
    // With 1, 2 and 4 taken this gives 3; 0 is not given out. When all are taken the loop ends at
    // kMaxEntities, which CreateEntity relies on being kNoEntity.
    int32_t number = 1;
    while (number < kMaxEntities && entities.contains(number)) ++number;
    return number;
}

void World::Trace(TraceResult* result, const int32_t* ignoredEntity, XVec3 start, XVec3 end, XBBox box, TraceMask mask,
                  bool solidOnly, bool activeOnly) {
    m_Scene.TraceBox(result, start, end, box, mask);
    if (!MeetsEntities(mask)) return;

    const Sweep sweep{start, end, box};
    for (const auto& [number, entity] : entities) {
        if (ignoredEntity && *ignoredEntity == number) continue;
        if ((solidOnly && !entity.IsSolid()) || (activeOnly && !entity.active)) continue;
        if (!sweep.Clip(entity.GetWorldBox(), entity.surface, *result)) continue;
        result->entity = number;
        result->instance = entity.state.instance;
        // Looked up after Clip, from the end position as the result then has it.
        result->room = m_Scene.level.RoomAt(result->endPos);
    }
}

int32_t World::GetRoomCount() {
    return static_cast<int32_t>(m_Scene.level.rooms.size());
}

const char* World::GetRoomName(int32_t room) {
    const Room* found = m_Scene.level.FindRoom(room);
    return found ? found->name.c_str() : nullptr;
}

int32_t World::FindRoom(const char* name) {
    for (int32_t room = 0; room < GetRoomCount(); ++room) {
        if (EqualsNoCase(GetRoomName(room), ViewOf(name))) return room;
    }
    return kNoRoom;
}

void World::GetRoomBox(int32_t room, XBBox* box) {
    const Room* found = m_Scene.level.FindRoom(room);
    *box = found ? found->box : XBBox{};
}

WorldEntity* World::FindEntityByName(const char* name, const char* roomName) {
    for (auto& [number, entity] : entities) {
        const bool isInRoom = ViewOf(roomName).empty() || entity.state.room == FindRoom(roomName);
        // The entity's name must match in case, unlike the room's. An unnamed entity is not found,
        // even by an empty name.
        if (isInRoom && !entity.name.empty() && entity.name == ViewOf(name)) return &entity;
    }
    return nullptr;
}

WorldEntity* World::FindEntityById(int32_t id) {
    const auto found = entities.find(id);
    return found == entities.end() ? nullptr : &found->second;
}

WorldEntity* World::FindEntityByUid(int32_t uid) {
    for (auto& [number, entity] : entities) {
        if (entity.uid == uid) return &entity;
    }
    return nullptr;
}

bool World::NextEntity(int32_t* iterator, WorldEntity** entity) {
    // The iterator is the lowest number still to visit, so gaps are skipped and the entity just
    // returned may be removed. With entities 1 and 5, starting from 0, it gives 1 and becomes 2,
    // then gives 5 and becomes 6, then ends.
    const auto next = entities.lower_bound(*iterator);
    if (next == entities.end()) return false;
    *entity = &next->second;
    *iterator = next->first + 1;
    return true;
}

WorldEntity& World::Of(WorldEntity* entity) {
    for (auto& [number, living] : entities) {
        // Compares addresses only, since the pointer may be to an entity that is gone and must not
        // be read through.
        if (&living == entity) return living;
    }
    // Reset at each such call, so what was written to it before is lost. Its type 0 has no bit, so
    // no type filter matches it.
    m_Nobody = {.type = {}, .active = false, .hitPoints = 0.0f};
    m_Nobody.state.number = kNoEntity;
    m_Nobody.state.room = kNoRoom;
    return m_Nobody;
}

}  // namespace host
