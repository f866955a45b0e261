#include "Quib/DeskTop/ModalWindowTable.h"

#include <algorithm>

#include "Quib/Controls/BaseControl.h"

namespace {

bool IsOccupied(const TModalWindowRecord& slot) {
    return slot.turn != 0 && slot.window && slot.owner;
}

}  // namespace

void CModalWindowTable::Add(CBaseControl* window, CBaseControl* owner) {
    const size_t slot = std::ranges::find_if_not(m_slots, IsOccupied) - m_slots.begin();
    if (slot == m_slots.size()) m_slots.resize(slot + slot / 3 + 2);
    m_slots[slot] = {window, owner, ++m_lastTurn};
}

void CModalWindowTable::Release(const CBaseControl* window) {
    if (int slot; FindByWindow(window, &slot)) m_slots[slot] = {};
}

void CModalWindowTable::Forget(const CBaseControl* control) {
    for (TModalWindowRecord& slot : m_slots) {
        if (slot.window == control || slot.owner == control) slot = {};
    }
}

int CModalWindowTable::GetCount() const {
    return static_cast<int>(std::ranges::count_if(m_slots, IsOccupied));
}

template <class Predicate>
const TModalWindowRecord* CModalWindowTable::FindLatest(Predicate matches, int* slot) const {
    const TModalWindowRecord* latest = nullptr;
    for (const TModalWindowRecord& record : m_slots) {
        if (IsOccupied(record) && matches(record) && (!latest || record.turn > latest->turn)) latest = &record;
    }
    if (slot) *slot = latest ? static_cast<int>(latest - m_slots.data()) : kNoSlot;
    return latest;
}

const TModalWindowRecord* CModalWindowTable::FindByOwner(const CBaseControl* owner, int* slot) const {
    return FindLatest([&](const TModalWindowRecord& record) { return record.owner == owner; }, slot);
}

const TModalWindowRecord* CModalWindowTable::FindByWindow(const CBaseControl* window, int* slot) const {
    return FindLatest([&](const TModalWindowRecord& record) { return record.window == window; }, slot);
}

std::optional<TModalWindowRecord> CModalWindowTable::GetBelow(uint64_t turn) const {
    const auto* below = FindLatest([&](const TModalWindowRecord& record) { return record.turn < turn; }, nullptr);
    return below ? std::optional(*below) : std::nullopt;
}

std::optional<TModalWindowRecord> CModalWindowTable::GetAbove(uint64_t turn) const {
    std::optional<TModalWindowRecord> above;
    for (const TModalWindowRecord& record : m_slots) {
        if (IsOccupied(record) && record.turn > turn && (!above || record.turn < above->turn)) above = record;
    }
    return above;
}
