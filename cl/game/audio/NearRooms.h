#pragma once

#include <cstdint>

#include "engine/WorldLimits.h"

struct XVec3;

/// The rooms within a step of the listener in this frame. Nothing muffles their sounds.
class NearRooms {
public:
    /// Finds none from a room below 1.
    void Collect(int32_t currentRoom, const XVec3& listener);
    void Clear() { m_nNearRooms = 0; }
    bool Contains(int32_t room) const;

private:
    int32_t m_NearRooms[kMaxRooms] = {};
    int32_t m_nNearRooms = 0;
};
