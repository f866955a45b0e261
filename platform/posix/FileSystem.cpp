/*
 * Resolves the caller's paths to native ones before each system call and converts native names
 * back for listings. TryReplaceFile writes a temporary beside the target, syncs it and renames it
 * over, so the target's name leads to either the old content or the new, never to a part of it.
 */
#include "platform/FileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/Listing.h"
#include "platform/Path.h"
#include "platform/posix/NativeFolder.h"

namespace platform {
namespace {

constexpr mode_t kNewFolderMode = 0777;

std::optional<struct stat> StatusOf(const std::string& native) {
    struct stat status {};
    if (stat(native.c_str(), &status) != 0) return std::nullopt;
    return status;
}

// Compares device and inode, so other spellings such as "/usr/.." count as the root too.
bool IsRoot(const std::string& native) {
    const auto folder = StatusOf(native);
    const auto root = StatusOf("/");
    return folder && root && folder->st_dev == root->st_dev && folder->st_ino == root->st_ino;
}

/// Renaming onto a link would replace the link and not the file behind it.
std::string FollowLinks(const std::string& native) {
    char target[PATH_MAX];
    // realpath fails for a file that does not exist yet; the path is then used as given.
    return realpath(native.c_str(), target) ? target : native;
}

Replacement WriteNewFile(const std::string& native, std::string_view bytes,
                         const std::optional<struct stat>& permissionsOf) {
    File file = File::Open(FromNativePath(native), FileAccess::Write, FileCreation::CreateNew);
    if (!file.IsOpen()) return Replacement::NotOpened;
    // The umask has already cut the mode given at creation, so the old file's permissions are set
    // explicitly.
    if (permissionsOf) chmod(native.c_str(), permissionsOf->st_mode & ACCESSPERMS);
    // The sync comes before the caller's rename, or a crash could leave the final name on
    // unwritten data.
    return file.Write(bytes) && file.Sync() && file.Close() ? Replacement::Done : Replacement::NotWritten;
}

}  // namespace

bool Exists(std::string_view path) {
    return StatusOf(ResolvePath(path)).has_value();
}

bool IsFolder(std::string_view path) {
    const auto status = StatusOf(ResolvePath(path));
    return status && S_ISDIR(status->st_mode);
}

std::vector<FolderEntry> ListFolder(std::string_view pattern) {
    const std::string_view folderPart = FolderPart(pattern);
    // Names are appended to this directly below, so it has to end in '/'.
    const std::string folder = folderPart.empty() ? "./" : ResolvePath(folderPart);
    const bool isRoot = IsRoot(folder);
    pattern.remove_prefix(folderPart.size());

    std::vector<FolderEntry> entries;
    for (const std::string& native : ReadNativeFolder(folder)) {
        std::string name = FromNativePath(native);
        if (!MatchesPattern(name, pattern) || (isRoot && IsDotName(name))) continue;
        // An entry that cannot be queried, such as a dangling link, is left out.
        if (const auto status = StatusOf(folder + native)) {
            const bool isFolder = S_ISDIR(status->st_mode);
            entries.push_back({std::move(name), isFolder ? 0 : status->st_size, ModificationTime(*status), isFolder});
        }
    }
    SortListing(entries);
    return entries;
}

Replacement TryReplaceFile(std::string_view path, std::string_view bytes) {
    const std::string target = FollowLinks(ResolvePath(path));
    const auto old = StatusOf(target);
    // A rename asks only the folder, but write protection on the file is meant to hold.
    if (old && (!S_ISREG(old->st_mode) || access(target.c_str(), W_OK) != 0)) return Replacement::NotOpened;

    // It stays in the target's folder because rename cannot cross file systems: process 812 writes
    // "a.dat" through "a.dat.812.tmp".
    const std::string temporary = target + '.' + std::to_string(getpid()) + ".tmp";
    unlink(temporary.c_str());  // A crashed run with the same process number may have left one.
    Replacement result = WriteNewFile(temporary, bytes, old);
    if (result == Replacement::Done && std::rename(temporary.c_str(), target.c_str()) == 0) return result;
    unlink(temporary.c_str());
    return result == Replacement::Done ? Replacement::NotWritten : result;
}

bool RenameFile(std::string_view from, std::string_view to) {
    return std::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

bool DeleteFile(std::string_view path) {
    return unlink(ResolvePath(path).c_str()) == 0;
}

bool DeleteEmptyFolder(std::string_view path) {
    return rmdir(ResolvePath(path).c_str()) == 0;
}

bool CreateFolders(std::string_view folder) {
    // The added '/' lets the loop reach the last folder: "/a/b/" makes "/a", then "/a/b". The
    // search starts at 1 to skip the root.
    const std::string native = ResolvePath(folder) + '/';
    for (size_t end = native.find('/', 1); end != std::string::npos; end = native.find('/', end + 1)) {
        mkdir(native.substr(0, end).c_str(), kNewFolderMode);
    }
    // mkdir also fails for folders that exist, so its results are ignored and only the outcome
    // counts.
    return IsFolder(folder);
}

std::vector<std::string> ListRoots() {
    return {"/"};
}

}  // namespace platform
