#pragma once

#include <array>

#include "engine/CEvent.h"

/// A fixed store of events, so that posting one never allocates. The entry freed last is taken first.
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
    /// Gives an entry back, as its event's Release does.
    void Free(int index);
    /// Gives all entries back.
    void Reset();

    CEvent& operator[](int index);
    /// The number of events in use.
    int GetCount() const { return m_nCount; }

private:
    static constexpr int kInUse = -1;

    struct Entry final : CEvent {
        void Release() override;

        EventPool* pool = nullptr;
        int nextFree = kInUse;
    };

    std::array<Entry, kCapacity> m_Entries;
    int m_nFreeHead = 0;
    int m_nCount = 0;
};

/// The pool of this side of the boundary: the host and the module have one each.
extern EventPool g_EventPool;
