/*
 * Links the slots in use into a list by age and the free ones into a stack, all by index within
 * one array. Each walk enters itself in a chain that starts at m_innermostWalk; Release and Init
 * go through that chain to correct the slot a walk visits next.
 */
#include "base/PoolLinks.h"

#include <algorithm>

#include "base/Memory.h"

PoolLinks::Walk::Walk(const PoolLinks& links, Order order)
    : m_links(links),
      m_slots(links.m_slots.get()),
      m_towards(order == Order::NewestFirst ? &Slot::older : &Slot::newer),
      m_outer(std::exchange(links.m_innermostWalk, this)),
      m_next(order == Order::NewestFirst ? links.Newest() : links.Oldest()) {
    Advance();
}

PoolLinks::Walk::~Walk() {
    Walk** link = &m_links.m_innermostWalk;
    while (*link != this) link = &(*link)->m_outer;
    *link = m_outer;
}

PoolLinks::PoolLinks(int capacity)
    : m_capacity(std::max(capacity, 0)), m_slots(MakeTaggedArray<Slot>(MemoryTag::Client, m_capacity)) {
    Init();
}

void PoolLinks::Init() {
    m_count = 0;
    m_newest = m_oldest = m_firstFree = kNone;
    // Pushed from the highest down, so that 0 ends on top: a capacity of 3 is handed out as 0, 1,
    // 2.
    for (int slot = m_capacity - 1; slot >= 0; --slot) m_slots[slot] = {.nextFree = std::exchange(m_firstFree, slot)};
    for (Walk* walk = m_innermostWalk; walk; walk = walk->m_outer) walk->m_next = kNone;
}

int PoolLinks::Take() {
    const int slot = m_firstFree;
    if (slot == kNone) return kNone;
    m_firstFree = m_slots[slot].nextFree;

    m_slots[slot] = {.older = m_newest, .inUse = true};
    (m_newest == kNone ? m_oldest : m_slots[m_newest].newer) = slot;
    m_newest = slot;
    ++m_count;
    return slot;
}

void PoolLinks::Release(int slot) {
    if (!IsInUse(slot)) return;
    // Has to come before the slot is rewritten below, because After reads the link that the slot
    // still holds.
    for (Walk* walk = m_innermostWalk; walk; walk = walk->m_outer) {
        if (walk->m_next == slot) walk->m_next = walk->After(slot);
    }

    const int older = Older(slot);
    const int newer = Newer(slot);
    (newer == kNone ? m_newest : m_slots[newer].older) = older;
    (older == kNone ? m_oldest : m_slots[older].newer) = newer;
    m_slots[slot] = {.nextFree = std::exchange(m_firstFree, slot)};
    --m_count;
}
