#pragma once

class CClEntManagerBase;
struct WorldEntity;

namespace host {

class GameSide;
class Services;

/// What the player's use key works: a door swings open or shut about its origin, which is its hinge, and a trigger
/// sends the message of its `text`, plays its `track` and starts its `effect`. A trigger without any of them is one
/// to walk into.
bool IsUsable(const WorldEntity& entity);
void Use(WorldEntity& entity, GameSide& game, Services& services, CClEntManagerBase& client);

/// Turns the doors that are on their way, and gives each its box for where it stands.
void SwingDoors(GameSide& game, float seconds);

}  // namespace host
