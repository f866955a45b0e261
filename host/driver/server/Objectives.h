#pragma once

#include <string>
#include <string_view>

#include "base/XBBox.h"
#include "host/driver/server/FieldIo.h"

namespace host {

/// The word of a saved game's line of objectives.
inline constexpr std::string_view kObjectivesLine = "objectives";

class GameSide;
class Services;

/// The level's objectives: the book keys of the `map` line's `objectives`, in `game_objectives`, and which of them are
/// done, in `game_objectives_acmpl`. The first that is not done is the player's task, which the client is sent as a
/// message. A trigger with an `objective` marks that one done when the player walks into it.
class Objectives {
public:
    Objectives(Services& services, GameSide& game) : m_Services(services), m_Game(game) {}

    /// A level that starts afresh: none is done, and the first is the task.
    void Begin(const std::string& keys);
    /// An "objectives" line of a saved game, with the list and what is done.
    void Transfer(FieldIo io);
    std::string Describe();
    /// Marks those done whose triggers the player's box is in.
    void Check(const XBBox& player);

private:
    void Accomplish(int32_t objective);
    void SendTask();

    Services& m_Services;
    GameSide& m_Game;
};

}  // namespace host
