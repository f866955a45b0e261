#include "cl/game/audio/RoomsFile.h"

#include <vector>

#include "Quib/Interpreter/Interpriter.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/TypesList.h"
#include "base/DataName.h"
#include "base/Text.h"
#include "cl/game/audio/RoomObstacleTable.h"
#include "engine/EngineFile.h"
#include "engine/GameInterface.h"
#include "engine/IGameWorld.h"
#include "engine/IObstacleList.h"
#include "engine/Print.h"

namespace {

/// What the file names a kind by that the obstacle list does not name.
constexpr std::string_view kInvalidKindName = "_INVALID_";

IGameWorld* World() {
    return gm->GetGameInterface()->pWorld;
}

const CClassInfo* FindRoomClass() {
    CRoomInfo::Register();
    const CBaseVariableType* type = FindRegisteredType(CRoomInfo::kTypeName);
    return type ? type->GetClassInfo() : nullptr;
}

/// Reads the words of a rooms file until their end or a mistake. A mistake ends the reading and keeps what came before
/// it; only a room block without its "{" makes the result other than 0.
class RoomsReader {
public:
    RoomsReader(const std::string& text, std::string_view file, const CClassInfo& roomClass, RoomInfoList* infos)
        : m_Text(text), m_File(file), m_RoomClass(roomClass), m_pInfos(infos) {
        m_Script.SetText(text.c_str());
    }

    int ReadAll() {
        for (TSmartStr word; ReadWord(word);) {
            const bool goesOn = word == "room" ? ReadRoom() : word == "room_absticle" ? ReadObstacle() : true;
            if (!goesOn) break;
        }
        return m_nResult;
    }

private:
    /// The last word of a file needs no line end after it.
    bool ReadWord(TSmartStr& word) { return m_Script.ReadToken(word) == 0 || !word.IsEmpty(); }

    /// kNoRoom for a name that the world does not know.
    int32_t ReadRoomName() {
        TSmartStr name;
        return ReadWord(name) ? World()->FindRoom(name.c_str()) : kNoRoom;
    }

    bool ReadRoom() {
        m_Room.EAXPreset = 0;
        m_Room.room = ReadRoomName();
        if (m_Room.room == kNoRoom) return false;
        if ((m_nResult = m_Script.Expect("{")) != xOK) return false;

        const bool isWhole = ReadProperties();
        for (TSmartStr* sound : {&m_Room.Ambient, &m_Room.SoundTrack}) KeepInsideGame(*sound);
        if (m_pInfos) AppendRoomInfo(*m_pInfos, m_Room);
        m_Room.StoreToRoom();
        return isWhole;
    }

    /// False when a property does not parse; that ends the block.
    bool ReadProperties() {
        for (TSmartStr word; ReadWord(word) && word != "}";) {
            m_Script.UnreadToken();
            if (m_RoomClass.ReadPropertyFromScript(&m_Room, m_Script) != xOK) return false;
        }
        return true;
    }

    bool ReadObstacle() {
        if (m_Script.Expect("[") != xOK) return false;
        const int32_t first = ReadRoomName();
        if (m_Script.Expect(",") != xOK) return false;
        const int32_t second = ReadRoomName();
        if (m_Script.Expect("]") != xOK || m_Script.Expect("=") != xOK) return false;
        TSmartStr name;
        if (!ReadWord(name)) return false;

        int32_t* entry = GetRoomObstacleTable()->GetEntry(first, second);
        if (!entry) return true;
        *entry = RoomObstacleTable::GetKindValue(name);
        // The writer itself writes "_INVALID_" for a kind that the obstacle list no longer names. Were the reading to
        // stop there, every line after it would be lost, and lost from the file too at the editor's next save.
        return *entry != kNoObstacle || name == kInvalidKindName;
    }

    void KeepInsideGame(TSmartStr& sound) const {
        if (IsNameInsideGame(sound.View())) return;
        PrintWarning("%s", DescribeNameOutsideGame(sound.View(), m_File, LineOfName(m_Text, sound.View())));
        sound = TSmartStr();
    }

    std::string_view m_Text;
    std::string_view m_File;
    CInterpriter m_Script;
    const CClassInfo& m_RoomClass;
    RoomInfoList* m_pInfos;
    CRoomInfo m_Room;  ///< A block that leaves out a sound takes that of the block before it.
    int m_nResult = xOK;
};

/// By room number; empty for a room without a name.
std::vector<std::string> ListRoomNames() {
    std::vector<std::string> names;
    const int32_t count = Min(World()->GetRoomCount(), kMaxRooms);
    names.reserve(count);
    for (int32_t room = 0; room < count; ++room) names.emplace_back(ViewOf(World()->GetRoomName(room)));
    return names;
}

void WriteRooms(CTextSource& output, const std::vector<std::string>& names, const CClassInfo& roomClass) {
    for (int32_t room = 0; room < std::ssize(names); ++room) {
        // Read back, a block without a name would take its brace for the name, and end the reading there.
        if (names[room].empty()) continue;
        CRoomInfo info{.room = room};
        info.LoadFromRoom();
        output.Write(va("room %s\n{\n", names[room]));
        roomClass.WriteValues(&info, output);
        output.Write("}\n\n");
    }
}

/// Each pair is written in both orders. The entries are written as they stand, also while "cl_disable_occlusions"
/// keeps them from being heard, and a pair of rooms that cannot be named is left out: a blank word there would end the
/// reading of the file at its line. A kind whose name is empty is written as one that has none.
void WriteObstacles(CTextSource& output, const std::vector<std::string>& names) {
    for (int32_t first = 0; first < std::ssize(names); ++first) {
        for (int32_t second = 0; second < std::ssize(names); ++second) {
            const int32_t kind = *GetRoomObstacleTable()->GetEntry(first, second);
            if (kind == kNoObstacle || names[first].empty() || names[second].empty()) continue;
            const std::string_view name = ViewOf(RoomObstacleTable::GetKindName(kind));
            output.Write(va("room_absticle[ %s, %s ] = %s\n", names[first], names[second],
                            name.empty() ? kInvalidKindName : name));
        }
    }
}

}  // namespace

std::string GetRoomsInfoPath() {
    return World() ? Format("%s/rooms_info", ViewOf(World()->GetMapFolder())) : std::string();
}

int LoadRoomsInformation(const char* path, RoomInfoList* infos) {
    if (!World()) return xFailed;
    const std::string file = path ? path : GetRoomsInfoPath();
    const std::optional<std::string> text = ReadEngineFile(file.c_str());
    if (!text) {
        gm->DPrintf("File \"%s\" not found", file.c_str());
        return xFailed;
    }
    GetRoomObstacleTable()->Clear();
    if (infos) infos->RemoveAll();
    const CClassInfo* roomClass = FindRoomClass();
    if (!roomClass) return xFailed;

    return RoomsReader(*text, file, *roomClass, infos).ReadAll();
}

int SaveRoomsInformation() {
    const CClassInfo* roomClass = FindRoomClass();
    if (!roomClass || !World()) return xFailed;

    const std::vector<std::string> names = ListRoomNames();
    CTextSource output;
    output.Write("//\tScript generated by Quib Room Editor v-1.-1 :-D\n\n");
    WriteRooms(output, names, *roomClass);
    WriteObstacles(output, names);
    return output.SaveToFile(GetRoomsInfoPath().c_str());
}
