#pragma once

#include <string>
#include <string_view>

// Every path that this layer takes or gives is a module path: ANSI text in which case does not matter and `\` is `/`.
// The system's own paths are "native". On Windows they are the module paths themselves. Elsewhere they are UTF-8 and
// exact, and a name that the code page cannot hold keeps its UTF-8 bytes in a module path, so the game also runs from
// a folder named in any other language.

namespace platform {

/// What the system's own paths join their names with: '\\' on Windows, '/' elsewhere.
extern const char kPathSeparator;

/// The native path of what a module path names. Each part that exists gets the spelling it has on disk, the exact one
/// first; the rest keeps its case, so the result also serves for creating a file. Folder contents are cached, and a
/// change to a folder is noticed, whoever made it.
std::string ResolvePath(std::string_view path);

/// The module path of a native one, such as a command-line argument.
std::string FromNativePath(std::string_view native);

/// Matches a name against `*` and `?` without regard to case. "*.*" also matches names without a dot.
bool MatchesPattern(std::string_view name, std::string_view pattern);

/// Frees the cache of ResolvePath.
void ReleasePathCache();

}  // namespace platform
