/*
 * Turns one line of text into a room, a block or an entity of the level, and an entity back into
 * such a line. The Transfer functions serve reading, checking and writing alike: the FieldIo that
 * they are given decides the direction, so a field added to one of them takes part in all three.
 * SpawnEntity makes the entity and leaves its fields to ChangeEntity, IsWholeEntityLine runs the
 * same transfers on a throwaway entity, and DescribeEntity runs them on a copy to build the text.
 * Model, sound, surface and room lists are converted outside the transfers, so a change to one of
 * those has to be made in each of these functions.
 */
#include "host/driver/server/LevelFile.h"

#include <algorithm>

#include "base/ParseNumber.h"
#include "base/Text.h"
#include "engine/WorldLimits.h"
#include "host/driver/server/Player.h"
#include "host/services/Lines.h"
#include "host/services/Services.h"
#include "host/services/game/GameSide.h"
#include "host/services/scene/Surface.h"

namespace host {
namespace {

constexpr char kDefaultActor[] = "models/characters/guard.mif";

XBBox ReadBox(Fields& line) {
    XBBox box = XBBox::Empty();
    box.AddPoint(line.Get<XVec3>("min"));
    box.AddPoint(line.Get<XVec3>("max"));
    return box;
}

/// A field that is a group of the entity's flags, written as the group's number less the bias. A number that the group
/// cannot hold is refused.
void TransferBits(FieldIo& io, const char* name, EntityFlags& flags, EntityFlags mask, int32_t bias = 0) {
    // With a mask of 0xF0 the shift is 4 and the largest number is 15. With a bias of 1, a group
    // that holds 3 is written as 2, and one that holds 0 as -1.
    const int shift = LowestSetBit(mask.Bits());
    const uint32_t largest = mask.Bits() >> shift;
    const auto held = static_cast<int32_t>((flags & mask).Bits() >> shift);
    int32_t value = held - bias;
    io(name, value);
    // The sum is made in 64 bits, so that a number near the limit of 32 bits cannot overflow
    // before it is checked.
    const int64_t bits = int64_t{value} + bias;
    if (bits < 0 || bits > largest) {
        io.Refuse(name);
        return;
    }
    // Only the bits of the group are replaced; a refused number has returned above and leaves the
    // flags as they were.
    flags = flags.Without(mask) | (EntityFlags::FromBits(static_cast<uint32_t>(bits) << shift) & mask);
}

void TransferPlainFields(FieldIo io, WorldEntity& entity) {
    EntityState& state = entity.state;
    io("name", entity.name);
    io("origin", state.origin);
    io("angles", state.angles);
    io("flags", state.flags);
    // These groups lie within the flags just transferred, so they have to come after them: where a
    // line has both, the group's own field decides its bits.
    TransferBits(io, "weapon", state.flags, EntityFlag::WeaponMask, 1);
    TransferBits(io, "fire", state.flags, EntityFlag::FireCodeMask);
    TransferBits(io, "ally", state.flags, EntityFlag::Ally);
    io("renderFlags", state.renderFlags);
    io("items", state.itemMask);
    io("master", state.master);
    io("anim", state.channel0.anim);
    io("active", entity.active);
    io("from", entity.walkFrom);
    io("to", entity.walkTo);
    io("speed", entity.speed);
    io("health", entity.hitPoints);
    // For other types the door's fields are not even asked for, so IsWholeEntityLine finds them
    // unread on such a line and refuses it.
    if (entity.type != EntityType::Door) return;
    io("swing", entity.doorSwing);
    // How far it is open, from shut to open.
    float opened = entity.doorOpened;
    // Read into a local first, so that a value out of range never reaches the door. 1 is taken and
    // 1.2 refused, and so is a NaN, which fails both comparisons.
    io("opened", opened);
    if (opened >= 0.0f && opened <= 1.0f) {
        entity.doorOpened = opened;
    } else {
        io.Refuse("opened");
    }
    io("opens", entity.doorOpens);
}

// Apart from the plain fields because ChangeEntity has to set the model between the two: the
// line's own box is then the last to be written.
void TransferBox(FieldIo io, WorldEntity& entity) {
    io("min", "max", entity.state.box);
}

/// What only the development tools edit.
void TransferToolFields(FieldIo io, WorldEntity& entity) {
    io("sm", entity.stateMachine);
    io("text", entity.text);
    TriggerInfo& trigger = entity.trigger;
    io("trigger", trigger.type);
    io("track", trigger.soundTrack);
    io("effect", trigger.effectId);
    io("damage", trigger.damage);
    io("period", trigger.period);
    io("objects", trigger.objectMask);
    io("objective", trigger.objective);
}

/// Where a saved game's entity was put, apart from where its walk had taken it.
void TransferPlacement(FieldIo io, WorldEntity::Placement& placed) {
    io("placedOrigin", placed.origin);
    io("placedAngles", placed.angles);
    io("placedFrom", placed.walkFrom);
    io("placedTo", placed.walkTo);
}

/// A room list is its numbers between commas.
std::string RoomsText(const std::vector<int32_t>& rooms) {
    std::string text;
    for (const int32_t room : rooms) text += (text.empty() ? "" : ",") + std::to_string(room);
    return text;
}

// Without the field the list stays as it is; with it the list is replaced, not added to. "3, 7,,x"
// gives 3 and 7, passes over the gap and refuses the x, while the numbers already taken stay in
// the list.
void ReadRooms(Fields& line, std::string_view name, std::vector<int32_t>& rooms) {
    if (!line.Has(name)) return;
    rooms.clear();
    const std::string text = line.Get<std::string>(name);
    for (size_t start = 0; start < text.size();) {
        // The last number has no comma after it: find then gives npos, which is cut to the text's
        // size, and the start moves past the end and stops the loop.
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string_view number = Trimmed(std::string_view(text).substr(start, end - start));
        size_t used = 0;
        const int32_t room = ParseInt(number, 10, &used);
        // Parsing has to use up the whole piece, so "12a" is refused rather than read as 12. A
        // list that already has kMaxRooms entries takes no more.
        if (!number.empty() && used == number.size() && room >= 0 && room < kMaxRooms &&
            rooms.size() < static_cast<size_t>(kMaxRooms)) {
            rooms.push_back(room);
        } else if (!number.empty()) {
            line.RefuseValue(name);
        }
        start = end + 1;
    }
}

}  // namespace

bool IsEntityNumber(std::string_view word) {
    size_t used = 0;
    const int32_t number = ParseInt(word, 10, &used);
    // An empty word uses no characters and has none, so comparing the two sizes alone would let it
    // pass.
    return used != 0 && used == word.size() && number > Player::kEntity && number < kMaxEntities;
}

bool AddToLevel(Fields& line, GameSide& game) {
    Level& level = game.scene.level;
    if (line.Word(0) == "room") {
        level.AddRoom(std::string(line.Word(1)), ReadBox(line));
    } else if (const auto surface = SurfaceOfName(line.Word(1)); surface && line.Word(0) == "block") {
        // Here the second word is the surface, where a room's line has the room's name, so a
        // block's name is a field of its own.
        Block& block = level.AddBlock(ReadBox(line), *surface);
        line.Read("color", block.color);
        line.Read("name", block.name);
    } else {
        // A block whose surface has no known name ends here as well, before anything is added to
        // the level.
        return false;
    }
    return true;
}

WorldEntity& SpawnEntity(int32_t number, Fields& line, GameSide& game, Services& services) {
    // A line without a model counts as a character's, since it gets the default actor's model
    // below.
    const bool isCharacter = !line.Has("model") || game.scene.ObtainModel(line.Get<std::string>("model")).isCharacter;
    // A type that the line names wins over what the model suggests.
    const EntityType type =
        EntityTypeOfName(line.Get<std::string>("type")).value_or(isCharacter ? EntityType::Actor : EntityType::Prop);
    WorldEntity& entity = game.world.Spawn(number, type);
    // Set before the line's fields are applied, so that a box in the line still has the last word.
    if (type == EntityType::Actor && !line.Has("model")) game.world.SetModel(entity, kDefaultActor);
    ChangeEntity(entity, line, game, services);
    return entity;
}

void ChangeEntity(WorldEntity& entity, Fields& line, GameSide& game, Services& services) {
    TransferPlainFields(FieldIo(line), entity);
    // A walk with no start begins where the entity stands. The origin has been transferred by now,
    // so a new one on the same line counts.
    if (line.Has("to") && !line.Has("from")) entity.walkFrom = entity.state.origin;
    if (line.Has("model")) game.world.SetModel(entity, line.Get<std::string>("model"), line.Get("static", false));
    if (line.Has("sound")) entity.state.loopSound = services.sound.Obtain(line.Get<std::string>("sound").c_str());
    // A name that is no surface's leaves the entity the surface it has.
    entity.surface = SurfaceOfName(line.Get<std::string>("surface")).value_or(entity.surface);
    TransferBox(FieldIo(line), entity);
    TransferToolFields(FieldIo(line), entity);
    ReadRooms(line, "viewedFrom", entity.viewedFrom);
    ReadRooms(line, "locatedIn", entity.locatedIn);
    // The room follows from the origin and is not a field of the line, so it is found again after
    // each change.
    entity.state.room = game.scene.level.RoomAt(entity.state.origin);

    // What the line puts somewhere is put there; a saved game says where its walk started.
    WorldEntity::Placement& placed = entity.placed;
    if (line.Has("origin")) placed.origin = entity.state.origin;
    if (line.Has("angles")) placed.angles = entity.state.angles;
    // Either end copies both, because a "to" alone has also moved the walk's start above.
    if (line.Has("from") || line.Has("to")) {
        placed.walkFrom = entity.walkFrom;
        placed.walkTo = entity.walkTo;
    }
    // Last, so that the line's own placement overrides the copies just made. With x at 500 in
    // "origin" and 100 in "placedOrigin", the entity stands at 500 and its placement keeps 100;
    // without the second field both are 500.
    TransferPlacement(FieldIo(line), placed);
}

// The line is taken by value, so the marks of what has been read stay on this copy and the caller
// can still read its own.
bool IsWholeEntityLine(Fields line) {
    // What the type is decides which fields the line may have; whether it is a character's does not.
    const std::optional<EntityType> type = EntityTypeOfName(line.Get<std::string>("type"));
    // A missing type is allowed, as SpawnEntity then chooses one; a name that is no type's is not.
    const bool knownType = !line.Has("type") || type;
    WorldEntity entity{.type = type.value_or(EntityType::Prop)};
    TransferPlainFields(FieldIo(line), entity);
    TransferBox(FieldIo(line), entity);
    TransferToolFields(FieldIo(line), entity);
    TransferPlacement(FieldIo(line), entity.placed);
    // Read for the mark alone: without it FindUnread would report these fields and good lines
    // would be refused.
    for (const char* name : {"model", "sound"}) line.Get<std::string>(name);
    line.Get<bool>("static");
    const bool knownSurface = !line.Has("surface") || SurfaceOfName(line.Get<std::string>("surface"));
    ReadRooms(line, "viewedFrom", entity.viewedFrom);
    ReadRooms(line, "locatedIn", entity.locatedIn);
    return knownType && knownSurface && line.FindBadValue().empty() && line.FindUnread().empty();
}

// The entity is a copy, so putting it back to its placement here does not move the one in the
// world.
std::string DescribeEntity(WorldEntity entity, GameSide& game, EntityLine kind) {
    if (kind == EntityLine::AsPlaced) {
        entity.state.origin = entity.placed.origin;
        // A door's angles go with how far it is open, which is written as it stands, and so does its box.
        if (entity.type != EntityType::Door) entity.state.angles = entity.placed.angles;
        entity.walkFrom = entity.placed.walkFrom;
        entity.walkTo = entity.placed.walkTo;
    }
    std::string line = "entity " + std::to_string(entity.state.number);
    std::string type(ViewOf(game.world.GetEntityTypeName(static_cast<int32_t>(entity.type))));
    std::string sound(ViewOf(game.world.GetSoundName(entity.state.loopSound)));
    std::string surface(NameOfSurface(entity.surface));
    bool isStatic = entity.state.HasStaticInstance();

    FieldIo io(line, kind == EntityLine::AsPlaced ? Numbers::Rounded : Numbers::Exact);
    io("type", type);
    io("model", entity.model);
    io("static", isStatic);
    io("sound", sound);
    io("surface", surface);
    TransferPlainFields(io, entity);
    TransferBox(io, entity);
    TransferToolFields(io, entity);
    std::string viewedFrom = RoomsText(entity.viewedFrom);
    std::string locatedIn = RoomsText(entity.locatedIn);
    io("viewedFrom", viewedFrom);
    io("locatedIn", locatedIn);
    // A line written as placed has the placement in its ordinary fields already, and ChangeEntity
    // copies them back into the placement when it is read.
    if (kind == EntityLine::AsItIs) TransferPlacement(io, entity.placed);
    return line;
}

}  // namespace host
