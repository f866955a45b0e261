/*
 * Keeps untyped pointers in order in one heap block and never frees what they point to. Capacity
 * changes only in Reallocate, or by Swap; Reallocate obtains the new block before it gives up the
 * old one, so a failed growth loses no entry.
 */
#include "base/PointerArray.h"

#include <algorithm>
#include <new>
#include <utility>

#include "base/ErrorHook.h"
#include "base/Memory.h"

namespace {

constexpr int kFirstCapacity = 32;

}  // namespace

PointerArray::~PointerArray() {
    ::operator delete[](m_items);
}

int PointerArray::IndexOf(const void* item) const {
    // Searched from the end, so the last of several equal entries is found; -1 falls out when none
    // matches.
    int index = m_count - 1;
    while (index >= 0 && m_items[index] != item) --index;
    return index;
}

int PointerArray::FindDuplicate(const void* item) const {
    const int index = IndexOf(item);
    if (index >= 0) ReportRuntimeError("Item Inserted Twice");
    return index;
}

int PointerArray::InsertAt(int index, void* item) {
    if (!IsValidIndex(index)) index = m_count;
    if (m_count == m_capacity && !Grow(m_growStep)) return -1;
    // The ranges overlap, so the last entry has to move first.
    std::copy_backward(m_items + index, m_items + m_count, m_items + m_count + 1);
    m_items[index] = item;
    ++m_count;
    return index;
}

void* PointerArray::Exchange(int index, void* item) {
    return IsValidIndex(index) ? std::exchange(m_items[index], item) : nullptr;
}

void* PointerArray::RemoveAt(int index) {
    if (!IsValidIndex(index)) return nullptr;
    void* item = Detach(index);
    ShrinkIfSpare();
    return item;
}

void* PointerArray::Detach(int index) {
    if (!IsValidIndex(index)) return nullptr;
    void* item = m_items[index];
    std::copy(m_items + index + 1, m_items + m_count, m_items + index);
    --m_count;
    return item;
}

void PointerArray::ShrinkIfSpare() {
    // With a step of 0 the count itself is the allowance: 10 entries may stay in a capacity of 20,
    // but 21 shrinks to 10. An emptied array then gives up its block.
    const int spareAllowed = m_growStep > 0 ? m_growStep : m_count;
    if (m_capacity > m_count + spareAllowed) Reallocate(m_count);
}

void PointerArray::MoveItem(int from, int to) {
    if (!IsValidIndex(from) || !IsValidIndex(to)) {
        ReportRuntimeError("CAdvList::MoveItem, Illegal Index passed to function.");
    } else if (from < to) {
        // The entries between move by one to close the gap: taking 1 to 3 turns A B C D into A C D
        // B.
        std::rotate(m_items + from, m_items + from + 1, m_items + to + 1);
    } else {
        std::rotate(m_items + to, m_items + from, m_items + from + 1);
    }
}

bool PointerArray::Grow(int step) {
    if (step < 0) step = m_growStep;
    // Reached with 0 when neither the argument nor m_growStep asks for a step; the capacity then
    // runs 0, 32, 64, 128.
    if (step <= 0) step = m_capacity > 0 ? m_capacity : kFirstCapacity;
    return Reallocate(m_capacity + step);
}

void PointerArray::Clear() {
    m_count = 0;
    Reallocate(0);
}

void PointerArray::Swap(PointerArray& other) noexcept {
    std::swap(m_items, other.m_items);
    std::swap(m_capacity, other.m_capacity);
    std::swap(m_growStep, other.m_growStep);
    std::swap(m_count, other.m_count);
}

// A positive capacity must be at least m_count, since that many entries are copied. Capacity 0
// allocates nothing and so cannot fail.
bool PointerArray::Reallocate(int capacity) {
    void** items = nullptr;
    if (capacity > 0) {
        try {
            items = static_cast<void**>(::operator new[](sizeof(void*) * capacity, MemoryTag::Default));
        } catch (const std::bad_alloc&) {
            ReportRuntimeError("CAdvList::IntAllocate-> no memory allocated");
            return false;
        }
        std::copy_n(m_items, m_count, items);
    }
    ::operator delete[](std::exchange(m_items, items));
    m_capacity = capacity;
    return true;
}
