/*
 * Switches acoustics, music and ambience as the listener moves from room to room. SetRoom compares
 * the new room's record with what is noted as current and passes on only what differs, so a track
 * shared by two rooms plays on across the border.
 */
#include "cl/game/audio/RoomSound.h"

#include <utility>

#include "base/DataName.h"
#include "cl/core/Variables.h"
#include "engine/EngineInterface.h"
#include "engine/Print.h"

namespace {

void PrintRoom(int32_t number, const RoomRecord& room) {
    const auto mark = [](bool carriedOver) { return carriedOver ? "(same)" : ""; };
    gm->DPrintf("Room %d : EAX %d%s Track '%s'%s Ambient '%s'%s", number, room.preset,
                mark(room.preset == IEngineSound::kNoEAXPreset), room.track.c_str(), mark(room.track.IsEmpty()),
                room.ambient.c_str(), mark(room.ambient.IsEmpty()));
}

}  // namespace

bool IsRoomSoundInsideGame(const XString& name) {
    if (IsNameInsideGame(name.View())) return true;
    PrintWarning("%s", DescribeNameOutsideGame(name.View(), "", 0));
    return false;
}

void RoomSound::Reset() {
    for (RoomRecord& room : m_Rooms) room = {};
    m_nCurrentRoom = kNoRoom;
    m_CurrentTrack.Clear();
    m_CurrentAmbient.Clear();
}

RoomRecord* RoomSound::FindRoom(int32_t room) {
    return room >= 0 && room < kMaxRooms ? &m_Rooms[room] : nullptr;
}

void RoomSound::SetRoom(int32_t room) {
    // The number is noted even when it is no room's; the sounds of the last room then simply
    // continue.
    if (std::exchange(m_nCurrentRoom, room) == room) return;
    const RoomRecord* record = FindRoom(room);
    if (!record) return;

    if (record->preset != IEngineSound::kNoEAXPreset) gm->pSound->SetEAXPreset(record->preset);
    if (!record->track.IsEmpty() && record->track != m_CurrentTrack) {
        if (!m_bRoomSoundFlag) gm->pSound->PlayStream(record->track.c_str(), true);
        m_CurrentTrack = record->track;
    }
    if (!record->ambient.IsEmpty() && record->ambient != m_CurrentAmbient) {
        gm->pSound->PlayAmbient(record->ambient.c_str());
        m_CurrentAmbient = record->ambient;
    }
    if (cl_debug_rooms->intValue != 0) PrintRoom(room, *record);
}

void RoomSound::RestartRoomSound() {
    m_CurrentTrack.Clear();
    // Setting kNoRoom first gets the same number past the early return in SetRoom, and the cleared
    // track makes the music count as new. The ambience is not cleared, so it restarts only if its
    // name has changed.
    SetRoom(std::exchange(m_nCurrentRoom, kNoRoom));
}
