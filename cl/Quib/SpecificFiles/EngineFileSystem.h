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
    /// The engine's file system can neither rename nor delete, and where it keeps a file is the host's affair: so
    /// the toolkit writes each file in its place.
    bool CanRename() override { return false; }
    bool Rename(const char*, const char*) override { return false; }
    bool Delete(const char*) override { return false; }

    CAdvIOStream* CreateStream() override;
    void ReleaseStream(CAdvIOStream** stream) override;
};
