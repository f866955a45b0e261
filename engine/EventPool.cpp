#include "engine/EventPool.h"

#include <cstddef>

EventPool g_EventPool;

void EventPool::Entry::Release() {
    pool->Free(static_cast<int>(this - pool->m_Entries.data()));
}

EventPtr EventPool::Take() {
    const int index = Alloc();
    return EventPtr(index == kNone ? nullptr : &(*this)[index]);
}

int EventPool::Alloc() {
    if (m_nFreeHead == kCapacity) return kNone;
    const int index = m_nFreeHead;
    Entry& entry = m_Entries[static_cast<size_t>(index)];
    m_nFreeHead = entry.nextFree;
    entry.nextFree = kInUse;
    entry.eventType = 0;
    entry.flags = 0;
    ++m_nCount;
    return index;
}

void EventPool::Free(int index) {
    Entry& entry = m_Entries[static_cast<size_t>(index)];
    // A Reset may have taken the event from under its owner.
    if (entry.nextFree != kInUse) return;
    entry.Clear();
    entry.nextFree = m_nFreeHead;
    m_nFreeHead = index;
    --m_nCount;
}

void EventPool::Reset() {
    int next = 0;
    for (Entry& entry : m_Entries) {
        entry.Clear();
        entry.pool = this;
        entry.nextFree = ++next;
    }
    m_nFreeHead = 0;
    m_nCount = 0;
}

CEvent& EventPool::operator[](int index) {
    return m_Entries[static_cast<size_t>(index)];
}
