/*
 * Implements File over a descriptor kept in m_hFile: Open resolves the path and stores the
 * descriptor, Read and Write repeat the transfer through TransferAll, and Close swaps the handle
 * for kClosed. Failures come back as a closed File, a short count, false or an empty optional.
 */
#include "platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <utility>

#include "platform/Path.h"
#include "platform/posix/Descriptor.h"

namespace platform {
namespace {

constexpr mode_t kNewFileMode = 0666;

int OpenFlags(FileAccess access, FileCreation creation) {
    const int flags = access == FileAccess::Read ? O_RDONLY : access == FileAccess::Write ? O_WRONLY : O_RDWR;
    // POSIX leaves truncation through a read-only descriptor unspecified, so Read with
    // EmptyExisting keeps the content.
    const int empty = access == FileAccess::Read ? 0 : O_TRUNC;
    switch (creation) {
        case FileCreation::OpenExisting:
            break;
        case FileCreation::EmptyExisting:
            return flags | empty;
        case FileCreation::CreateOrEmpty:
            return flags | O_CREAT | empty;
        case FileCreation::CreateNew:
            return flags | O_CREAT | O_EXCL;
    }
    return flags;
}

int Descriptor(intptr_t handle) {
    return static_cast<int>(handle);
}

}  // namespace

// Linux locks no file against other openers, so the sharing asked for changes nothing here: anyone may open it.
File File::Open(std::string_view path, FileAccess access, FileCreation creation,
                std::optional<FileSharing> /*sharing*/) {
    File file;
    file.m_hFile = open(ResolvePath(path).c_str(), OpenFlags(access, creation) | O_CLOEXEC, kNewFileMode);

    struct stat status {};
    // open succeeds on a folder that is only read, so the type is checked afterwards and the
    // caller gets a closed File.
    if (file.IsOpen() && fstat(Descriptor(file.m_hFile), &status) == 0 && S_ISDIR(status.st_mode)) file.Close();
    return file;
}

// A count below size means end of file or an error; the two look alike here.
size_t File::Read(void* buffer, size_t size) {
    return IsOpen() ? TransferAll(read, Descriptor(m_hFile), static_cast<char*>(buffer), size) : 0;
}

bool File::Write(const void* bytes, size_t size) {
    return IsOpen() && TransferAll(write, Descriptor(m_hFile), static_cast<const char*>(bytes), size) == size;
}

std::optional<int64_t> File::Seek(int64_t offset, SeekOrigin origin) {
    const int whence = origin == SeekOrigin::Start ? SEEK_SET : origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END;
    const int64_t position = lseek(Descriptor(m_hFile), offset, whence);
    if (position < 0) return std::nullopt;
    return position;
}

std::optional<int64_t> File::Size() const {
    struct stat status {};
    if (fstat(Descriptor(m_hFile), &status) != 0) return std::nullopt;
    return status.st_size;
}

bool File::Sync() {
    return fsync(Descriptor(m_hFile)) == 0;
}

// The handle is cleared before close runs, so a failed close is never repeated on a number the
// system may have reused. A second call returns false.
bool File::Close() {
    return IsOpen() && close(Descriptor(std::exchange(m_hFile, kClosed))) == 0;
}

}  // namespace platform
