#pragma once

#include <cstdint>

#include "base/FixedString.h"
#include "engine/IEngineSound.h"
#include "engine/WorldLimits.h"

/// The sound of one room. What it leaves empty carries over from the room before.
struct RoomRecord {
    int32_t reserved = 0;  ///< Only saved games carry it.
    int32_t preset = IEngineSound::kNoEAXPreset;
    XString track;
    XString ambient;
};

/// Whether a room's sound that the server or a saved game names lies inside the game's folder; one that does not is
/// reported.
bool IsRoomSoundInsideGame(const XString& name);

/// The acoustics, music and ambience of the level's rooms, and which of them the listener is in.
class RoomSound {
public:
    /// No room has a sound, and none is current.
    void Reset();
    /// Null for a number that is no room's.
    RoomRecord* FindRoom(int32_t room);

    /// Makes a room current. Music and ambience that already play are not started again.
    void SetRoom(int32_t room);
    /// Applies the current room again and restarts its music, after it has been edited or something else has had the
    /// stream.
    void RestartRoomSound();

    RoomRecord m_Rooms[kMaxRooms];
    int32_t m_nCurrentRoom = kNoRoom;  ///< kNoRoom makes the next switch apply whatever room it is given.
    XString m_CurrentTrack;
    XString m_CurrentAmbient;
    bool m_bRoomSoundFlag = false;  ///< While set, a room's track is noted as current without being started.
};
