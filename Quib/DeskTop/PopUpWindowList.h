#pragma once

#include <vector>

#include "Quib/PropSystem/WeakRef.h"

class CBaseControl;
class CPopUpWindow;

/// The open pop-ups, the oldest first. It does not own them.
class CPopUpWindowList {
public:
    /// One that is in the list keeps its place.
    void Add(CPopUpWindow* popup);
    void Remove(const CBaseControl* popup);

    int Count() const { return static_cast<int>(m_entries.size()); }
    /// Null outside the list, and for a pop-up that has died away from the desktop.
    CPopUpWindow* GetAt(int index) const { return index >= 0 && index < Count() ? m_entries[index].Get() : nullptr; }
    CPopUpWindow* GetNewest() const;

    void CloseAll() { CloseFrom(Count() - 1); }
    /// Closes what a press on `pressed`, or on nothing, has left behind.
    void CloseOutside(const CBaseControl* pressed);

private:
    int IndexOf(const CBaseControl* control) const;
    /// From that index down to the oldest.
    void CloseFrom(int newest);

    std::vector<WeakRef<CPopUpWindow>> m_entries;
};
