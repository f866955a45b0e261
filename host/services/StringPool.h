#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/IEngineStringPool.h"

class IEngineAllocator;

namespace host {

/// Lends text buffers, and frees them all at its end.
class StringPool final : public IEngineStringPool {
public:
    explicit StringPool(IEngineAllocator& allocator) : m_Allocator(allocator) {}
    ~StringPool();

    PooledString* Alloc() override;
    void Free(int32_t handle) override;
    int32_t GetHandle(const PooledString* entry) override;
    PooledString* GetBuffer(int32_t handle) override;

    size_t GetLentCount() const { return m_Entries.size() - m_FreeHandles.size(); }

    /// The most entries that are lent at a time.
    size_t limit = 65536;

private:
    struct Entry : PooledString {
        int32_t handle = 0;
        bool lent = false;
    };

    Entry* FindLent(int32_t handle);

    IEngineAllocator& m_Allocator;
    std::deque<Entry> m_Entries;
    std::vector<int32_t> m_FreeHandles;
};

}  // namespace host
