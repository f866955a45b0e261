/*
 * Serves the engine's file calls from the platform's files and folders. Open and FindFirst hand
 * out numbers that stand for entries in two maps, and the other calls look their entry up by that
 * number until Close or FindClose erases it. Both maps draw on one counter, so a number is not
 * reused and a file never shares one with a search.
 */
#include "host/services/FileSystem.h"

#include <sys/stat.h>

#include <utility>

#include "base/Math.h"
#include "base/Text.h"
#include "host/services/CallTrace.h"
#include "platform/Path.h"

namespace host {
namespace {

// Sizes travel as int32_t in this interface, so a larger one is reported as INT32_MAX instead of
// wrapping to a negative number.
int32_t ToFileSize(int64_t size) {
    return static_cast<int32_t>(Min<int64_t>(size, INT32_MAX));
}

}  // namespace

FileHandle FileSystem::Open(const char* path, const char* mode) {
    m_Trace.Note("Open", path, mode);
    const bool writing = ViewOf(mode).starts_with('w');
    // The system would let an administrator through.
    if (writing && Attributes(path).IsReadOnly()) return kNoFile;

    platform::File file = writing ? platform::File::Create(ViewOf(path)) : platform::File::Open(ViewOf(path));
    if (!file.IsOpen()) return kNoFile;
    m_Files[++m_nLastHandle] = std::move(file);
    return m_nLastHandle;
}

void FileSystem::Close(FileHandle* file) {
    // The caller's handle is reset in the same step, so it cannot go on naming the erased entry. A
    // handle that is not in the map erases nothing.
    m_Files.erase(std::exchange(*file, kNoFile));
}

int32_t FileSystem::Read(void* buffer, int32_t size, FileHandle file) {
    platform::File* open = FindFile(file);
    // The size is tested before the cast, which would turn a negative one into a huge size_t.
    return open && size > 0 ? static_cast<int32_t>(open->Read(buffer, static_cast<size_t>(size))) : 0;
}

int32_t FileSystem::Write(const void* buffer, int32_t size, FileHandle file) {
    platform::File* open = FindFile(file);
    // The space is shared by all files. With 10 bytes left a write of 16 stores 10 and returns 10,
    // and the next one returns 0. A write that fails takes nothing off the space.
    const int32_t count = Min(size, ToFileSize(spaceLeft));
    if (!open || count <= 0 || !open->Write(buffer, static_cast<size_t>(count))) return 0;
    spaceLeft -= count;
    return count;
}

bool FileSystem::Seek(FileHandle file, int32_t position) {
    platform::File* open = FindFile(file);
    return open && open->Seek(position);
}

int32_t FileSystem::GetSize(FileHandle file) {
    const platform::File* open = FindFile(file);
    return open ? ToFileSize(open->Size().value_or(0)) : 0;
}

bool FileSystem::Exists(const char* path) {
    return Attributes(path).Exists();
}

int32_t FileSystem::Locate(const char* path, int32_t /*places*/) {
    return Exists(path) ? kFound : 0;
}

FileAttributes FileSystem::Attributes(const char* path) {
    struct stat status {};
    if (ViewOf(path).empty() || stat(platform::ResolvePath(path).c_str(), &status) != 0) return {};
    // Read-only goes by the owner's write permission alone. A writable ordinary file has neither
    // bit, so its bits are 0.
    return {(S_ISDIR(status.st_mode) ? FileAttributes::kDirectory : 0) |
            (status.st_mode & S_IWUSR ? 0 : FileAttributes::kReadOnly)};
}

void FileSystem::Touch(const char* path) {
    m_Trace.Note("Touch", path);
}

FindHandle FileSystem::FindFirst(const char* pattern, FindRecord& found) {
    m_Trace.Note("FindFirst", pattern);
    const std::vector<platform::FolderEntry> entries = platform::ListFolder(ViewOf(pattern));
    if (entries.empty()) return kNoSearch;
    // The whole listing is kept from the start, so later changes to the folder do not affect a
    // running search. FindNext then hands out the first entry as it does the others.
    m_Searches[++m_nLastHandle].assign(entries.begin(), entries.end());
    FindNext(m_nLastHandle, found);
    return m_nLastHandle;
}

bool FileSystem::FindNext(FindHandle search, FindRecord& found) {
    const auto running = m_Searches.find(search);
    if (running == m_Searches.end() || running->second.empty()) return false;

    const platform::FolderEntry& entry = running->second.front();
    CopyText(found.name, entry.name);
    found.size = ToFileSize(entry.size);
    found.attributes = entry.isFolder ? FindRecord::kDirectory : 0;
    // This comes last because `entry` refers to the front element. An exhausted search stays in
    // the map, and in GetOpenCount, until FindClose.
    running->second.pop_front();
    return true;
}

void FileSystem::FindClose(FindHandle* search) {
    m_Searches.erase(std::exchange(*search, kNoSearch));
}

platform::File* FileSystem::FindFile(FileHandle file) {
    const auto found = m_Files.find(file);
    return found == m_Files.end() ? nullptr : &found->second;
}

}  // namespace host
