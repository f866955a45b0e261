#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/XGameRules.h"
#include "engine/XMapInfo.h"
#include "engine/XServerInfo.h"
#include "host/services/Fields.h"

class CMedia;

// What the game's files say about its maps, rules, servers and saves. docs/HOST.md has the formats.

namespace host {

inline constexpr char kSaveExtension[] = "jsv";

/// The lines of a file, without comments; none when it cannot be read.
std::vector<Fields> ReadFieldLines(std::string_view path);

/// "sample" for "areas/sample", "areas\sample\" and "sample" alike.
std::string MapNameOf(std::string_view mapPath);
/// "areas/sample/".
std::string MapFolderOf(std::string_view mapPath);

/// Hears of each name of a file that a map or the rules give and that lies outside the game's folder, and so is left
/// out.
using NameRefusal = std::function<void(const std::string& message)>;

/// Takes out of level lines the names of files that lie outside the game's folder: an entity's `model`, `sound`,
/// `track` and `sm`, and a saved model's `path`. `text` is the file's, which says on what line each was given.
void ForgetNamesOutsideGame(std::vector<Fields>& lines, std::string_view path, std::string_view text,
                            const NameRefusal& refuse);
/// The lines of a file of level lines, such as a level's "level.txt" or its "entities.txt", but for the names of files
/// outside the game's folder; none when it cannot be read.
std::vector<Fields> ReadLevelLines(std::string_view path, const NameRefusal& refuse);
/// Those of a map's "level.txt".
std::vector<Fields> ReadLevelFile(std::string_view mapPath, const NameRefusal& refuse);

bool ReadMapInfo(std::string_view mapPath, XMapInfo& info, const NameRefusal& refuse);
bool ReadGameRules(std::string_view name, XGameRules& rules, const NameRefusal& refuse);
/// The game configuration that the rules name, as the client wrote it under the user folder, or else as the game has
/// it; empty for none.
std::string GameConfigToRead(const XGameRules* rules);
/// A server whose map or rules lie outside the game's folder is left out.
std::vector<XServerInfo> ReadServerList(const NameRefusal& refuse);
/// The password of the listed server at that address; empty for one that has none.
std::string FindServerPassword(std::string_view address);

/// What every save begins with. False when the archive has failed.
bool ArchiveSaveHead(CMedia& archive, XString& mapName);

}  // namespace host
