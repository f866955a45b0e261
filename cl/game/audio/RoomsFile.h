#pragma once

// The file "rooms_info" of a level holds the sound of its rooms and the obstacles between them:
//
//     room cellar
//     {
//     EAXPreset   cave
//     Ambient     "waves/ambient/drips"
//     SoundTrack  ""
//     }
//
//     room_absticle[ cellar, hall ] = door

#include <string>

#include "cl/game/audio/CRoomInfo.h"

/// Empty while there is no world.
std::string GetRoomsInfoPath();

/// Fills the room records and the obstacle table from a file, by default the level's; `infos` also receives the rooms
/// in the file's order. Answers 0, or an error code after a message. What stood before a mistake stays in effect.
int LoadRoomsInformation(const char* path = nullptr, RoomInfoList* infos = nullptr);

/// Writes the level's file from the room records and the obstacle table: 0 or an error code. Rooms without a name are
/// left out.
int SaveRoomsInformation();
