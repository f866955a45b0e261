#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

enum class FileAccess { Read, Write, ReadWrite };

/// What opening does with the file. One that is opened for reading only is never emptied.
enum class FileCreation {
    OpenExisting,   ///< Fails when it is missing; keeps its content.
    EmptyExisting,  ///< Fails when it is missing; empties it.
    CreateOrEmpty,  ///< Creates it when it is missing; else empties it.
    CreateNew,      ///< Fails when it exists.
};

/// Whom else the system lets open a file while it is open. Systems without such locks let anyone.
enum class FileSharing {
    None,
    Reading,            ///< Others may read it.
    Writing,            ///< Others may write it.
    ReadingAndWriting,  ///< Others may read and write it.
    Everything,         ///< Others may read, write, rename and delete it.
};

enum class SeekOrigin { Start, Current, End };

/// An unbuffered file, closed by its destructor. Everything fails on a closed one. See Path.h for the form of paths,
/// and FileSystem.h for reading or replacing a file as a whole.
class File {
public:
    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File() { Close(); }

    /// The result is closed when opening fails, as it does for a folder. Without a sharing, a file that is only read is
    /// open to everything, so that it may be replaced meanwhile, and one that is written is open to readers.
    [[nodiscard]] static File Open(std::string_view path, FileAccess access = FileAccess::Read,
                                   FileCreation creation = FileCreation::OpenExisting,
                                   std::optional<FileSharing> sharing = std::nullopt);

    [[nodiscard]] static File Create(std::string_view path, FileSharing sharing = FileSharing::Reading) {
        return Open(path, FileAccess::Write, FileCreation::CreateOrEmpty, sharing);
    }

    bool IsOpen() const { return m_hFile != kClosed; }

    /// The number of bytes read, which is below `size` only at the end of the file or on an error.
    [[nodiscard]] size_t Read(void* buffer, size_t size);

    /// True when all the bytes were written.
    bool Write(const void* bytes, size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }

    /// The new position.
    std::optional<int64_t> Seek(int64_t offset, SeekOrigin origin = SeekOrigin::Start);
    std::optional<int64_t> Size() const;

    /// Waits until what was written is on the disk.
    bool Sync();

    /// False also when the system reports only now that a write has failed.
    bool Close();

private:
    /// A descriptor, or on Windows a handle, whose invalid value is -1 too.
    using Handle = intptr_t;
    static constexpr Handle kClosed = -1;

    Handle m_hFile = kClosed;
};

}  // namespace platform
