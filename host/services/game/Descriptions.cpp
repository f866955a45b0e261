#include "host/services/game/Descriptions.h"

#include "base/Text.h"
#include "base/UserPath.h"
#include "engine/CMedia.h"
#include "host/services/Lines.h"
#include "host/services/Names.h"
#include "platform/FileSystem.h"

namespace host {
namespace {

constexpr std::string_view kMapsFolder = "areas/";

template <int N>
void ReadText(Fields& line, std::string_view name, FixedString<N>& text) {
    text = line.Get(name, std::string(text));
}

void ReadPanel(Fields& line, BriefingPanel& panel, float& textX, float& textY) {
    line.Read("left", panel.left);
    line.Read("right", panel.right);
    line.Read("top", panel.top);
    line.Read("bottom", panel.bottom);
    line.Read("color", panel.color);
    line.Read("x", textX);
    line.Read("y", textY);
}

void ReadMapLine(Fields& line, XMapInfo& info) {
    ReadText(line, "name", info.name);
    ReadText(line, "picture", info.picture);
    ReadText(line, "title", info.title);
    ReadText(line, "description", info.description);
    ReadText(line, "rules", info.gameRules);
    ReadText(line, "hints", info.hintArguments);
    info.flags = MapFlags::FromBits(line.Get("flags", info.flags.Bits()));
}

}  // namespace

std::vector<Fields> ReadFieldLines(std::string_view path) {
    const std::string text = platform::ReadWholeFile(path).value_or("");
    std::vector<Fields> lines;
    for (const std::string_view line : ContentLines(text)) lines.emplace_back(line);
    return lines;
}

std::string MapNameOf(std::string_view mapPath) {
    std::string name = CanonicalName(mapPath);
    if (name.starts_with(kMapsFolder)) name.erase(0, kMapsFolder.size());
    return name.substr(0, name.find('/'));
}

std::string MapFolderOf(std::string_view mapPath) {
    return std::string(kMapsFolder) + MapNameOf(mapPath) + '/';
}

std::vector<Fields> ReadLevelFile(std::string_view mapPath) {
    return ReadFieldLines(MapFolderOf(mapPath) + "level.txt");
}

bool ReadMapInfo(std::string_view mapPath, XMapInfo& info) {
    std::vector<Fields> lines = ReadLevelFile(mapPath);
    if (lines.empty()) return false;

    info.name = info.loadName = MapNameOf(mapPath);
    for (Fields& line : lines) {
        if (line.Word(0) == "map") ReadMapLine(line, info);
        if (line.Word(0) == "briefing") ReadPanel(line, info.contentBack, info.briefTextX, info.briefTextY);
        if (line.Word(0) == "hint") ReadPanel(line, info.helpBack, info.helpTextX, info.helpTextY);
    }
    return true;
}

bool ReadGameRules(std::string_view name, XGameRules& rules) {
    for (Fields& line : ReadFieldLines("game_rules/" + std::string(name) + ".rules")) {
        if (line.Word(0) != "rules") continue;
        rules.name = name;
        ReadText(line, "title", rules.title);
        ReadText(line, "hud", rules.hudFile);
        ReadText(line, "book", rules.messageBook);
        ReadText(line, "config", rules.gameConfigFile);
        return true;
    }
    return false;
}

std::string GameConfigToRead(const XGameRules* rules) {
    if (!rules || rules->gameConfigFile.IsEmpty()) return {};
    const std::string written = MakeUserPath(rules->gameConfigFile.c_str());
    return platform::Exists(written) ? written : std::string(rules->gameConfigFile.View());
}

std::vector<XServerInfo> ReadServerList() {
    std::vector<XServerInfo> servers;
    for (Fields& line : ReadFieldLines("scripts/servers.txt")) {
        XServerInfo& server = servers.emplace_back(XServerInfo{.name = line.Word(0)});
        ReadText(line, "address", server.address);
        ReadText(line, "map", server.mapName);
        ReadText(line, "title", server.mapTitle);
        ReadText(line, "rules", server.gameRules);
        line.Read("players", server.players);
        line.Read("maxPlayers", server.maxPlayers);
        server.flags.Set(ServerFlag::Password, !line.Get<std::string>("password").empty());
        server.flags.Set(ServerFlag::Dedicated, line.Get("dedicated", false));
    }
    return servers;
}

std::string FindServerPassword(std::string_view address) {
    for (Fields& line : ReadFieldLines("scripts/servers.txt")) {
        if (line.Get<std::string>("address") == address) return line.Get<std::string>("password");
    }
    return {};
}

bool ArchiveSaveHead(CMedia& archive, XString& mapName) {
    archive.Mark("Kavlo");
    archive.Archive(mapName);
    return !archive.HasFailed();
}

}  // namespace host
