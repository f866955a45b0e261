/*
 * Keeps pairs of a modal window and its owner in an array whose free slots are used again. Adding
 * takes the first slot that is not occupied, and both lookups share one search that skips free
 * slots. Removal resets a slot in place and moves no other record, so slot numbers stay valid.
 */
#include "Quib/DeskTop/ModalWindowTable.h"

#include <algorithm>

#include "Quib/Controls/BaseControl.h"

namespace {

// A dead window or owner would leave a stale pointer behind, so its slot counts as free.
bool IsOccupied(const TModalWindowRecord& slot) {
    return slot.window && slot.owner;
}

}  // namespace

void CModalWindowTable::Add(CBaseControl* window, CBaseControl* owner) {
    const size_t slot = std::ranges::find_if_not(m_slots, IsOccupied) - m_slots.begin();
    // Every slot is occupied here, so the slot count is also the number of occupied slots.
    if (slot == m_slots.size()) m_slots.resize(slot + slot / 3 + 2);
    // If all 8 slots were taken, the table has just grown by 8 / 3 + 2 = 4 to 12, and the window
    // goes into slot 8.
    m_slots[slot] = {window, owner};
}

void CModalWindowTable::Release(const CBaseControl* window) {
    if (int slot; FindByWindow(window, &slot)) m_slots[slot] = {};
}

void CModalWindowTable::Forget(const CBaseControl* control) {
    // Does not stop at a match, since one control may own several modal windows.
    for (TModalWindowRecord& slot : m_slots) {
        if (slot.window == control || slot.owner == control) slot = {};
    }
}

int CModalWindowTable::GetCount() const {
    // Counted afresh on each call, so the number drops by itself when a window or owner dies.
    return static_cast<int>(std::ranges::count_if(m_slots, IsOccupied));
}

const TModalWindowRecord* CModalWindowTable::GetAt(int slot) const {
    if (slot < 0 || slot >= GetCapacity()) return nullptr;
    return IsOccupied(m_slots[slot]) ? &m_slots[slot] : nullptr;
}

template <class Predicate>
const TModalWindowRecord* CModalWindowTable::FindFirst(Predicate matches, int* slot) const {
    const auto found =
        std::ranges::find_if(m_slots, [&](const auto& record) { return IsOccupied(record) && matches(record); });
    const bool isFound = found != m_slots.end();
    if (slot) *slot = isFound ? static_cast<int>(found - m_slots.begin()) : kNoSlot;
    return isFound ? &*found : nullptr;
}

const TModalWindowRecord* CModalWindowTable::FindByOwner(const CBaseControl* owner, int* slot) const {
    return FindFirst([&](const TModalWindowRecord& record) { return record.owner == owner; }, slot);
}

const TModalWindowRecord* CModalWindowTable::FindByWindow(const CBaseControl* window, int* slot) const {
    return FindFirst([&](const TModalWindowRecord& record) { return record.window == window; }, slot);
}
