// The operations of World that only the development tools call.

#include <algorithm>
#include <span>

#include "base/Text.h"
#include "host/services/Services.h"
#include "host/services/game/World.h"
#include "host/services/scene/Scene.h"

namespace host {
namespace {

constexpr uint32_t kDebugBoxColor = 0xffffd060;
/// How far in front of an entity the player is put down.
constexpr float kVisitingDistance = 1500.0f;

// The lists are what the tools are offered. PlayEntityAnimation and SetEntityEffect store a name
// without looking it up here; TestEntityEffect does look it up.
constexpr const char* kAnimations[] = {"idle", "walk", "run"};
constexpr const char* kEffects[] = {"burning", "sparks", "smoke"};
/// The client's effect of each, in the same order.
constexpr EventCode kEffectCodes[] = {EventCode::Burning, EventCode::BodySparks, EventCode::BodySmoke};
// TestEntityEffect uses a name's position as the index of its code, so a name without a code would
// read past the end.
static_assert(std::size(kEffects) == std::size(kEffectCodes));

// A null on either side skips the copy, which lets the getters and setters below treat each such
// parameter as optional.
template <class T>
void CopyIfGiven(T* to, const T* from) {
    if (to && from) *to = *from;
}

/// Only actors have animations and effects.
int32_t ListNames(const WorldEntity& entity, std::span<const char* const> known, const char*** names) {
    *names = nullptr;
    if (entity.type != EntityType::Actor) return 0;
    *names = static_cast<const char**>(gm->pAllocator->Alloc(known.size_bytes(), MemoryTag{}));
    // Copies the pointers, not the characters: the array is allocated anew at each call, while the
    // names in it are the constants above and must not be freed.
    std::ranges::copy(known, *names);
    return static_cast<int32_t>(known.size());
}

const char* TextOrNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

}  // namespace

void World::SetEditorMode(WorldEditorMode mode) {
    m_Services.trace.Note("SetEditorMode", mode);
    editorMode = mode;
}

void World::SaveEntities() {
    m_Services.trace.Note("SaveEntities");
    // Without a level there is no data to write into, and without a server nothing is set to do
    // the writing.
    if (saveEntities && !mapFolder.empty()) saveEntities();
}

WorldEntity* World::CreateEntity(const char* typeName) {
    const std::optional<EntityType> type = EntityTypeOfName(ViewOf(typeName));
    // Checked before Spawn, which would accept the number as it is. Nothing is added between the
    // two searches, so both find the same number.
    if (!type || FindFreeNumber() == kNoEntity) return nullptr;
    WorldEntity& entity = Spawn(FindFreeNumber(), *type);
    entity.madeByEditor = true;
    return &entity;
}

void World::SetEntityName(WorldEntity* entity, const char* name) {
    Of(entity).name = ViewOf(name);
}

const char* World::GetEntitySmFile(WorldEntity* entity) {
    const WorldEntity& edited = Of(entity);
    // A null or stale pointer leaves the selection as it was.
    if (edited.state.number != kNoEntity) selectedEntity = edited.state.number;
    return edited.stateMachine.c_str();
}

void World::SetEntitySmFile(WorldEntity* entity, const char* file) {
    Of(entity).stateMachine = ViewOf(file);
}

void World::DrawEntityDebugInfo(WorldEntity* entity) {
    m_Services.renderer.DrawBox(Of(entity).GetWorldBox(), kDebugBoxColor);
}

void World::DrawDebugEntities(int32_t typeFilter) {
    for (auto& [number, entity] : entities) {
        // A filter of 0x22 draws actors (0x2) and doors (0x20); a prop (0x4) shares no bit with it
        // and is left out.
        if ((static_cast<int32_t>(entity.type) & typeFilter) != 0) DrawEntityDebugInfo(&entity);
    }
}

void World::GetEntityPlacement(WorldEntity* entity, XVec3* origin, XVec3* angles, int32_t* room) {
    const EntityState& state = Of(entity).state;
    CopyIfGiven(origin, &state.origin);
    CopyIfGiven(room, &state.room);
    if (angles) *angles = state.angles.AsVec3();
}

/// What the tools move is put there, walking or not.
void World::SetEntityOrigin(WorldEntity* entity, const XVec3& origin, const XVec3* angles, const int32_t* room) {
    WorldEntity& moved = Of(entity);
    EntityState& state = moved.state;
    // Both are set because the walk changes only the current origin, while the editor saves the
    // placed one. The two ends of the walk stay as they are.
    state.origin = moved.placed.origin = origin;
    // A room that the caller gives is taken as it is, even if the level would find another at this
    // origin.
    state.room = room ? *room : m_Scene.level.RoomAt(origin);
    // Without angles the entity keeps facing as it did, in both places.
    if (angles) state.angles = moved.placed.angles = XEuler::FromVec3(*angles);
}

void World::TeleportEntity(WorldEntity* entity, const XVec3& origin, const XVec3& angles) {
    // Passes no room, so the room is found from the new origin; PlaceEntity is the one that
    // dictates it.
    SetEntityOrigin(entity, origin, &angles);
}

void World::PlaceEntity(WorldEntity* entity, const XVec3& origin, const XVec3* angles, int32_t room) {
    SetEntityOrigin(entity, origin, angles, &room);
}

void World::GoToEntity(WorldEntity* entity) {
    // Has to come first, as the next line reads through the pointer itself and not through Of.
    if (GetEntityId(entity) == kNoEntity) return;
    // An entity at the zero origin that faces along (1, 0, 0) puts the player at (1500, 0, 0).
    const XVec3 place = entity->state.origin + entity->state.angles.ToForward() * kVisitingDistance;
    // If there is no local player the search gives null, and the move is made on the blank entity.
    // No angles are passed, so the player's own are kept.
    SetEntityOrigin(FindEntityByName(kLocalPlayerName), place);
}

void World::SetEntityBox(WorldEntity* entity, const XBBox* box) {
    EntityState& state = Of(entity).state;
    // The tools give the box in world coordinates, but it is stored relative to the origin. With
    // the origin at x = 100, a box from 90 to 120 is stored as -10 to 20, and GetWorldBox adds the
    // 100 again.
    state.box = box->Translated(-state.origin);
}

std::vector<int32_t>& World::RoomsOf(WorldEntity* entity, EntityRoomList list) {
    // For an entity that is gone this is a list of the blank entity, which the next such call to
    // Of empties.
    return list == EntityRoomList::ViewedFrom ? Of(entity).viewedFrom : Of(entity).locatedIn;
}

int32_t World::GetEntityRooms(WorldEntity* entity, int32_t* rooms, EntityRoomList list) {
    // No size comes with the array, so the caller must have room for the whole list;
    // SetEntityRooms stores at most kMaxRooms. The distance that the copy advanced is the count.
    return static_cast<int32_t>(std::ranges::copy(RoomsOf(entity, list), rooms).out - rooms);
}

void World::SetEntityRooms(WorldEntity* entity, const int32_t* rooms, int32_t count, EntityRoomList list) {
    // Replaces the whole list. A count of 0 or less, such as -1, is clamped to 0 and empties it.
    RoomsOf(entity, list).assign(rooms, rooms + Clamp(count, 0, kMaxRooms));
}

const char* World::GetSoundName(SampleHandle sound) {
    const Sample* sample = m_Services.sound.GetSample(sound);
    return sample ? sample->name.c_str() : nullptr;
}

const char* World::GetEntitySampleName(WorldEntity* entity) {
    if (const char* name = GetSoundName(GetEntitySample(entity))) return name;
    return Of(entity).type == EntityType::Sound ? "" : nullptr;
}

void World::GetTriggerInfo(WorldEntity* entity, int32_t* type, const char** soundTrack, int32_t* effectId,
                           float* damage, float* period, int32_t* objectMask) {
    const TriggerInfo& trigger = Of(entity).trigger;
    // Points into the entity's own string, so it is good only until the sound track changes or the
    // entity goes.
    if (soundTrack) *soundTrack = trigger.soundTrack.c_str();
    CopyIfGiven(type, &trigger.type);
    CopyIfGiven(effectId, &trigger.effectId);
    CopyIfGiven(damage, &trigger.damage);
    CopyIfGiven(period, &trigger.period);
    CopyIfGiven(objectMask, &trigger.objectMask);
}

void World::SetTriggerInfo(WorldEntity* entity, const int32_t* type, const char* const* soundTrack,
                           const int32_t* effectId, const float* damage, const float* period,
                           const int32_t* objectMask) {
    TriggerInfo& trigger = Of(entity).trigger;
    // Two levels of pointer tell the cases apart: a null outer one leaves the track alone, while a
    // pointer to an empty string clears it.
    if (soundTrack) trigger.soundTrack = ViewOf(*soundTrack);
    CopyIfGiven(&trigger.type, type);
    CopyIfGiven(&trigger.effectId, effectId);
    CopyIfGiven(&trigger.damage, damage);
    CopyIfGiven(&trigger.period, period);
    CopyIfGiven(&trigger.objectMask, objectMask);
}

void World::SetDoorSounds(const char* door, const XString* openSound, const XString* closeSound) {
    m_Services.trace.Note("SetDoorSounds", door, openSound ? openSound->c_str() : nullptr,
                          closeSound ? closeSound->c_str() : nullptr);
    const std::string_view name = ViewOf(door);
    // The door may be given with its room: "gate:hall" splits at 4 into "gate" and "hall". Without
    // a colon the whole text is the name and the room is empty, which FindEntityByName takes as
    // any room.
    const size_t colon = name.find(':');
    // Copied into strings because a piece of a view has no terminator of its own, and
    // FindEntityByName takes C strings.
    const std::string entityName(name.substr(0, colon));
    const std::string roomName(colon == std::string_view::npos ? std::string_view() : name.substr(colon + 1));
    WorldEntity* found = FindEntityByName(entityName.c_str(), roomName.c_str());
    if (!found) return;
    // A null sound keeps the one that the door has.
    if (openSound) found->openSound = openSound->View();
    if (closeSound) found->closeSound = closeSound->View();
}

void World::SetSelectedEntityText(const char* text) {
    Of(GetSelectedEntity()).text = ViewOf(text);
}

void World::SetSelectedEntityModel(const char* file) {
    // Tested here, unlike for the text above: given the blank entity, SetModel would make an
    // instance in the scene that belongs to no entity.
    if (WorldEntity* entity = GetSelectedEntity()) SetModel(*entity, std::string(ViewOf(file)));
}

int32_t World::GetEntityAnimations(WorldEntity* entity, const char*** names, const char** current) {
    if (current) *current = TextOrNull(Of(entity).animation);
    // An entity that is gone has type 0, so like anything but an actor it gets a count of 0 and
    // null names.
    return ListNames(Of(entity), kAnimations, names);
}

void World::PlayEntityAnimation(WorldEntity* entity, const char* animation) {
    Of(entity).animation = ViewOf(animation);
}

int32_t World::GetEntityEffects(WorldEntity* entity, const char*** names, const char** current) {
    if (current) *current = TextOrNull(Of(entity).effect);
    return ListNames(Of(entity), kEffects, names);
}

void World::SetEntityEffect(WorldEntity* entity, const char* effect) {
    // Only records the choice. Nothing is sent to the client here, as it is in TestEntityEffect.
    Of(entity).effect = ViewOf(effect);
}

void World::TestEntityEffect(WorldEntity* entity, const char* effect) {
    m_Services.trace.Note("TestEntityEffect", GetEntityId(entity), effect);
    WorldEntity& tried = Of(entity);
    const auto known = std::ranges::find(kEffects, ViewOf(effect), [](const char* name) { return ViewOf(name); });
    if (tried.state.number == kNoEntity || known == std::end(kEffects)) return;
    tried.triedEffect = ViewOf(effect);
    // "sparks" is at position 1 and so sends BodySparks. The entity is queued by number, not by
    // pointer, as it may be gone before the server's next frame.
    effectsToSend.push_back({tried.state.number, kEffectCodes[known - std::begin(kEffects)]});
}

/// The client can only take all of an entity's effects away at once, so stopping the one on trial also ends any other
/// that the client carries with the entity.
void World::StopEntityEffect(WorldEntity* entity, const char* effect) {
    m_Services.trace.Note("StopEntityEffect", GetEntityId(entity), effect);
    WorldEntity& tried = Of(entity);
    // Only the effect tried last can be stopped, and only once, since its name is cleared below. A
    // stop for any other name sends nothing, which spares the entity's other effects.
    if (tried.triedEffect.empty() || tried.triedEffect != ViewOf(effect)) return;
    tried.triedEffect.clear();
    effectsToSend.push_back({tried.state.number, EventCode::DetachEffects});
}

// World notes the three calls that steer the debugger before passing them on; its inline queries,
// such as LuaIsInBreak, go straight to the debugger.
void World::LuaAddBreakPoint(int32_t line, const char* script) {
    m_Services.trace.Note("LuaAddBreakPoint", line, script);
    scripts.AddBreakPoint(line, script);
}

void World::LuaStepOver() {
    m_Services.trace.Note("LuaStepOver");
    scripts.StepOver();
}

void World::LuaContinue() {
    m_Services.trace.Note("LuaContinue");
    scripts.Continue();
}

}  // namespace host
