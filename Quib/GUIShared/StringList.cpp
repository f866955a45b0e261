/*
 * Edits and searches a list of owned strings by index or by text, with -1 standing for no entry.
 */
#include "Quib/GUIShared/StringList.h"

#include <new>

#include "base/ErrorHook.h"
#include "base/Memory.h"
#include "base/Text.h"

int CStringList::AddString(const char* text) {
    std::unique_ptr<TSmartStr> entry;
    try {
        entry.reset(new (MemoryTag::Quib) TSmartStr(text));
    } catch (const std::bad_alloc&) {
        ReportRuntimeError("CAdvList::AllocateItem, no memory allocated");
        return -1;
    }
    return Add(std::move(entry));
}

void CStringList::SetString(int index, const char* text) {
    // With two entries and index 4, three empty ones are appended, at 2, 3 and 4, before the last
    // takes the text.
    if (index < 0) return;
    // A list that can take no more entries would otherwise keep this loop running for ever.
    while (Count() <= index) {
        if (AddString(nullptr) < 0) return;
    }
    GetAt(index)->Assign(text);
}

int CStringList::FindString(const char* text) const {
    // Running off the front leaves -1, which an empty list yields at once.
    int index = Count() - 1;
    while (index >= 0 && *GetAt(index) != ViewOf(text)) --index;
    return index;
}

// Of several equal entries only the last goes.
int CStringList::RemoveString(const char* text) {
    const int index = FindString(text);
    RemoveAt(index);
    return index;
}
