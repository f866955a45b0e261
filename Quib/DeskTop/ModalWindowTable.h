#pragma once

#include <vector>

#include "Quib/PropSystem/WeakRef.h"

class CBaseControl;

struct TModalWindowRecord {
    WeakRef<CBaseControl> window;
    WeakRef<CBaseControl> owner;
};

/// The windows that are shown modal, in numbered slots that are searched from the lowest. A slot is free again when
/// its window or its owner dies. A pointer to a record is good until the next change.
class CModalWindowTable {
public:
    static constexpr int kNoSlot = -1;

    /// Takes the lowest free slot; when none is free, the table grows first and every window keeps its slot.
    void Add(CBaseControl* window, CBaseControl* owner);
    /// Frees the slot of this window.
    void Release(const CBaseControl* window);
    /// Frees every slot of which the control is the window or the owner.
    void Forget(const CBaseControl* control);

    bool IsEmpty() const { return GetCount() == 0; }
    int GetCount() const;
    int GetCapacity() const { return static_cast<int>(m_slots.size()); }
    /// The record in that slot, or null when the slot is free or out of range.
    const TModalWindowRecord* GetAt(int slot) const;

    /// The first occupied slot, from the lowest, whose owner or window the control is. `slot` is optional and gets
    /// `kNoSlot` when there is none.
    const TModalWindowRecord* FindByOwner(const CBaseControl* owner, int* slot = nullptr) const;
    const TModalWindowRecord* FindByWindow(const CBaseControl* window, int* slot = nullptr) const;

private:
    static constexpr int kFirstCapacity = 8;

    template <class Predicate>
    const TModalWindowRecord* FindFirst(Predicate matches, int* slot) const;

    std::vector<TModalWindowRecord> m_slots{kFirstCapacity};
};
