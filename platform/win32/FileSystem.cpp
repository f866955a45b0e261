/*
 * Looks up, lists, replaces, moves and deletes files and folders through the ANSI Win32 calls,
 * after ResolvePath has turned the caller's path into a native one. Most functions are a single
 * system call. TryReplaceFile takes several steps: WriteNewFile fills a temporary file next to the
 * target, which is then moved over it, so the target keeps its old contents until the new ones are
 * complete.
 */
#include "platform/FileSystem.h"

#include <string>

#include "platform/File.h"
#include "platform/Path.h"
#include "platform/win32/Win32.h"

namespace platform {
namespace {

// Empty for a path that does not exist and also for one whose attributes cannot be read.
std::optional<DWORD> AttributesOf(const std::string& native) {
    const DWORD attributes = GetFileAttributesA(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return attributes;
}

bool IsFolderAttribute(DWORD attributes) {
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

/// Nanoseconds since 1970 of a time in 100 ns since 1601.
int64_t UnixTime(const FILETIME& time) {
    constexpr int64_t kTicksFrom1601To1970 = 116'444'736'000'000'000;
    constexpr int64_t kNanosecondsPerTick = 100;
    // The halves are joined unsigned, so that a low half with its top bit set is not sign-extended
    // into the high one.
    const int64_t ticks = static_cast<int64_t>((static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    // For example, 116444736010000000 ticks are 10000000 past 1970, which gives 1000000000 ns, or
    // one second.
    return (ticks - kTicksFrom1601To1970) * kNanosecondsPerTick;
}

FolderEntry EntryOf(const WIN32_FIND_DATAA& found) {
    const bool isFolder = IsFolderAttribute(found.dwFileAttributes);
    const int64_t size = static_cast<int64_t>((static_cast<uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow);
    return {found.cFileName, isFolder ? 0 : size, UnixTime(found.ftLastWriteTime), isFolder};
}

Replacement WriteNewFile(const std::string& native, std::string_view bytes) {
    // CreateNew fails if the name is taken, so an existing file is never written into.
    File file = File::Open(native, FileAccess::Write, FileCreation::CreateNew);
    if (!file.IsOpen()) return Replacement::NotOpened;
    // The order matters: flushing needs the open handle, and a failing flush or close counts as
    // not written, since the data may not have reached the disk.
    return file.Write(bytes) && file.Sync() && file.Close() ? Replacement::Done : Replacement::NotWritten;
}

}  // namespace

bool Exists(std::string_view path) {
    return AttributesOf(ResolvePath(path)).has_value();
}

bool IsFolder(std::string_view path) {
    const auto attributes = AttributesOf(ResolvePath(path));
    return attributes && IsFolderAttribute(*attributes);
}

std::vector<FolderEntry> ListFolder(std::string_view pattern) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA(ResolvePath(pattern).c_str(), &found);
    // No match and a failed search both give an empty list. For a pattern such as "*" in a
    // subfolder, the entries "." and ".." are among the results.
    if (search == INVALID_HANDLE_VALUE) return entries;

    // All that the system's search gives: where the volume has short names, a long name also comes when its short name
    // alone matches, as "game.jsvx" of "GAME~1.JSV" does for "*.jsv".
    do entries.push_back(EntryOf(found));
    while (FindNextFileA(search, &found));
    FindClose(search);
    return entries;
}

Replacement TryReplaceFile(std::string_view path, std::string_view bytes) {
    const std::string target = ResolvePath(path);
    // Write protection on the file is meant to hold.
    const auto old = AttributesOf(target);
    if (old && (*old & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) return Replacement::NotOpened;

    // Lying in the target's own folder, the temporary file can be moved by a rename. For "a.cfg"
    // in process 1234 it is "a.cfg.1234.tmp".
    const std::string temporary = target + '.' + std::to_string(GetCurrentProcessId()) + ".tmp";
    DeleteFileA(temporary.c_str());  // A crashed run with the same process number may have left one.
    const Replacement result = WriteNewFile(temporary, bytes);
    if (result == Replacement::Done &&
        MoveFileExA(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return result;
    }
    // Writing or moving has failed, so the partial or unused temporary file goes.
    DeleteFileA(temporary.c_str());
    return result == Replacement::Done ? Replacement::NotWritten : result;
}

bool RenameFile(std::string_view from, std::string_view to) {
    // Replaces an existing file at the new name. Without MOVEFILE_COPY_ALLOWED, a move to another
    // volume fails.
    return MoveFileExA(ResolvePath(from).c_str(), ResolvePath(to).c_str(), MOVEFILE_REPLACE_EXISTING);
}

bool DeleteFile(std::string_view path) {
    return DeleteFileA(ResolvePath(path).c_str());
}

bool DeleteEmptyFolder(std::string_view path) {
    return RemoveDirectoryA(ResolvePath(path).c_str());
}

bool CreateFolders(std::string_view folder) {
    // The added separator lets the loop reach the last folder too: "C:\a\b" is created as "C:",
    // "C:\a" and "C:\a\b".
    const std::string native = ResolvePath(folder) + '\\';
    for (size_t end = native.find('\\', 1); end != std::string::npos; end = native.find('\\', end + 1)) {
        // The result is ignored, because creating a folder that already exists fails as well. Only
        // the check at the end decides.
        CreateDirectoryA(native.substr(0, end).c_str(), nullptr);
    }
    return IsFolder(folder);
}

std::vector<std::string> ListRoots() {
    std::vector<std::string> roots;
    const DWORD drives = GetLogicalDrives();
    for (int drive = 0; drive < 26; ++drive) {
        // Bit 0 stands for drive A, so a mask of binary 1100 gives "C:\" and "D:\".
        if (drives & (DWORD{1} << drive)) roots.push_back(std::string{static_cast<char>('A' + drive), ':', '\\'});
    }
    return roots;
}

}  // namespace platform
