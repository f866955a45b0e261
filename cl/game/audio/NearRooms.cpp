/*
 * Asks the scene for the rooms near the current one, in a box reaching 300 units each way from the
 * listener, and tells whether a given room is among them.
 */
#include "cl/game/audio/NearRooms.h"

#include <algorithm>

#include "base/XBBox.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineScene.h"

namespace {

constexpr XVec3 kReach{300.0f, 300.0f, 300.0f};

}  // namespace

void NearRooms::Collect(int32_t currentRoom, const XVec3& listener) {
    Clear();
    if (currentRoom <= 0) return;
    const int32_t count = gm->pScene->CollectRooms(currentRoom, {listener - kReach, listener + kReach}, m_NearRooms);
    // Keeps Contains within the array, whatever count the scene returns.
    m_nNearRooms = Clamp(count, 0, kMaxRooms);
}

bool NearRooms::Contains(int32_t room) const {
    const int32_t* end = m_NearRooms + m_nNearRooms;
    return std::find(m_NearRooms, end, room) != end;
}
