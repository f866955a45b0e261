#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole files and folders. See Path.h for the form of paths. Symbolic links count as what they lead to.

namespace platform {

struct FolderEntry {
    std::string name;
    int64_t size = 0;      ///< Bytes; 0 for a folder.
    int64_t modified = 0;  ///< Nanoseconds since 1970.
    bool isFolder = false;
};

/// True for a file and for a folder.
bool Exists(std::string_view path);
bool IsFolder(std::string_view path);

/// The entries that match a path whose last part is a pattern, such as "saves/*.jsv", in the order of the system's
/// search. Windows has an order of its own; elsewhere "." and ".." come first (if they match, and never in the root),
/// then the names in order without regard to case. Empty when the folder cannot be read.
std::vector<FolderEntry> ListFolder(std::string_view pattern);
/// Where the folder trees begin: "/" alone, or on Windows one for each drive, as C:\ for drive C.
std::vector<std::string> ListRoots();

std::optional<std::string> ReadWholeFile(std::string_view path);

enum class Replacement { Done, NotOpened, NotWritten };

/// Creates or replaces a file by writing beside it and renaming, so that on any failure the old content stays whole.
/// `NotOpened` means that nothing could be written there: the file is protected, or its folder is missing or closed.
[[nodiscard]] Replacement TryReplaceFile(std::string_view path, std::string_view bytes);
[[nodiscard]] inline bool ReplaceFile(std::string_view path, std::string_view bytes) {
    return TryReplaceFile(path, bytes) == Replacement::Done;
}

/// Replaces a file of the new name in one step.
[[nodiscard]] bool RenameFile(std::string_view from, std::string_view to);

bool DeleteFile(std::string_view path);
/// Only a folder that is empty.
bool DeleteEmptyFolder(std::string_view path);

/// Creates a folder and any that are missing above it. True when it exists afterwards.
bool CreateFolders(std::string_view folder);
/// The same for the folder that a file is to be written into.
bool CreateParentFolders(std::string_view file);

}  // namespace platform
