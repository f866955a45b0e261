#pragma once

#include <array>

#include "engine/CEvent.h"

/// A fixed store of events, so that posting one never allocates. Free entries are a stack, so the entry freed last is
/// taken first, and it takes again the place in the list of those in use that it had when it was freed.
class EventPool {
public:
    static constexpr int kCapacity = 256;
    static constexpr int kNone = -1;

    EventPool() { Reset(); }
    EventPool(const EventPool&) = delete;
    EventPool& operator=(const EventPool&) = delete;

    /// Takes an empty event; null when all are in use.
    EventPtr Take();

    /// Takes an empty event and returns its index, or kNone when all are in use.
    int Alloc();
    /// Gives an entry back with its arguments destroyed. An entry that is not in use is left alone.
    void Free(int index);
    /// Destroys an event's arguments and gives it back when it is one of this pool's entries; the memory of any other
    /// event stays its owner's.
    void Release(CEvent& event);
    /// Gives all entries back.
    void Reset();

    CEvent& operator[](int index);
    /// The number of events in use.
    int GetCount() const { return m_nCount; }
    /// The first entry in the list of those in use, and the one after an entry; kNone at the end.
    int GetFirstUsed() const { return m_nUsedHead; }
    int GetNextUsed(int index) const { return m_Entries[static_cast<size_t>(index)].usedNext; }

private:
    void LinkUsed(int index);
    void UnlinkUsed(int index);

    int m_nUsedHead = kNone;
    int m_nUsedTail = kNone;
    /// kCapacity when none is free.
    int m_nFreeHead = 0;
    int m_nCount = 0;
    std::array<CEvent, kCapacity> m_Entries;
};

/// The pool of this side of the boundary: the host and the module have one each.
extern EventPool g_EventPool;
