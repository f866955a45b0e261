#include "Quib/GUIShared/StdAdvIOStream.h"

#include <climits>

#include "Quib/GUIShared/Toolkit.h"
#include "platform/FileSystem.h"

namespace {

platform::FileAccess AccessOf(uint32_t mode) {
    using enum platform::FileAccess;
    if (!(mode & kOpenWrite)) return Read;
    return mode & kOpenRead ? ReadWrite : Write;
}

platform::FileCreation CreationOf(uint32_t mode) {
    using enum platform::FileCreation;
    if (!(mode & kOpenMustExist)) return CreateOrEmpty;
    return mode & kOpenTruncate ? EmptyExisting : OpenExisting;
}

platform::FileSharing SharingOf(uint32_t mode) {
    using enum platform::FileSharing;
    if (mode & kOpenShareRead) return mode & kOpenShareWrite ? ReadingAndWriting : Reading;
    return mode & kOpenShareWrite ? Writing : None;
}

/// The platform never empties a file that it opens for reading only, so a mode that reads and empties first empties
/// the file through a writer of its own, which other openers may refuse like any writer.
platform::File OpenFile(const char* name, uint32_t mode) {
    using platform::File;
    const platform::FileAccess access = AccessOf(mode);
    const platform::FileCreation creation = CreationOf(mode);
    const platform::FileSharing sharing = SharingOf(mode);
    if (access != platform::FileAccess::Read || creation == platform::FileCreation::OpenExisting) {
        return File::Open(name, access, creation, sharing);
    }
    if (!File::Open(name, platform::FileAccess::Write, creation, sharing).IsOpen()) return {};
    return File::Open(name, access, platform::FileCreation::OpenExisting, sharing);
}

int CodeOf(bool success) {
    return success ? kStreamOk : kStreamFailed;
}

}  // namespace

int CStdAdvIOStream::Open(const char* name, uint32_t mode) {
    if (m_file.IsOpen() || !name) return kStreamFailed;
    if (mode & (platform::Exists(name) ? kOpenMustBeNew : kOpenMustExist)) return kStreamFailed;

    m_file = OpenFile(name, mode);
    if (!m_file.IsOpen()) ReportToolkitError("failure to open stream '%s'", name);
    return CodeOf(m_file.IsOpen());
}

int CStdAdvIOStream::Close() {
    // The handle is given up either way, but a close that the system refuses may have lost written bytes, and says so.
    return CodeOf(m_file.IsOpen() && m_file.Close());
}

int CStdAdvIOStream::Read(void* buffer, int count, uint32_t /*flags*/) {
    return CodeOf(m_file.IsOpen() && count >= 0 && m_file.Read(buffer, count) == static_cast<size_t>(count));
}

int CStdAdvIOStream::Write(const void* buffer, int count, uint32_t /*flags*/) {
    return CodeOf(m_file.IsOpen() && count >= 0 && m_file.Write(buffer, count));
}

int CStdAdvIOStream::Seek(SeekOrigin origin, int offset, int* position, uint32_t /*flags*/) {
    if (!m_file.IsOpen()) return kStreamFailed;
    const std::optional<int64_t> reached = m_file.Seek(offset, origin);
    const bool success = reached && *reached <= INT_MAX;
    *position = success ? static_cast<int>(*reached) : -1;
    return CodeOf(success);
}
