// The ".jls" of a saved game also has a "model" line for each instance that the client made: the client's archive names
// them by handle, so a load makes them again under the same handles.

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DataName.h"
#include "base/ParseNumber.h"
#include "engine/CClEntManagerBase.h"
#include "engine/CMedia.h"
#include "engine/RenderFlags.h"
#include "host/driver/Screen.h"
#include "host/driver/server/LevelFile.h"
#include "host/driver/server/SaveFiles.h"
#include "host/driver/server/Server.h"
#include "host/services/Lines.h"
#include "host/services/Services.h"
#include "host/services/game/Descriptions.h"
#include "host/services/game/GameSide.h"
#include "platform/FileSystem.h"

namespace host {
namespace {

constexpr std::string_view kInstanceLine = "model";

/// Where a model of the client's is and how it is drawn: an instance's, or the same fields of a line that is only
/// looked at.
struct Placement {
    XVec3 position;
    XEuler angles;
    XVec3 scale;
    RenderFlags flags;
    int32_t detail = 0;
};

template <class Placed>
void TransferPlacement(FieldIo io, Placed& instance) {
    io("position", instance.position);
    io("angles", instance.angles);
    io("scale", instance.scale);
    io("flags", instance.flags);
    io("detail", instance.detail);
}

std::string DescribeInstance(Instance& instance) {
    std::string line = std::string(kInstanceLine) + ' ' + std::to_string(instance.handle);
    std::string path = instance.model.path;
    FieldIo io(line);
    io("path", path);
    TransferPlacement(io, instance);
    return line;
}

std::string DescribeWorld(Player& player, Objectives& objectives, GameSide& game) {
    std::string text = "player";
    player.Transfer(FieldIo(text));
    text += '\n' + objectives.Describe();
    for (const auto& [number, entity] : game.world.entities) {
        if (number != Player::kEntity && !player.IsRocket(number))
            text += '\n' + DescribeEntity(entity, game, EntityLine::AsItIs);
    }
    for (Instance* instance : game.scene.FindInstances()) {
        if (instance->isClients) text += '\n' + DescribeInstance(*instance);
    }
    return text + '\n';
}

bool IsWholeNumber(std::string_view word) {
    size_t used = 0;
    ParseInt(word, 10, &used);
    return used != 0 && used == word.size();
}

bool IsWholeEntity(const Fields& line) {
    return IsEntityNumber(line.Word(1)) && IsWholeEntityLine(line);
}

bool IsWholeInstance(Fields line) {
    const bool hasHandle = IsWholeNumber(line.Word(1)) && Scene::IsClientsHandle(ParseInt(line.Word(1)));
    Placement placement;
    TransferPlacement(FieldIo(line), placement);
    return hasHandle && !line.Get<std::string>("path").empty() && line.FindBadValue().empty() &&
           line.FindUnread().empty();
}

bool IsWholeObjectives(Fields line) {
    line.Get<std::string>("list");
    line.Get<int32_t>("done");
    return line.FindBadValue().empty() && line.FindUnread().empty();
}

/// A saved world as a save writes it: the player's line first, then the objectives' (which older saves lack), the
/// entities' and the models' lines, the last one ended as well. A file that was cut short or written over mostly fails
/// one of these. Each line must be one that the load takes whole, with every value, since a load that left out what it
/// cannot take would pass for the game that was saved. Only a player can read the player's line, which the server
/// looks at apart.
bool IsWholeSavedWorld(std::string_view text, const std::vector<Fields>& lines) {
    if (lines.empty() || !text.ends_with('\n') || lines.front().Word(0) != "player") return false;
    const bool hasObjectives = lines.size() > 1 && lines[1].Word(0) == kObjectivesLine;
    if (hasObjectives && !IsWholeObjectives(lines[1])) return false;
    return std::all_of(lines.begin() + (hasObjectives ? 2 : 1), lines.end(), [](const Fields& line) {
        const std::string_view kind = line.Word(0);
        return kind == "entity" ? IsWholeEntity(line) : kind == kInstanceLine && IsWholeInstance(line);
    });
}

/// Takes the "model" lines out of a saved world.
std::vector<Fields> TakeInstances(std::vector<Fields>& saved) {
    std::vector<Fields> instances;
    const auto isInstance = [](const Fields& line) { return line.Word(0) == kInstanceLine; };
    std::ranges::copy_if(saved, std::back_inserter(instances), isInstance);
    std::erase_if(saved, isInstance);
    return instances;
}

InstanceHandle HandleOf(const Fields& line) {
    return ParseInt(line.Word(1));
}

void RestoreInstances(std::vector<Fields>& lines, Scene& scene) {
    for (Fields& line : lines) {
        if (Instance* instance = scene.RestoreInstance(line.Get<std::string>("path"), HandleOf(line))) {
            TransferPlacement(FieldIo(line), *instance);
        }
    }
}

}  // namespace

void Server::ContinueSaving() {
    if (!m_SaveName) return;
    if (!Client().IsScreenDrawn()) {
        if (!std::exchange(m_bSaveAnnounced, true)) Client().SetSaving(true, m_SaveName->c_str());
        return;
    }

    const std::string name = *std::exchange(m_SaveName, std::nullopt);
    if (WriteSave(name)) {
        m_Services.log.Write(LogChannel::Print, "Saved '" + name + "'");
    } else {
        Complain("The game cannot be saved as '" + name + "'");
    }
    Client().SetSaving(false, name.c_str());
    m_bSaveAnnounced = false;
}

bool Server::WriteSave(const std::string& name) {
    XString map = m_Match->map;
    const SaveParts parts{
        .client = [this](CMedia& client) { m_Client.Client_Archive(&client); },
        .level = [this] { return DescribeWorld(m_Match->player, m_Match->objectives, m_Game); },
        .picture = [this](const std::string& path) { return m_Screen.SaveThumbnail(path); },
        .head = [&map](CMedia& head) { ArchiveSaveHead(head, map); },
    };
    return WriteSaveFiles(name, parts);
}

void Server::LoadSave(const std::string& name) {
    XString map;
    // A damaged save is refused below in a word of the host's own. Without a tolerant archive, the archive's own lines
    // would name a full disk for a file that ends too soon, and a wrong mark would not stop the load.
    CMedia client(/*tolerant=*/true);
    const bool isThere = m_Game.ReadSaveInfo(name.c_str(), map) && client.OpenRead(name.c_str(), kClientExtension);
    const std::optional<std::string> world =
        isThere ? platform::ReadWholeFile(client.GetFileName(kLevelExtension)) : std::nullopt;
    if (!world) return Complain("There is no saved game '" + name + "'");
    std::vector<Fields> saved;
    for (const std::string_view line : ContentLines(*world)) saved.emplace_back(line);
    if (!IsWholeSavedWorld(*world, saved) || !IsWholePlayerLine(saved.front())) {
        return Complain("The saved game '" + name + "' is damaged");
    }
    // The map is a folder under "areas/"; the head that names it has no lines.
    if (!IsNameInsideGame(map.View())) {
        return Complain(DescribeNameOutsideGame(map.View(), client.GetFileName(kSaveExtension), 0));
    }
    ForgetNamesOutsideGame(saved, client.GetFileName(kLevelExtension), *world, m_Game.WarnOfName());
    std::vector<Fields> instances = TakeInstances(saved);
    // A save of an earlier run names handles that this run may not have given out yet.
    for (const Fields& line : instances) m_Game.scene.ReserveHandle(HandleOf(line));
    if (!LoadLevel(std::string(map), Start::AtOnce, &saved)) return;
    RestoreInstances(instances, m_Game.scene);

    m_Client.Client_Archive(&client);
    if (client.HasFailed()) return Complain("The saved game '" + name + "' is damaged");
    m_Services.log.Write(LogChannel::Print, "Loaded '" + name + "'");
}

bool Server::IsWholePlayerLine(const Fields& line) {
    if (m_Match) return m_Match->player.IsWholeLine(line);
    // Between levels a player is made for the look alone, and its entity goes with it.
    const bool isWhole = Player(m_Services, m_Game).IsWholeLine(line);
    m_Game.world.Remove(Player::kEntity);
    return isWhole;
}

}  // namespace host
