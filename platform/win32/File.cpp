/*
 * Carries File's operations out on a Win32 handle that is stored as an integer. Open turns the
 * portable access, creation and sharing choices into the flags of CreateFileA and returns a File
 * whether or not that worked, so callers have to ask IsOpen. Read and Write repeat the system call
 * until the whole size has moved or a call moves nothing. Close gives the handle up before it is
 * closed.
 */
#include "platform/File.h"

#include <climits>
#include <utility>

#include "platform/Path.h"
#include "platform/win32/Win32.h"

namespace platform {
namespace {

HANDLE HandleOf(intptr_t file) {
    return reinterpret_cast<HANDLE>(file);
}

// Opening for reading leaves the contents of an existing file alone: the two emptying modes become
// plain opens, as TRUNCATE_EXISTING needs write access and CREATE_ALWAYS would empty a file that
// is only to be read.
DWORD Disposition(FileAccess access, FileCreation creation) {
    const bool readOnly = access == FileAccess::Read;
    switch (creation) {
        case FileCreation::OpenExisting:
            break;
        case FileCreation::EmptyExisting:
            return readOnly ? OPEN_EXISTING : TRUNCATE_EXISTING;
        case FileCreation::CreateOrEmpty:
            return readOnly ? OPEN_ALWAYS : CREATE_ALWAYS;
        case FileCreation::CreateNew:
            return CREATE_NEW;
    }
    return OPEN_EXISTING;
}

DWORD Sharing(FileAccess access, std::optional<FileSharing> sharing) {
    // Without an explicit choice, a reader lets others read, write and delete the file, while a
    // writer lets them only read it.
    switch (sharing.value_or(access == FileAccess::Read ? FileSharing::Everything : FileSharing::Reading)) {
        case FileSharing::None:
            break;
        case FileSharing::Reading:
            return FILE_SHARE_READ;
        case FileSharing::Writing:
            return FILE_SHARE_WRITE;
        case FileSharing::ReadingAndWriting:
            return FILE_SHARE_READ | FILE_SHARE_WRITE;
        case FileSharing::Everything:
            return FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    }
    return 0;
}

/// At most what one call can move.
DWORD ChunkOf(size_t size) {
    // DWORD holds 32 bits, so a plain cast would cut larger sizes: 4 GiB would become 0. A request
    // of 5 GiB goes out as 4294967295 bytes and then the remaining 1073741825.
    return static_cast<DWORD>(std::min<size_t>(size, UINT_MAX));
}

}  // namespace

File File::Open(std::string_view path, FileAccess access, FileCreation creation, std::optional<FileSharing> sharing) {
    const DWORD rights = access == FileAccess::Read    ? GENERIC_READ
                         : access == FileAccess::Write ? GENERIC_WRITE
                                                       : GENERIC_READ | GENERIC_WRITE;
    // Without backup semantics a folder does not open, as a file must not.
    File file;
    file.m_hFile =
        reinterpret_cast<Handle>(CreateFileA(ResolvePath(path).c_str(), rights, Sharing(access, sharing), nullptr,
                                             Disposition(access, creation), FILE_ATTRIBUTE_NORMAL, nullptr));
    return file;
}

size_t File::Read(void* buffer, size_t size) {
    size_t done = 0;
    while (IsOpen() && done < size) {
        DWORD count = 0;
        // At the end of the file ReadFile succeeds with a count of 0. An error stops the loop in
        // the same way, so a short result does not tell the two apart.
        if (!ReadFile(HandleOf(m_hFile), static_cast<char*>(buffer) + done, ChunkOf(size - done), &count, nullptr) ||
            count == 0) {
            break;
        }
        done += count;
    }
    return done;
}

bool File::Write(const void* bytes, size_t size) {
    size_t done = 0;
    while (IsOpen() && done < size) {
        DWORD count = 0;
        // A call may write less than it was given, and the next one goes on behind what is done.
        // Stopping at a count of 0 keeps the loop from running forever.
        if (!WriteFile(HandleOf(m_hFile), static_cast<const char*>(bytes) + done, ChunkOf(size - done), &count,
                       nullptr) ||
            count == 0) {
            break;
        }
        done += count;
    }
    // With a size of 0 the loop never runs and done equals size, so IsOpen alone makes an empty
    // write to a closed file fail.
    return done == size && IsOpen();
}

std::optional<int64_t> File::Seek(int64_t offset, SeekOrigin origin) {
    const DWORD method = origin == SeekOrigin::Start     ? FILE_BEGIN
                         : origin == SeekOrigin::Current ? FILE_CURRENT
                                                         : FILE_END;
    LARGE_INTEGER distance{.QuadPart = offset};
    LARGE_INTEGER position{};
    if (!SetFilePointerEx(HandleOf(m_hFile), distance, &position, method)) return std::nullopt;
    // The position counts from the start of the file whatever the origin was, so seeking by 0 from
    // the current position tells where the file stands.
    return position.QuadPart;
}

std::optional<int64_t> File::Size() const {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(HandleOf(m_hFile), &size)) return std::nullopt;
    return size.QuadPart;
}

bool File::Sync() {
    return FlushFileBuffers(HandleOf(m_hFile));
}

bool File::Close() {
    // The member is set to closed before the system call, so a second Close returns false and does
    // not close a handle number that the system may have given out again.
    return IsOpen() && CloseHandle(HandleOf(std::exchange(m_hFile, kClosed)));
}

}  // namespace platform
