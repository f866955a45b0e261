#include "cl/Quib/GameEditor/DoorSounds.h"

#include "base/DataName.h"
#include "base/Text.h"
#include "cl/core/Script.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineFileSystem.h"
#include "engine/Print.h"
#include "platform/FileSystem.h"

namespace {

constexpr const char* kHeader = "door_sounds";
// The file has always had Windows line ends, and the engine's reader takes either.
constexpr std::string_view kLineEnd = "\r\n";

/// A field without its opening quote is reported and read as the word that stands there, so that the reading goes on;
/// false when the text has ended before the field.
bool ReadField(CScript& script, XString& field) {
    char text[XString::kMaxLength + 1];
    if (script.ReadDelimited(text)) {
        field = text;
        return true;
    }
    if (script.IsEnd()) return false;
    field = script.ReadWord();
    return true;
}

/// A sound that the file names is handed to the engine once the other sound of its door is chosen, so one that lies
/// outside the game's folder is read as none, and said so with the file and the line.
bool ReadSoundField(CScript& script, XString& field, std::string_view path) {
    if (!ReadField(script, field)) return false;
    if (!IsNameInsideGame(field.View())) {
        PrintWarning("%s", DescribeNameOutsideGame(field.View(), path, script.Line() + 1));
        field = XString();
    }
    return true;
}

void AppendQuotedLine(std::string& text, const XString& field) {
    text.append("\"").append(field.View()).append("\"").append(kLineEnd);
}

}  // namespace

TDoorName SplitDoorName(std::string_view name) {
    const size_t colon = name.find(':');
    if (colon == std::string_view::npos) return {.entity = name};
    return {.entity = name.substr(0, colon), .room = name.substr(colon + 1)};
}

std::string DoorsInfoPath(std::string_view levelFolder) {
    // The folder may come with its own closing separator, which is not doubled; the result is a module path.
    if (levelFolder.empty()) return "doors_info";
    const bool closed = levelFolder.back() == '/' || levelFolder.back() == '\\';
    return ToForwardSlashes(std::string(levelFolder).append(closed ? "" : "\\").append("doors_info"));
}

void CDoorSoundsTable::Clear() {
    m_Records.clear();
    m_Index.Clear();
}

int CDoorSoundsTable::Add(std::string_view name) {
    if (GetCount() >= kMaxDoors) return -1;
    const int index = GetCount();
    m_Records.push_back({.name = name});
    m_Index.Insert(name, static_cast<uint32_t>(index));
    return index;
}

TDoorSounds* CDoorSoundsTable::Find(std::string_view name) {
    const int index = m_Index.LookupIndex(name);
    return index >= 0 && index < GetCount() ? &m_Records[index] : nullptr;
}

void CDoorSoundsTable::SetSounds(const TDoorSounds& entry) {
    const auto assign = [&entry](TDoorSounds& record) {
        record.openSound = entry.openSound;
        record.closeSound = entry.closeSound;
    };
    // A door in no room is written with its colon, and must not take over the doors of the same name in rooms.
    if (TDoorSounds* record = Find(entry.name)) return assign(*record);

    const TDoorName name = SplitDoorName(entry.name);
    if (!name.room.IsEmpty()) {
        gm->ErrorBox(BoxStyle::Plain, "Can't find door %s", name.entity.c_str());
        return;
    }
    for (TDoorSounds& record : m_Records) {
        if (SplitDoorName(record.name).entity == name.entity) assign(record);
    }
}

int CDoorSoundsTable::Load(const std::string& path) {
    if (!gm->pFileSystem->Exists(path.c_str())) {
        gm->DPrintf("File \"%s\" not found", path.c_str());
        return -1;
    }
    CScript script;
    // Only a missing file is a failure; one that does not load changes nothing.
    if (!script.LoadFile(path.c_str())) return 0;

    script.ExpectToken(kHeader);
    while (!script.IsEnd()) {
        TDoorSounds entry;
        // An entry that the end of the text cuts short sets nothing.
        if (!ReadField(script, entry.name) || !ReadSoundField(script, entry.openSound, path) ||
            !ReadSoundField(script, entry.closeSound, path)) {
            break;
        }
        SetSounds(entry);
    }
    script.Free();
    return 0;
}

int CDoorSoundsTable::Save(const std::string& path) const {
    std::string text(kHeader);
    text.append(kLineEnd).append(kLineEnd);
    for (const TDoorSounds& record : m_Records) {
        if (record.openSound.IsEmpty() && record.closeSound.IsEmpty()) continue;
        AppendQuotedLine(text, record.name);
        AppendQuotedLine(text, record.openSound);
        AppendQuotedLine(text, record.closeSound);
        text.append(kLineEnd);
    }
    return platform::ReplaceFile(path, text) ? 0 : -1;
}
