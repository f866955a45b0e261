#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Quib/PropSystem/WeakRef.h"

class CBaseControl;

struct TModalWindowRecord {
    WeakRef<CBaseControl> window;
    WeakRef<CBaseControl> owner;
    uint64_t turn = 0;  ///< higher for a window shown later
};

/// The windows that are shown modal, in numbered slots. A slot is free again when its window or its owner dies. A
/// pointer to a record is good until the next change.
class CModalWindowTable {
public:
    static constexpr int kNoSlot = -1;

    /// Takes the lowest free slot.
    void Add(CBaseControl* window, CBaseControl* owner);
    /// Frees the slot of this window.
    void Release(const CBaseControl* window);
    /// Frees every slot of which the control is the window or the owner.
    void Forget(const CBaseControl* control);

    bool IsEmpty() const { return GetCount() == 0; }
    int GetCount() const;
    int GetCapacity() const { return static_cast<int>(m_slots.size()); }

    /// Of an owner's windows, the one shown last. `slot` is optional.
    const TModalWindowRecord* FindByOwner(const CBaseControl* owner, int* slot = nullptr) const;
    const TModalWindowRecord* FindByWindow(const CBaseControl* window, int* slot = nullptr) const;

    /// For walks in the order of showing, during which the table may change: the record next above or below a turn.
    std::optional<TModalWindowRecord> GetAbove(uint64_t turn) const;
    std::optional<TModalWindowRecord> GetBelow(uint64_t turn) const;
    std::optional<TModalWindowRecord> GetBottom() const { return GetAbove(0); }
    std::optional<TModalWindowRecord> GetTop() const { return GetBelow(m_lastTurn + 1); }

private:
    static constexpr int kFirstCapacity = 8;

    template <class Predicate>
    const TModalWindowRecord* FindLatest(Predicate matches, int* slot) const;

    std::vector<TModalWindowRecord> m_slots{kFirstCapacity};
    uint64_t m_lastTurn = 0;
};
