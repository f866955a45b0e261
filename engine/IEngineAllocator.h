#pragma once

#include <cstddef>
#include <cstdint>

#include "base/Memory.h"

/// The engine's heap, which accounts for every block by its tag. It outlives the module.
class IEngineAllocator {
public:
    /// The flags that the client creates its tags with.
    static constexpr int32_t kDefaultTagFlags = 1;

    /// A block aligned to 16 bytes, or null when memory has run out.
    virtual void* Alloc(size_t size, MemoryTag tag) = 0;
    /// Takes back a block of any tag. Null is accepted.
    virtual void Free(void* block) = 0;

    virtual void CreateTag(MemoryTag tag, size_t size, int32_t flags, const char* name) = 0;
    /// Tells the engine that a level's use of the tag has ended. Blocks that are still live stay valid.
    virtual void ResetTag(MemoryTag tag) = 0;

    /// Writes a line with the label and the memory in use to the log.
    [[gnu::format(printf, 2, 3)]] virtual void LogCheckpoint(const char* format, ...) = 0;
    /// In bytes.
    virtual int32_t GetUsedMemory() = 0;
    virtual int32_t GetTotalMemory() = 0;
    /// One line on the use of a tag, valid until the next call.
    virtual const char* GetTagUsage(MemoryTag tag) = 0;

protected:
    ~IEngineAllocator() = default;
};
