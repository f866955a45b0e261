#include "Quib/PropSystem/ObjectRefList.h"

#include <algorithm>

TObjectRef* CObjectRefList::FindByIndex(int32_t objectIndex) {
    const auto place = std::ranges::find(m_entries, objectIndex, &TObjectRef::object_index);
    return place != m_entries.end() ? &*place : nullptr;
}

TObjectRef* CObjectRefList::FindByObject(const CObjWithProps* object) {
    const auto place = std::ranges::find(m_entries, object, &TObjectRef::object);
    return place != m_entries.end() ? &*place : nullptr;
}
