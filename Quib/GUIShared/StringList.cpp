#include "Quib/GUIShared/StringList.h"

#include "base/Memory.h"
#include "base/Text.h"

int CStringList::AddString(const char* text) {
    return Add(std::unique_ptr<TSmartStr>(new (MemoryTag::Quib) TSmartStr(text)));
}

void CStringList::SetString(int index, const char* text) {
    if (index < 0) return;
    while (Count() <= index) AddString(nullptr);
    GetAt(index)->Assign(text);
}

int CStringList::FindString(const char* text) const {
    int index = Count() - 1;
    while (index >= 0 && *GetAt(index) != ViewOf(text)) --index;
    return index;
}

int CStringList::RemoveString(const char* text) {
    const int index = FindString(text);
    RemoveAt(index);
    return index;
}
