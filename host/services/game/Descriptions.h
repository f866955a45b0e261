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

/// The lines of a map's "level.txt"; none when it has no such file.
std::vector<Fields> ReadLevelFile(std::string_view mapPath);

/// Hears of each name of a file that a map or the rules give and that lies outside the game's folder, and so is left
/// out.
using NameRefusal = std::function<void(const std::string& message)>;

bool ReadMapInfo(std::string_view mapPath, XMapInfo& info, const NameRefusal& refuse);
bool ReadGameRules(std::string_view name, XGameRules& rules, const NameRefusal& refuse);
/// The game configuration that the rules name, as the client wrote it under the user folder, or else as the game has
/// it; empty for none.
std::string GameConfigToRead(const XGameRules* rules);
std::vector<XServerInfo> ReadServerList();
/// The password of the listed server at that address; empty for one that has none.
std::string FindServerPassword(std::string_view address);

/// What every save begins with. False when the archive has failed.
bool ArchiveSaveHead(CMedia& archive, XString& mapName);

}  // namespace host
