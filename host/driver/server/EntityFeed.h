#pragma once

#include <cstdint>
#include <map>

class CClEntManagerBase;

namespace host {

class GameSide;

/// Moves the world's entities ten times a second and keeps the client's copies in step with them.
class EntityFeed {
public:
    EntityFeed(GameSide& game, CClEntManagerBase& client) : m_Game(game), m_Client(client) {}

    /// Runs an update when one is due, and tells the client where this frame lies between two of them.
    void Advance(float seconds);
    /// Entities come and go at once, without waiting for an update. Says whether any did.
    bool SendArrivals();
    /// Sends all states now, without moving anything.
    void SendStates();

private:
    void MoveEntities();

    GameSide& m_Game;
    CClEntManagerBase& m_Client;
    /// The uids of the entities that the client has, by number.
    std::map<int32_t, int32_t> m_Sent;
    float m_fSinceUpdate = 0.0f;
};

}  // namespace host
