#include "Quib/PropSystem/ObjectManager.h"

#include <algorithm>

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/ObjWithProps.h"

namespace {

constexpr int kLastNameNumber = 1000;

}  // namespace

void CObjectManager::Add(CObjWithProps* object, CClassInfo* classInfo, int key) {
    Insert({.object = object, .class_info = classInfo, .key = key, .serial = object->GetSerial()});
}

void CObjectManager::Add(void* object, CClassInfo* classInfo, int key) {
    if (classInfo && classInfo->IsDerivedFrom(CObjWithProps::kClassName)) {
        Add(static_cast<CObjWithProps*>(object), classInfo, key);
    } else {
        Insert({.object = object, .class_info = classInfo, .key = key});
    }
}

void CObjectManager::Insert(const TObjectEntry& entry) {
    const auto [place, isNew] = m_entries.try_emplace(entry.object, entry);
    if (isNew) {
        m_order.push_back(&place->second);
    } else {
        ++place->second.registration_count;
    }
}

void CObjectManager::RemoveEntry(const TObjectEntry* entry) {
    if (!entry) return;
    // Young objects are the likeliest to go.
    const auto place = std::find(m_order.rbegin(), m_order.rend(), entry);
    if (place == m_order.rend()) return;
    m_order.erase(std::next(place).base());
    m_entries.erase(m_entries.find(entry->object));
    ++s_departures;
}

template <class Predicate>
const TObjectEntry* CObjectManager::FindFirst(Predicate matches, int* index) const {
    const auto place = std::ranges::find_if(m_order, matches);
    const bool found = place != m_order.end();
    if (index) *index = found ? static_cast<int>(place - m_order.begin()) : -1;
    return found ? *place : nullptr;
}

const TObjectEntry* CObjectManager::FindObject(const void* object, int* index) const {
    if (index) return FindFirst([object](const TObjectEntry* entry) { return entry->object == object; }, index);
    const auto place = m_entries.find(object);
    return place != m_entries.end() ? &place->second : nullptr;
}

const TObjectEntry* CObjectManager::FindByKey(int key, int* index) const {
    return FindFirst([key](const TObjectEntry* entry) { return entry->key == key; }, index);
}

const TObjectEntry* CObjectManager::FindObjectByName(std::string_view name, int* index) const {
    const auto hasName = [name](const TObjectEntry* entry) {
        const CObjWithProps* object = entry->AsToolkitObject();
        return entry->class_info && object && object->GetName() == name;
    };
    return FindFirst(hasName, index);
}

TSmartStr CObjectManager::MakeUniqueName(const char* prefix) const {
    for (int number = 1;; ++number) {
        TSmartStr name = va("%s%d", prefix, number);
        if (number == kLastNameNumber || !FindObjectByName(name)) return name;
    }
}

bool IsLiveObject(const void* object) {
    return g_toolkit.pObjectManager && g_toolkit.pObjectManager->FindObject(object);
}
