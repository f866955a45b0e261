#pragma once

#include "Quib/GUIShared/AdvIOStream.h"
#include "platform/File.h"

/// A stream over a file of the platform. Its transfers ignore the flag word and the hooks, and every failure is -1.
class CStdAdvIOStream : public CAdvIOStream {
public:
    int Open(const char* name, uint32_t mode) override;
    int Close() override;
    /// A short read is a failure; the bytes that were read stay in the buffer.
    int Read(void* buffer, int count, uint32_t flags = kTransferUseDefaults) override;
    int Write(const void* buffer, int count, uint32_t flags = kTransferUseDefaults) override;
    int Seek(SeekOrigin origin, int offset, int* position, uint32_t flags = kTransferUseDefaults) override;

private:
    platform::File m_file;
};
