#pragma once

#include <string>
#include <string_view>

#include "host/driver/server/FieldIo.h"

struct WorldEntity;

// The lines that level files, saved games and the host's commands have in common. docs/HOST.md lists their fields.

namespace host {

class GameSide;
class Services;

/// Whether the word that follows "entity" is all of an entity's number, from 2 to 4094: the player is 1.
bool IsEntityNumber(std::string_view word);

/// Takes a "block" or a "room" line into the level. False for any other.
bool AddToLevel(Fields& line, GameSide& game);

/// Makes an entity from the fields of a line, in place of any that has the number.
WorldEntity& SpawnEntity(int32_t number, Fields& line, GameSide& game, Services& services);
/// Changes the fields that the line names.
void ChangeEntity(WorldEntity& entity, Fields& line, GameSide& game, Services& services);
/// Whether SpawnEntity would take every field of the line and every value: a check that changes nothing, for a saved
/// game that must be refused whole before the level that runs is given up.
bool IsWholeEntityLine(Fields line);
enum class EntityLine {
    /// As it is now, for a saved game, with where it was put.
    AsItIs,
    /// Where it was put, with its numbers rounded, for the level's data.
    AsPlaced,
};

/// The "entity" line that would make it again.
std::string DescribeEntity(WorldEntity entity, GameSide& game, EntityLine kind);

}  // namespace host
