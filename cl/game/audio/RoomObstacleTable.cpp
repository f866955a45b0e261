#include "cl/game/audio/RoomObstacleTable.h"

#include <algorithm>

#include "cl/core/Variables.h"
#include "engine/IObstacleList.h"

void RoomObstacleTable::Clear() {
    for (auto& row : m_Entries) std::ranges::fill(row, kNoObstacle);
}

int32_t* RoomObstacleTable::GetEntry(int32_t roomA, int32_t roomB) {
    const auto [row, column] = std::minmax(roomA, roomB);
    return row >= 0 && column < kMaxRooms ? &m_Entries[row][column] : nullptr;
}

int32_t RoomObstacleTable::GetRoomObstacle(int32_t roomA, int32_t roomB) {
    const int32_t* entry = GetEntry(roomA, roomB);
    return entry && cl_disable_occlusions->intValue == 0 ? *entry : kNoObstacle;
}

RoomObstacleTable* GetRoomObstacleTable() {
    static RoomObstacleTable table;
    return &table;
}
