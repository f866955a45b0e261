/*
 * Turns the game's text files into field lines, and those into map, rules and server records. A
 * reader builds a DataFile, walks its lines and fills a record from their fields. Where a field
 * names a file, the name is checked with IsNameInsideGame on the way; one that fails goes to the
 * caller's NameRefusal with its line number and is not taken over. Level lines that are handed out
 * as they are get the same check through ForgetNamesOutsideGame.
 */
#include "host/services/game/Descriptions.h"

#include "base/DataName.h"
#include "base/Format.h"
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
    // The present text is the fallback, so a line without the field changes nothing.
    text = line.Get(name, std::string(text));
}

/// A data file's text and its lines, for the readers that say where a name was refused.
struct DataFile {
    explicit DataFile(std::string_view path)
        : path(path), text(platform::ReadWholeFile(path).value_or("")), lines(SplitLines(text)) {}

    static std::vector<Fields> SplitLines(std::string_view text) {
        std::vector<Fields> lines;
        for (const std::string_view line : ContentLines(text)) lines.emplace_back(line);
        return lines;
    }

    std::string path;
    // Members are initialised in the order of their declaration, so the text must stand before the
    // lines that the constructor splits from it.
    std::string text;
    std::vector<Fields> lines;
};

/// The line of a field's first appearance in a file of lines, as `name=value` or with the value in quotes.
int LineOfField(std::string_view text, std::string_view name, const std::string& value) {
    // For the field `model` with the value `a.mif` this looks for `model=a.mif`, then for
    // `model="a.mif"`. A result of 0 means not found and leads to the next form, and at last to a
    // search for the value alone.
    for (const char* form : {"%s=%s", "%s=\"%s\""}) {
        if (const int line = LineOfName(text, Format(form, name, value))) return line;
    }
    return LineOfName(text, value);
}

// Reports a refusal itself, so a caller that gets false only has to drop the name.
bool IsInsideGameOrRefused(std::string_view name, const std::string& given, std::string_view path,
                           std::string_view text, const NameRefusal& refuse) {
    if (IsNameInsideGame(given)) return true;
    refuse(DescribeNameOutsideGame(given, path, LineOfField(text, name, given)));
    return false;
}

/// The name of a file that the data gives, which stays inside the game's folder or is left as it was. False for one
/// that was refused.
template <int N>
bool ReadFileName(Fields& line, std::string_view name, FixedString<N>& text, const DataFile& file,
                  const NameRefusal& refuse) {
    const std::string given = line.Get(name, std::string(text));
    // After a refusal the caller decides what is lost: ReadMapLine goes on with the other fields,
    // while ReadServerList drops the whole server.
    if (!IsInsideGameOrRefused(name, given, file.path, file.text, refuse)) return false;
    text = given;
    return true;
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

void ReadMapLine(Fields& line, XMapInfo& info, const DataFile& file, const NameRefusal& refuse) {
    ReadText(line, "name", info.name);
    ReadFileName(line, "picture", info.picture, file, refuse);
    ReadText(line, "title", info.title);
    ReadText(line, "description", info.description);
    // The rules are a file's name too: "game_rules/NAME.rules".
    ReadFileName(line, "rules", info.gameRules, file, refuse);
    ReadText(line, "hints", info.hintArguments);
    info.flags = MapFlags::FromBits(line.Get("flags", info.flags.Bits()));
}

}  // namespace

std::vector<Fields> ReadFieldLines(std::string_view path) {
    return DataFile(path).lines;
}

std::string MapNameOf(std::string_view mapPath) {
    std::string name = CanonicalName(mapPath);
    if (name.starts_with(kMapsFolder)) name.erase(0, kMapsFolder.size());
    // "areas/sample/level.txt" is "sample/level.txt" by now and ends as "sample". Without a slash,
    // find gives npos and substr keeps the whole name.
    return name.substr(0, name.find('/'));
}

std::string MapFolderOf(std::string_view mapPath) {
    return std::string(kMapsFolder) + MapNameOf(mapPath) + '/';
}

void ForgetNamesOutsideGame(std::vector<Fields>& lines, std::string_view path, std::string_view text,
                            const NameRefusal& refuse) {
    for (Fields& line : lines) {
        for (const std::string_view name : {"model", "sound", "track", "sm", "path"}) {
            // Has comes first, so an absent field is neither reported nor removed. Only the
            // refused field goes; the line stays with its other fields.
            if (line.Has(name) && !IsInsideGameOrRefused(name, line.Get<std::string>(name), path, text, refuse)) {
                line.Forget(name);
            }
        }
    }
}

std::vector<Fields> ReadLevelLines(std::string_view path, const NameRefusal& refuse) {
    DataFile file(path);
    ForgetNamesOutsideGame(file.lines, file.path, file.text, refuse);
    // A plain return would copy, since the lines are a member of the local and not the local
    // itself.
    return std::move(file.lines);
}

std::vector<Fields> ReadLevelFile(std::string_view mapPath, const NameRefusal& refuse) {
    return ReadLevelLines(MapFolderOf(mapPath) + "level.txt", refuse);
}

bool ReadMapInfo(std::string_view mapPath, XMapInfo& info, const NameRefusal& refuse) {
    DataFile file(MapFolderOf(mapPath) + "level.txt");
    // A file that cannot be read has empty text and so no lines; it ends here just as an empty one
    // does, with `info` untouched.
    if (file.lines.empty()) return false;

    // The folder's name is the default. A `map` line may put another into `name`, while loadName
    // keeps the folder's.
    info.name = info.loadName = MapNameOf(mapPath);
    // Lines may come in any order, and a file without a `map` line still counts as read.
    for (Fields& line : file.lines) {
        if (line.Word(0) == "map") ReadMapLine(line, info, file, refuse);
        if (line.Word(0) == "briefing") ReadPanel(line, info.contentBack, info.briefTextX, info.briefTextY);
        if (line.Word(0) == "hint") ReadPanel(line, info.helpBack, info.helpTextX, info.helpTextY);
    }
    return true;
}

bool ReadGameRules(std::string_view name, XGameRules& rules, const NameRefusal& refuse) {
    DataFile file("game_rules/" + std::string(name) + ".rules");
    for (Fields& line : file.lines) {
        // The first `rules` line decides, and the lines after it are not looked at. A refused file
        // name leaves its field as it was and does not make the reading fail.
        if (line.Word(0) != "rules") continue;
        rules.name = name;
        ReadText(line, "title", rules.title);
        ReadFileName(line, "hud", rules.hudFile, file, refuse);
        ReadFileName(line, "book", rules.messageBook, file, refuse);
        ReadFileName(line, "config", rules.gameConfigFile, file, refuse);
        return true;
    }
    return false;
}

std::string GameConfigToRead(const XGameRules* rules) {
    if (!rules || rules->gameConfigFile.IsEmpty()) return {};
    const std::string written = MakeUserPath(rules->gameConfigFile.c_str());
    return platform::Exists(written) ? written : std::string(rules->gameConfigFile.View());
}

std::vector<XServerInfo> ReadServerList(const NameRefusal& refuse) {
    std::vector<XServerInfo> servers;
    DataFile file("scripts/servers.txt");
    for (Fields& line : file.lines) {
        XServerInfo server{.name = line.Word(0)};
        ReadText(line, "address", server.address);
        // A map is the folder "areas/MAP/", and the rules are "game_rules/RULES.rules".
        if (!ReadFileName(line, "map", server.mapName, file, refuse)) continue;
        if (!ReadFileName(line, "rules", server.gameRules, file, refuse)) continue;
        ReadText(line, "title", server.mapTitle);
        line.Read("players", server.players);
        line.Read("maxPlayers", server.maxPlayers);
        // The record only says that there is a password; FindServerPassword reads the password
        // itself from the file.
        server.flags.Set(ServerFlag::Password, !line.Get<std::string>("password").empty());
        server.flags.Set(ServerFlag::Dedicated, line.Get("dedicated", false));
        servers.push_back(server);
    }
    return servers;
}

std::string FindServerPassword(std::string_view address) {
    for (Fields& line : ReadFieldLines("scripts/servers.txt")) {
        // The first line with the address answers, even when it gives no password.
        if (line.Get<std::string>("address") == address) return line.Get<std::string>("password");
    }
    return {};
}

bool ArchiveSaveHead(CMedia& archive, XString& mapName) {
    // The mark goes before the map's name, so the order of these two calls is part of the save
    // format.
    archive.Mark("Kavlo");
    archive.Archive(mapName);
    return !archive.HasFailed();
}

}  // namespace host
