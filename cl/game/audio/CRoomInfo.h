#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/AdvList.h"
#include "base/FixedString.h"
#include "base/SmartStr.h"
#include "engine/WorldLimits.h"

/// A room's sound as the toolkit sees it: what the rooms file holds and the room inspector edits.
struct CRoomInfo {
    static constexpr const char* kTypeName = "CRoomInfo";

    /// Registers the structure, the types of its fields and TRoomsAbsticles, unless that has been done.
    static void Register();

    // Both go by `room`, and do nothing when that is no room's number.
    void LoadFromRoom();
    /// The two names become paths under "waves/".
    void StoreToRoom() const;

    int32_t EAXPreset = 0;
    TSmartStr Ambient;
    TSmartStr SoundTrack;
    int32_t room = kNoRoom;
};

/// The room inspector's records, which the rooms file's reader fills as well. The list owns them, and a copy of it
/// holds copies.
using RoomInfoList = CAdvList<std::unique_ptr<CRoomInfo>, Duplicates::Allowed>;

/// Appends a copy of `info`, in the toolkit's memory; null when the list cannot grow.
CRoomInfo* AppendRoomInfo(RoomInfoList& list, const CRoomInfo& info);

/// A sound's name as the rooms and doors files hold it: the part of the path after its first "waves/", or all of it,
/// with forward slashes and under "waves/". Empty for an empty name.
XString SoundPathInWaves(std::string_view name);
