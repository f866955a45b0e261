#pragma once

#include <cstdint>
#include <string_view>

#include "engine/WorldLimits.h"

class CEnumVariableType;

/// What muffles a sound between each two rooms: an entry of the engine's obstacle list, or kNoObstacle. The kinds that
/// an entry may hold are the values of the toolkit's enumeration TRoomsAbsticles, with the obstacle list's names.
class RoomObstacleTable {
public:
    RoomObstacleTable() { Clear(); }

    void Clear();

    /// The entry that the pair shares in either order; null when one of the numbers is no room's.
    int32_t* GetEntry(int32_t roomA, int32_t roomB);

    /// The entry as the listener is to hear it: none while "cl_disable_occlusions" is set.
    int32_t GetRoomObstacle(int32_t roomA, int32_t roomB);

    /// Null until TRoomsAbsticles has been registered; there are no kinds until then.
    static CEnumVariableType* GetKindType();
    static int GetKindCount();
    // Both answer null when there is no such kind.
    static const char* GetKindNameAt(int index);
    static const char* GetKindName(int32_t value);
    /// kNoObstacle when no kind has the name.
    static int32_t GetKindValue(std::string_view name);

private:
    int32_t m_Entries[kMaxRooms][kMaxRooms];
};

/// The one table of the client.
RoomObstacleTable* GetRoomObstacleTable();
