// The entities that the game editor saves: a level's "entities.txt", which takes the place of the entity lines of its
// "level.txt" from the next load on.

#include "host/driver/server/LevelFile.h"
#include "host/driver/server/Server.h"
#include "host/services/Services.h"
#include "host/services/game/Descriptions.h"
#include "host/services/game/GameSide.h"
#include "platform/FileSystem.h"

namespace host {
namespace {

constexpr char kEditedEntitiesFile[] = "entities.txt";

/// The folder may come with or without its closing separator.
std::string EditedEntitiesPath(const std::string& mapFolder) {
    return mapFolder + (mapFolder.ends_with('/') ? "" : "/") + kEditedEntitiesFile;
}

}  // namespace

void Server::SaveEditedEntities() {
    // Only the level that is loaded now, into its own folder.
    if (!m_Match || m_Game.world.mapFolder.empty()) return;
    std::string text;
    for (const auto& [number, entity] : m_Game.world.entities) {
        if (number != Player::kEntity) text += DescribeEntity(entity, m_Game, EntityLine::AsPlaced) + '\n';
    }
    const std::string path = EditedEntitiesPath(m_Game.world.mapFolder);
    if (platform::ReplaceFile(path, text)) {
        m_Services.log.Write(LogChannel::Print, "Saved the entities in '" + path + "'");
    } else {
        Complain("The entities cannot be saved in '" + path + "'");
    }
}

void Server::TakeEditedEntities(std::vector<Fields>& lines, const std::string& mapFolder) {
    const std::string path = EditedEntitiesPath(mapFolder);
    if (!platform::Exists(path)) return;
    std::erase_if(lines, [](const Fields& line) { return line.Word(0) == "entity"; });
    for (Fields& line : ReadLevelLines(path, m_Game.WarnOfName())) lines.push_back(std::move(line));
}

}  // namespace host
