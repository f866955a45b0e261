#pragma once

#include "Quib/GUIShared/AdvIOStream.h"
#include "engine/IEngineFileSystem.h"

/// A toolkit stream over one file of the engine's file system, which either reads or writes.
class CEngineStream : public CAdvIOStream {
public:
    enum Code : int {
        kIncomplete = kStreamReadFailed,  ///< also of a write
        kSeekRefused = -1002,
        kAlreadyOpen = -1003,
        kNotOpen = -1004,
        kOpenFailed = -1005,
    };

    ~CEngineStream() override { CEngineStream::Close(); }

    /// Any mode but reading alone empties the file for writing.
    int Open(const char* name, uint32_t mode) override;
    int Close() override;
    int GetSize(int* size) override;

protected:
    int RawRead(void* buffer, int count, int* done) override;
    int RawWrite(const void* buffer, int count, int* done) override;
    /// Only from the start of the file.
    int RawSeek(SeekOrigin origin, int offset, int* position) override;

private:
    bool IsOpen() const { return m_file != kNoFile; }

    FileHandle m_file = kNoFile;
};
