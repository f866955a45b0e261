#include "engine/EventPool.h"

#include <cstddef>
#include <functional>

EventPool g_EventPool;

void EventReleaser::operator()(CEvent* event) const {
    g_EventPool.Release(*event);
}

EventPtr EventPool::Take() {
    const int index = Alloc();
    return EventPtr(index == kNone ? nullptr : &(*this)[index]);
}

int EventPool::Alloc() {
    if (m_nFreeHead == kCapacity) return kNone;
    const int index = m_nFreeHead;
    CEvent& entry = (*this)[index];
    m_nFreeHead = entry.nextFree;
    entry.nextFree = CEvent::kNoEntry;
    LinkUsed(index);
    ++m_nCount;
    entry.args.Clear();
    entry.eventType = entry.flags = entry.reserved = 0;
    return index;
}

void EventPool::Free(int index) {
    CEvent& entry = (*this)[index];
    // A Reset may have taken the event from under its owner.
    if (entry.nextFree != CEvent::kNoEntry) return;
    entry.args.Clear();
    entry.nextFree = m_nFreeHead;
    m_nFreeHead = index;
    UnlinkUsed(index);
    --m_nCount;
}

void EventPool::Release(CEvent& event) {
    // The order of std::less holds for pointers into different objects too.
    const CEvent* first = m_Entries.data();
    if (std::less_equal<>()(first, &event) && std::less<>()(&event, first + kCapacity)) {
        return Free(static_cast<int>(&event - first));
    }
    event.args.Clear();
}

void EventPool::Reset() {
    for (int index = 0; index < kCapacity; ++index) {
        CEvent& entry = (*this)[index];
        entry.args.Clear();
        entry.nextFree = index + 1;
        entry.usedPrev = index - 1;
        entry.usedNext = CEvent::kNoEntry;
    }
    m_nUsedHead = m_nUsedTail = kNone;
    m_nFreeHead = 0;
    m_nCount = 0;
}

CEvent& EventPool::operator[](int index) {
    return m_Entries[static_cast<size_t>(index)];
}

// An entry keeps its links while it is free, so it goes back between the neighbours that it had; an entry never
// used names the one before it and goes to the end.
void EventPool::LinkUsed(int index) {
    CEvent& entry = (*this)[index];
    if (entry.usedNext != kNone) {
        (*this)[entry.usedNext].usedPrev = index;
    } else {
        m_nUsedTail = index;
    }
    if (entry.usedPrev != kNone) {
        (*this)[entry.usedPrev].usedNext = index;
    } else {
        m_nUsedHead = index;
    }
}

void EventPool::UnlinkUsed(int index) {
    const CEvent& entry = (*this)[index];
    if (entry.usedPrev != kNone) {
        (*this)[entry.usedPrev].usedNext = entry.usedNext;
    } else {
        m_nUsedHead = entry.usedNext;
    }
    if (entry.usedNext != kNone) {
        (*this)[entry.usedNext].usedPrev = entry.usedPrev;
    } else {
        m_nUsedTail = entry.usedPrev;
    }
}
