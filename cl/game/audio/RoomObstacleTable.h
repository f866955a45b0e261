#pragma once

#include <cstdint>

#include "engine/WorldLimits.h"

/// What muffles a sound between each two rooms: an entry of the engine's obstacle list, or kNoObstacle.
class RoomObstacleTable {
public:
    RoomObstacleTable() { Clear(); }

    void Clear();

    /// The entry that the pair shares in either order; null when one of the numbers is no room's.
    int32_t* GetEntry(int32_t roomA, int32_t roomB);

    /// The entry as the listener is to hear it: none while "cl_disable_occlusions" is set.
    int32_t GetRoomObstacle(int32_t roomA, int32_t roomB);

private:
    int32_t m_Entries[kMaxRooms][kMaxRooms];
};

/// The one table of the client.
RoomObstacleTable* GetRoomObstacleTable();
