#pragma once

#include <cstdint>

/// An open file and a running search. Both are opaque; 0 is none.
using FileHandle = intptr_t;
using FindHandle = intptr_t;

constexpr FileHandle kNoFile = 0;
constexpr FindHandle kNoSearch = 0;

/// One entry found by a search. A fresh record holds what FindFirst expects.
struct FindRecord {
    static constexpr int32_t kDirectory = 0x10;

    bool IsDirectory() const { return (attributes & kDirectory) != 0; }

    char name[260] = {};  ///< Without its folder.
    int32_t size = -1;
    int32_t attributes = 0;
    int32_t reserved[2] = {0, -1};
};
static_assert(sizeof(FindRecord) == 276);

/// What the file system knows of a path.
struct FileAttributes {
    static constexpr int32_t kMissing = -1;
    static constexpr int32_t kReadOnly = 4;
    static constexpr int32_t kDirectory = 8;

    bool Exists() const { return bits != kMissing; }
    // The word of a missing path has every bit set.
    bool IsReadOnly() const { return Exists() && (bits & kReadOnly) != 0; }
    bool IsDirectory() const { return Exists() && (bits & kDirectory) != 0; }

    int32_t bits = kMissing;
};

/// The game's files. A path is absolute or starts at the game's folder; case does not matter, and `\` is `/`.
class IEngineFileSystem {
public:
    /// The places that Locate searches: loose files and archives.
    static constexpr int32_t kAnywhere = 3;
    /// The bit of Locate's result that says the path was found.
    static constexpr int32_t kFound = 1;

    /// The mode is "rb" or "wb". Gives kNoFile on failure.
    virtual FileHandle Open(const char* path, const char* mode) = 0;
    /// Closes the file and clears the handle.
    virtual void Close(FileHandle* file) = 0;
    /// Both return the number of bytes moved.
    virtual int32_t Read(void* buffer, int32_t size, FileHandle file) = 0;
    virtual int32_t Write(const void* buffer, int32_t size, FileHandle file) = 0;
    /// The position counts from the start of the file.
    virtual bool Seek(FileHandle file, int32_t position) = 0;
    virtual int32_t GetSize(FileHandle file) = 0;

    virtual bool Exists(const char* path) = 0;
    virtual int32_t Locate(const char* path, int32_t places) = 0;
    /// The word of FileAttributes, which a caller wraps: a record would come back through a hidden pointer.
    virtual int32_t GetAttributes(const char* path) = 0;
    /// Notes that the game uses the file, without opening it.
    virtual void Touch(const char* path) = 0;

    /// The pattern's last component may hold wildcards. Gives kNoSearch when nothing matches.
    virtual FindHandle FindFirst(const char* pattern, FindRecord& found) = 0;
    /// False after the last entry.
    virtual bool FindNext(FindHandle search, FindRecord& found) = 0;
    /// Ends the search and clears the handle.
    virtual void FindClose(FindHandle* search) = 0;

    bool CanLocate(const char* path) { return (Locate(path, kAnywhere) & kFound) != 0; }

protected:
    ~IEngineFileSystem() = default;
};
