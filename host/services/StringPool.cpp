/*
 * Lends text entries by handle, which is the entry's index in a deque: Alloc reuses the handle
 * freed last or adds an entry, and Free leaves the entry's text in place.
 */
#include "host/services/StringPool.h"

#include "engine/IEngineAllocator.h"

namespace host {

StringPool::~StringPool() {
    for (Entry& entry : m_Entries) m_Allocator.Free(entry.text);
}

PooledString* StringPool::Alloc() {
    if (GetLentCount() >= limit) return nullptr;
    if (m_FreeHandles.empty()) {
        m_FreeHandles.push_back(static_cast<int32_t>(m_Entries.size()));
        // A deque does not move its elements when it grows at the end, so pointers to entries
        // already lent stay valid.
        m_Entries.emplace_back().handle = m_FreeHandles.back();
    }
    Entry& entry = m_Entries[static_cast<size_t>(m_FreeHandles.back())];
    m_FreeHandles.pop_back();
    entry.lent = true;
    return &entry;
}

void StringPool::Free(int32_t handle) {
    if (Entry* entry = FindLent(handle)) {
        entry->lent = false;
        m_FreeHandles.push_back(handle);
    }
}

int32_t StringPool::GetHandle(const PooledString* entry) {
    return static_cast<const Entry*>(entry)->handle;
}

PooledString* StringPool::GetBuffer(int32_t handle) {
    return FindLent(handle);
}

StringPool::Entry* StringPool::FindLent(int32_t handle) {
    // A negative handle becomes a huge index, which the range check refuses.
    const auto index = static_cast<size_t>(handle);
    return index < m_Entries.size() && m_Entries[index].lent ? &m_Entries[index] : nullptr;
}

}  // namespace host
