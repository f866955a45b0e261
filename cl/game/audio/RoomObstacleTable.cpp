/*
 * Stores which obstacle lies between two rooms, and translates obstacle kinds between numbers and
 * names. The entries live in one table shared by the whole client, while the kinds are looked up
 * in the toolkit's registered enumeration. Without that enumeration the entries still work, but no
 * kind has a name.
 */
#include "cl/game/audio/RoomObstacleTable.h"

#include <algorithm>

#include "Quib/PropSystem/EnumTypes.h"
#include "Quib/PropSystem/TypesList.h"
#include "cl/core/Variables.h"
#include "engine/IObstacleList.h"

namespace {

const CEnumValueList* FindKinds() {
    const CEnumVariableType* type = RoomObstacleTable::GetKindType();
    return type ? &type->GetValues() : nullptr;
}

}  // namespace

void RoomObstacleTable::Clear() {
    for (auto& row : m_Entries) std::ranges::fill(row, kNoObstacle);
}

int32_t* RoomObstacleTable::GetEntry(int32_t roomA, int32_t roomB) {
    // Sorting the pair makes (5, 2) and (2, 5) both use row 2, column 5. As the row is never the
    // larger number, checking its lower bound and the column's upper one covers both.
    const auto [row, column] = std::minmax(roomA, roomB);
    return row >= 0 && column < kMaxRooms ? &m_Entries[row][column] : nullptr;
}

int32_t RoomObstacleTable::GetRoomObstacle(int32_t roomA, int32_t roomB) {
    const int32_t* entry = GetEntry(roomA, roomB);
    // The setting hides the entry without changing it, so the obstacles return when it is switched
    // off.
    return entry && cl_disable_occlusions->intValue == 0 ? *entry : kNoObstacle;
}

// Found at each use rather than kept: the table outlives the toolkit, whose types go when it shuts down, and a type
// kept from before would be freed memory to a toolkit started again.
CEnumVariableType* RoomObstacleTable::GetKindType() {
    CBaseVariableType* type = FindRegisteredType("TRoomsAbsticles");
    return type && type->GetKind() == TypeKind::Enum ? static_cast<CEnumVariableType*>(type) : nullptr;
}

int RoomObstacleTable::GetKindCount() {
    const CEnumValueList* kinds = FindKinds();
    return kinds ? kinds->GetCount() : 0;
}

const char* RoomObstacleTable::GetKindNameAt(int index) {
    // An index that passes the check proves that the kinds exist, since their count is 0
    // otherwise.
    return index >= 0 && index < GetKindCount() ? (*FindKinds())[index].name.c_str() : nullptr;
}

const char* RoomObstacleTable::GetKindName(int32_t value) {
    const CEnumValueList* kinds = FindKinds();
    const CEnumValueList::Entry* kind = kinds ? kinds->FindByValue(value) : nullptr;
    return kind ? kind->name.c_str() : nullptr;
}

int32_t RoomObstacleTable::GetKindValue(std::string_view name) {
    const CEnumValueList* kinds = FindKinds();
    const CEnumValueList::Entry* kind = kinds ? kinds->FindByName(name) : nullptr;
    return kind ? kind->value : kNoObstacle;
}

RoomObstacleTable* GetRoomObstacleTable() {
    static RoomObstacleTable table;
    return &table;
}
