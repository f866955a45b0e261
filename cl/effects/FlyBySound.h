#pragma once

#include <cstdint>

#include "base/XVec3.h"
#include "engine/Handles.h"

/// The whistle of a bullet that passes the player, heard at most a few times a second.
class FlyBySound {
public:
    /// Plays the sample when the segment passes the ear closely enough, and the last whistle is long enough ago.
    void Play(SampleHandle sample, const XVec3& ear, const XVec3& start, const XVec3& end);
    void Clear() { m_nNextFlyBy = 0; }

private:
    uint32_t m_nNextFlyBy = 0;  ///< Client time, in milliseconds.
};
