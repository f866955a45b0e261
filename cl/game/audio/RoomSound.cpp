#include "cl/game/audio/RoomSound.h"

void RoomSound::Reset() {
    for (RoomRecord& room : m_Rooms) room = {};
    m_nCurrentRoom = kNoRoom;
    m_CurrentTrack.Clear();
    m_CurrentAmbient.Clear();
}
