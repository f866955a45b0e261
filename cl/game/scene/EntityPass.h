#pragma once

#include <cstdint>
#include <vector>

#include "cl/entity/EntityStore.h"

class CClEntManager;

/// The counts of the statistics overlay.
struct EntityStatistics {
    int32_t total = 0;    ///< Present at the last update.
    int32_t sounds = 0;   ///< Loops that played in this frame.
    int32_t updated = 0;  ///< Listed at the last update.
    int32_t solid = 0;
};

/// Takes the entities through their frame and into the scene. Which ones is settled at each update of their states.
class EntityPass {
public:
    /// Lists the active entities that may be on a client, in the order of their numbers.
    void BuildUpdateList(const EntityStore& entities);
    void ClearUpdateList() { m_UpdateList.clear(); }

    /// Runs the listed entities that are still present, and adds those that can be seen.
    void AddEntities(CClEntManager& game);

    /// Gives a few entities in each frame the chance to drop their marks.
    void UpdateMarksRoundRobin(const EntityStore& entities);

    EntityStatistics statistics;
    /// Set after a sample has been edited: the next pass makes every looping channel anew.
    bool m_bReloadLoopSounds = false;

private:
    void RunListedEntities(CClEntManager& game) const;

    std::vector<int32_t> m_UpdateList;
    int32_t m_nMarkCursor = 0;
};
