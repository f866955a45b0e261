#pragma once

#include <algorithm>
#include <array>

/// Up to `N` items in the order of their addition. Each has the number of a slot, which saved games record; the slot
/// freed last is the next one taken.
template <class T, int N>
class OrderedSlotPool {
public:
    struct Entry : T {
        int slot = 0;
    };

    OrderedSlotPool() { Clear(); }

    void Clear() {
        m_count = 0;
        for (int slot = 0; Entry & entry : m_entries) entry = {T(), slot++};
    }

    int Count() const { return m_count; }
    bool IsFull() const { return m_count == N; }

    /// A fresh item at the end; null when the pool is full.
    Entry* Add() { return IsFull() ? nullptr : &m_entries[static_cast<size_t>(m_count++)]; }

    /// The item in that slot, which joins at the end if it was free; null when there is no such slot.
    Entry* Claim(int slot) {
        const auto entry = std::ranges::find(m_entries, slot, &Entry::slot);
        if (entry == m_entries.end()) return nullptr;
        if (entry < end()) return entry;
        std::rotate(end(), entry, entry + 1);
        return Add();
    }

    /// Returns the item that followed it.
    Entry* Remove(Entry* entry) {
        *entry = {T(), entry->slot};
        std::rotate(entry, entry + 1, end());
        --m_count;
        return entry;
    }

    /// The first item whose field has that value, or null.
    template <class Value>
    Entry* Find(Value T::*field, Value value) {
        Entry* const entry = std::ranges::find(*this, value, field);
        return entry == end() ? nullptr : entry;
    }

    Entry* begin() { return m_entries.data(); }
    Entry* end() { return begin() + m_count; }

private:
    std::array<Entry, N> m_entries;  ///< Those in use, then the free ones.
    int m_count = 0;
};
