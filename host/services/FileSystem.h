#pragma once

#include <deque>
#include <map>

#include "engine/IEngineFileSystem.h"
#include "platform/File.h"
#include "platform/FileSystem.h"

namespace host {

class CallTrace;

/// The game's files, which are those of the process's working folder.
class FileSystem final : public IEngineFileSystem {
public:
    explicit FileSystem(CallTrace& trace) : m_Trace(trace) {}

    FileHandle Open(const char* path, const char* mode) override;
    void Close(FileHandle* file) override;
    int32_t Read(void* buffer, int32_t size, FileHandle file) override;
    int32_t Write(const void* buffer, int32_t size, FileHandle file) override;
    bool Seek(FileHandle file, int32_t position) override;
    int32_t GetSize(FileHandle file) override;
    bool Exists(const char* path) override;
    int32_t Locate(const char* path, int32_t places) override;
    int32_t GetAttributes(const char* path) override { return Attributes(path).bits; }
    FileAttributes Attributes(const char* path);
    void Touch(const char* path) override;
    FindHandle FindFirst(const char* pattern, FindRecord& found) override;
    bool FindNext(FindHandle search, FindRecord& found) override;
    void FindClose(FindHandle* search) override;

    /// Files and searches that were not closed.
    size_t GetOpenCount() const { return m_Files.size() + m_Searches.size(); }

    /// Writing stops short after this many more bytes, as on a full disk.
    int64_t spaceLeft = INT64_MAX;

private:
    platform::File* FindFile(FileHandle file);

    CallTrace& m_Trace;
    std::map<FileHandle, platform::File> m_Files;
    std::map<FindHandle, std::deque<platform::FolderEntry>> m_Searches;
    intptr_t m_nLastHandle = 0;
};

}  // namespace host
