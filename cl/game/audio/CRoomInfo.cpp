/*
 * Carries a room's preset and sound names between the game's room records and the toolkit's
 * property system. Register describes the structure to the toolkit, after which its fields can be
 * read and written by name. LoadFromRoom and StoreToRoom then copy between such a structure and
 * the record with its room number.
 */
#include "cl/game/audio/CRoomInfo.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/EnumTypes.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"
#include "Quib/PropSystem/VarEditorControlsDB.h"
#include "base/Memory.h"
#include "base/Text.h"
#include "cl/game/CClEntManager.h"
#include "cl/game/audio/TRoomsAbsticles.h"

namespace {

constexpr const char* kSoundFileType = "OGG_file_name";
constexpr const char* kPresetType = "EAX_ENV_PRESET";
constexpr std::string_view kSoundFolder = "waves/";

/// By their numbers.
constexpr const char* kPresetNames[] = {
    "generic",     "paddedcell", "room",    "bathroom",  "livingroom",      "stoneroom", "auditorium",
    "concerthall", "cave",       "arena",   "hangar",    "carpetedhallway", "hallway",   "stonecorridor",
    "alley",       "forest",     "city",    "mountains", "quarry",          "plain",     "parkingslot",
    "sewerpipe",   "underwater", "drugged", "dizzy",     "psychotic",
};

void RegisterPresets() {
    CEnumValueList& presets = g_toolkit.pTypesList->Emplace<CEnumVariableType>(kPresetType).GetValues();
    // The count before each addition becomes the value, so "generic" is 0, "paddedcell" 1 and
    // "psychotic" 25. Moving a name in the table changes the number it stands for.
    for (const char* name : kPresetNames) presets.AddValue(name, presets.GetCount());
}

}  // namespace

XString SoundPathInWaves(std::string_view name) {
    if (name.empty()) return {};
    XString path = kSoundFolder;
    // Both "D:\game\waves\rooms\hum" and "rooms\hum" become "waves/rooms/hum". The slashes are
    // turned first, as the folder is searched for with a forward one.
    path.Append(AfterSubstring(kSoundFolder, ToForwardSlashes(name)));
    return path;
}

CRoomInfo* AppendRoomInfo(RoomInfoList& list, const CRoomInfo& info) {
    return list.GetAt(list.Add(MakeTagged<CRoomInfo>(MemoryTag::Quib, info)));
}

void CRoomInfo::Register() {
    // Without a types list there is nowhere to register, and the structure's own presence shows
    // that the work is done.
    if (!g_toolkit.pTypesList || FindRegisteredType(kTypeName)) return;
    g_toolkit.pVarEditors->Add(TypeKind::String, "CFileNameVarEditorControl", kSoundFileType);
    RegisterStringType(kSoundFileType);
    RegisterPresets();
    TRoomsAbsticles::Register();
    // Comes last because its properties refer by name to the types registered above.
    RegisterStruct<CRoomInfo>(kTypeName)
        .Property("EAXPreset", &CRoomInfo::EAXPreset, kPresetType)
        .Property("Ambient", &CRoomInfo::Ambient, kSoundFileType)
        .Property("SoundTrack", &CRoomInfo::SoundTrack, kSoundFileType);
}

void CRoomInfo::LoadFromRoom() {
    const RoomRecord* record = g_pGame->m_RoomSound.FindRoom(room);
    if (!record) return;
    EAXPreset = record->preset;
    Ambient = record->ambient.c_str();
    SoundTrack = record->track.c_str();
}

void CRoomInfo::StoreToRoom() const {
    RoomRecord* record = g_pGame->m_RoomSound.FindRoom(room);
    if (!record) return;
    record->preset = EAXPreset;
    // The stored path can differ from the edited name, so a later LoadFromRoom brings back the
    // normalised form.
    record->ambient = SoundPathInWaves(Ambient.View());
    record->track = SoundPathInWaves(SoundTrack.View());
}
