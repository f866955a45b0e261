#pragma once

// A saved game is four files: ".jsv" names the map, ".jls" has the player and the entities as lines of a level file,
// ".jcl" is the client's archive and ".tga" the picture.

#include <functional>
#include <string>

class CMedia;

namespace host {

inline constexpr char kClientExtension[] = "jcl";
inline constexpr char kLevelExtension[] = "jls";
inline constexpr char kPictureExtension[] = "tga";

/// What goes into each file of a save, asked for in this order.
struct SaveParts {
    std::function<void(CMedia&)> client;
    std::function<std::string()> level;
    /// False when the picture cannot be written to the path.
    std::function<bool(const std::string& path)> picture;
    std::function<void(CMedia&)> head;
};

/// Writes a save of this name whole or not at all: every part goes beside its file first, and only once all are
/// written do they take their places. False, with the old save as it was, when a part cannot be written or the name
/// is refused.
bool WriteSaveFiles(const std::string& name, const SaveParts& parts);

}  // namespace host
