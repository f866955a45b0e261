#pragma once

#include <cstdint>

/// An entry of the string pool. Whoever borrows it fills it; the buffer comes from the engine's allocator and stays
/// with the entry for the next borrower.
struct PooledString {
    char* text = nullptr;
    int32_t capacity = 0;  ///< Bytes of the buffer.
};

/// Lends the text buffers of event arguments, so that host and module can each release what the other has made.
class IEngineStringPool {
public:
    /// Lends an entry; null when the pool has none left.
    virtual PooledString* Alloc() = 0;
    virtual void Free(int32_t handle) = 0;
    /// The handle of a lent entry, never -1.
    virtual int32_t GetHandle(const PooledString* entry) = 0;
    virtual PooledString* GetBuffer(int32_t handle) = 0;

protected:
    ~IEngineStringPool() = default;
};
