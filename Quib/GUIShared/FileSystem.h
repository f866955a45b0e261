#pragma once

#include <cstdint>

class CAdvIOStream;

/// One entry of a folder search.
struct TFindRecord {
    static constexpr uint32_t kDirectory = 0x10;

    bool IsDirectory() const { return (attributes & kDirectory) != 0; }

    char name[260] = {};
    uint32_t size = 0;
    uint32_t attributes = 0;
};

/// All file access of the toolkit. The application implements it and owns the object.
class IToolkitFileSystem {
public:
    /// What `Open` and `FindFirst` answer when there is nothing to open or to find.
    static constexpr int kNoHandle = -1;

    /// `mode` is as in C: "rb" or "wb".
    virtual int Open(const char* name, const char* mode) = 0;
    /// True when all `count` bytes were moved. `done` may be null; it receives `count`, or 0 on a failure.
    virtual bool Read(int handle, void* buffer, int count, int* done) = 0;
    virtual bool Write(int handle, const void* buffer, int count, int* done) = 0;
    virtual bool Seek(int handle, int position) = 0;
    virtual void Close(int handle) = 0;
    virtual int GetSize(int handle) = 0;

    virtual int FindFirst(const char* pattern, TFindRecord* record) = 0;
    virtual bool FindNext(int search, TFindRecord* record) = 0;
    virtual void FindClose(int search) = 0;

    /// True when the file can be opened for reading.
    virtual bool Exists(const char* name) = 0;
    /// Whether Rename and Delete work. Where they do, a file is replaced by writing beside it and renaming; where not,
    /// it is written in its place and, on a failure, written again with its old content. Either way the old content
    /// stays whole on a failure, and nothing is left beside.
    virtual bool CanRename() = 0;
    /// Gives a file another name in one step, replacing a file of that name unless it is protected.
    virtual bool Rename(const char* from, const char* to) = 0;
    virtual bool Delete(const char* name) = 0;

    /// A new, closed stream over this file system. `ScopedStream` pairs the two calls.
    virtual CAdvIOStream* CreateStream() = 0;
    /// Deletes the stream and clears the pointer.
    virtual void ReleaseStream(CAdvIOStream** stream) = 0;

protected:
    ~IToolkitFileSystem() = default;
};
