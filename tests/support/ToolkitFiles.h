#pragma once

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Quib/GUIShared/FileSystem.h"

/// The toolkit's file system in memory. Case does not matter in its names, and `\` is `/`.
class MemoryToolkitFiles : public IToolkitFileSystem {
public:
    virtual ~MemoryToolkitFiles() = default;

    void Put(const std::string& name, std::string bytes);
    void PutFolder(const std::string& name);
    std::optional<std::string> Get(const std::string& name) const;
    /// Files, searches and streams that have not been given back.
    int OpenCount() const { return static_cast<int>(m_handles.size() + m_searches.size()) + m_streamCount; }

    bool readOnly = false;
    bool failReads = false;
    int freeBytes = INT_MAX;  ///< a write beyond this stores what fits and fails
    std::string lockedName;   ///< names that begin with it cannot be opened for writing
    int streamCloseCode = 0;
    /// Without, Rename and Delete fail, as on the engine's file system.
    bool canRename = true;

    int Open(const char* name, const char* mode) override;
    bool Read(int handle, void* buffer, int count, int* done) override;
    bool Write(int handle, const void* buffer, int count, int* done) override;
    bool Seek(int handle, int position) override;
    void Close(int handle) override;
    int GetSize(int handle) override;
    int FindFirst(const char* pattern, TFindRecord* record) override;
    bool FindNext(int search, TFindRecord* record) override;
    void FindClose(int search) override;
    bool Exists(const char* name) override;
    bool CanRename() override { return canRename; }
    bool Rename(const char* from, const char* to) override;
    bool Delete(const char* name) override;
    CAdvIOStream* CreateStream() override;
    void ReleaseStream(CAdvIOStream** stream) override;

private:
    class Stream;

    struct Entry {
        std::string bytes;
        bool isFolder = false;
    };

    struct OpenFile {
        std::string* bytes;
        int position = 0;
    };

    std::map<std::string, Entry> m_entries;
    std::map<int, OpenFile> m_handles;
    std::map<int, std::vector<TFindRecord>> m_searches;
    int m_nextHandle = 1;
    int m_streamCount = 0;
};
