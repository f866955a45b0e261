/*
 * Keeps the open pop-ups by weak reference and decides which of them a press closes. Dead entries
 * may linger, so `CloseOutside` drops them before it reads the list.
 */
#include "Quib/DeskTop/PopUpWindowList.h"

#include "Quib/Controls/PopUpWindow.h"

void CPopUpWindowList::Add(CPopUpWindow* popup) {
    if (IndexOf(popup) < 0) m_entries.emplace_back(popup);
}

void CPopUpWindowList::Remove(const CBaseControl* popup) {
    // Dead entries go along with the named one, so `Remove(nullptr)` drops just the dead.
    std::erase_if(m_entries, [&](const CPopUpWindow* entry) { return !entry || entry == popup; });
}

int CPopUpWindowList::IndexOf(const CBaseControl* control) const {
    int index = Count() - 1;
    while (index >= 0 && GetAt(index) != control) --index;
    return index;
}

CPopUpWindow* CPopUpWindowList::GetNewest() const {
    for (int index = Count() - 1; index >= 0; --index) {
        if (CPopUpWindow* popup = GetAt(index)) return popup;
    }
    return nullptr;
}

void CPopUpWindowList::CloseOutside(const CBaseControl* pressed) {
    Remove(nullptr);
    if (m_entries.empty()) return;
    if (!pressed) return CloseAll();

    const int place = IndexOf(pressed);
    // For a pop-up in the list only the older ones are asked, otherwise all are; one that does not
    // count the press as outside keeps everything open.
    for (int index = (place > 0 ? place : Count()) - 1; index >= 0; --index) {
        if (!GetAt(index)->IsOutside(pressed)) return;
    }
    if (place == Count() - 1) return;
    // For a press elsewhere the oldest is enough: a menu takes its sub-menus with it.
    CloseFrom(place >= 0 ? place : 0);
}

void CPopUpWindowList::CloseFrom(int newest) {
    const CPopUpWindowList open = *this;  // each leaves the list as it closes
    for (int index = newest; index >= 0; --index) {
        if (CPopUpWindow* popup = open.GetAt(index)) popup->Close();
    }
}
