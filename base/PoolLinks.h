#pragma once

#include <cstddef>
#include <memory>

/// The bookkeeping of an `FxPool`, by index: which slots are in use, in order of age, and which is taken next.
class PoolLinks {
    struct Slot;

public:
    static constexpr int kNone = -1;

    enum class Order { NewestFirst, OldestFirst };

    template <Order>
    class Place;

    /// A pass over the slots in use. The pool knows its walks, and moves one on when the slot it would visit next is
    /// released, so any slot may be released during a walk.
    class Walk {
    public:
        Walk(const PoolLinks& links, Order order);
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk();

        int Current() const { return m_current; }

        void Advance() {
            m_current = m_next;
            if (m_next != kNone) m_next = After(m_next);
        }

    private:
        friend class PoolLinks;
        template <Order>
        friend class PoolLinks::Place;

        int After(int slot) const { return m_slots[slot].*m_towards; }

        const PoolLinks& m_links;
        // The link that the walk follows, chosen once: the effects walk thousands of slots a frame.
        const Slot* m_slots;
        int Slot::*m_towards;
        Walk* m_outer;
        int m_current = kNone;
        int m_next;
    };

    /// Where a walk in a direction known at compile time stands. It is kept apart from its walk, which the pool may
    /// move on, so that it can stay in registers while the walk stays in memory: the effects walk thousands of slots a
    /// frame, calling out at each. It starts at the walk's current slot and takes the walk's place; the walk must
    /// outlive it.
    template <Order order>
    class Place {
    public:
        explicit Place(Walk& walk) : m_slots(walk.m_slots), m_walk(walk), m_current(walk.Current()) {}

        int Current() const { return m_current; }

        void Advance() {
            m_current = m_walk.m_next;
            if (m_current == kNone) return;
            const Slot& slot = m_slots[m_current];
            m_walk.m_next = order == Order::NewestFirst ? slot.older : slot.newer;
        }

    private:
        const Slot* m_slots;
        Walk& m_walk;
        int m_current;
    };

    /// A negative capacity counts as 0.
    explicit PoolLinks(int capacity);

    /// Frees every slot; they are then taken from 0 upwards.
    void Init();
    /// The slot released last, now the newest in use; kNone when all are in use.
    int Take();
    /// A slot that is not in use is ignored.
    void Release(int slot);

    int Count() const { return m_count; }
    int Capacity() const { return m_capacity; }
    bool IsInUse(int slot) const { return slot >= 0 && slot < m_capacity && m_slots[slot].inUse; }
    int Newest() const { return m_newest; }
    int Oldest() const { return m_oldest; }
    int Older(int slot) const { return m_slots[slot].older; }
    int Newer(int slot) const { return m_slots[slot].newer; }

private:
    struct Slot {
        int older = kNone;
        int newer = kNone;
        int nextFree = kNone;
        bool inUse = false;
    };

public:
    /// The memory that the links take for each node.
    static constexpr size_t kBytesPerSlot = sizeof(Slot);

private:
    int m_capacity;
    std::unique_ptr<Slot[]> m_slots;
    int m_count = 0;
    int m_newest = kNone;
    int m_oldest = kNone;
    int m_firstFree = kNone;
    mutable Walk* m_innermostWalk = nullptr;
};
