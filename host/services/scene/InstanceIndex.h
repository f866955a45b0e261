#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Handles.h"

namespace host {

class Instance;

/// The scene's instances by handle, for the client's many look-ups in a frame: an open table that is at most half
/// full, where a handle mostly lies in the slot that its hash names. It owns nothing.
class InstanceIndex {
public:
    InstanceIndex() { Clear(); }

    /// Null for a handle that it does not hold.
    Instance* Find(InstanceHandle handle) const {
        for (size_t at = HomeOf(handle);; at = After(at)) {
            const Slot& slot = m_Slots[at];
            if (!slot.instance || slot.handle == handle) return slot.instance;
        }
    }

    /// Replaces what the handle had. The instance is not null.
    void Insert(InstanceHandle handle, Instance* instance) {
        if (2 * (m_nCount + 1) > m_Slots.size()) Resize(2 * m_Slots.size());
        const size_t at = SlotFor(handle);
        if (!m_Slots[at].instance) ++m_nCount;
        m_Slots[at] = {handle, instance};
    }

    void Erase(InstanceHandle handle) {
        size_t hole = SlotFor(handle);
        if (!m_Slots[hole].instance) return;
        --m_nCount;
        // Each entry after the hole moves into it unless its home lies after the hole, so that a search still passes
        // no empty slot before it finds its handle.
        for (size_t at = After(hole); m_Slots[at].instance; at = After(at)) {
            const size_t home = HomeOf(m_Slots[at].handle);
            if (Distance(home, at) >= Distance(hole, at)) {
                m_Slots[hole] = m_Slots[at];
                hole = at;
            }
        }
        m_Slots[hole] = {};
    }

    void Clear() {
        m_Slots.clear();
        m_nCount = 0;
        Resize(kLeastSize);
    }

    size_t Count() const { return m_nCount; }

private:
    struct Slot {
        InstanceHandle handle = kNoHandle;
        Instance* instance = nullptr;  ///< Null in an empty slot.
    };

    static constexpr size_t kLeastSize = 64;

    /// Handles are mostly given out one after the other; the multiplication spreads them over the table.
    size_t HomeOf(InstanceHandle handle) const { return (static_cast<uint32_t>(handle) * 2654435769u) >> m_nShift; }
    size_t After(size_t at) const { return (at + 1) & m_nMask; }
    /// How many slots on from `from` the slot `to` lies.
    size_t Distance(size_t from, size_t to) const { return (to - from) & m_nMask; }

    /// The slot that holds the handle, or the empty one where it would go.
    size_t SlotFor(InstanceHandle handle) const {
        size_t at = HomeOf(handle);
        while (m_Slots[at].instance && m_Slots[at].handle != handle) at = After(at);
        return at;
    }

    void Resize(size_t size) {
        std::vector<Slot> old = std::exchange(m_Slots, std::vector<Slot>(size));
        m_nMask = size - 1;
        m_nShift = 32 - std::countr_zero(size);
        for (const Slot& slot : old) {
            if (slot.instance) m_Slots[SlotFor(slot.handle)] = slot;
        }
    }

    std::vector<Slot> m_Slots;  ///< A power of two of them.
    size_t m_nMask = 0;
    int m_nShift = 32;
    size_t m_nCount = 0;
};

}  // namespace host
