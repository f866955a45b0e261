#pragma once

#include "Quib/GUIShared/FileSystem.h"

/// Lets the toolkit see the same files as the rest of the game. It has no state: the handles are the engine's.
class CEngineFileSystem final : public IToolkitFileSystem {
public:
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
    /// The engine's file system cannot rename: these work on the same folder, the game's.
    bool Rename(const char* from, const char* to) override;
    bool Delete(const char* name) override;

    CAdvIOStream* CreateStream() override;
    void ReleaseStream(CAdvIOStream** stream) override;
};
