#include "Quib/PropSystem/ObjectManager.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/ObjWithProps.h"

namespace {

constexpr int kLastNameNumber = 1000;

}  // namespace

// An object of a toolkit class keeps its serial number in the entry even while the class has no class information
// yet: a weak reference compares it, and would read the live object as gone.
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
    const auto [place, isNew] = m_entries.try_emplace(entry.object, Record{entry, m_order.size()});
    if (isNew) {
        m_order.push_back(&place->second.entry);
    } else {
        ++place->second.entry.registration_count;
    }
}

void CObjectManager::RemoveEntry(const TObjectEntry* entry) {
    if (!entry) return;
    const auto place = m_entries.find(entry->object);
    if (place == m_entries.end() || &place->second.entry != entry) return;
    m_order[place->second.place] = nullptr;
    ++m_gaps;
    m_entries.erase(place);
    ++s_departures;
    // Once the gaps outnumber the entries, so that closing them costs at most two steps a departure.
    if (m_gaps * 2 > m_order.size()) Compact();
}

void CObjectManager::Compact() const {
    if (m_gaps == 0) return;
    std::erase(m_order, nullptr);
    m_gaps = 0;
    for (size_t place = 0; place < m_order.size(); ++place) {
        m_entries.find(m_order[place]->object)->second.place = place;
    }
    // A burst of departures gives its memory back.
    if (m_order.capacity() > 2 * m_order.size()) m_order.shrink_to_fit();
}

std::span<const TObjectEntry* const> CObjectManager::GetEntries() const {
    Compact();
    return m_order;
}

template <class Predicate>
const TObjectEntry* CObjectManager::FindFirst(Predicate matches, int* index) const {
    int position = 0;
    for (const TObjectEntry* entry : m_order) {
        if (!entry) continue;
        if (matches(entry)) {
            if (index) *index = position;
            return entry;
        }
        ++position;
    }
    if (index) *index = -1;
    return nullptr;
}

const TObjectEntry* CObjectManager::FindObject(const void* object, int* index) const {
    if (index) return FindFirst([object](const TObjectEntry* entry) { return entry->object == object; }, index);
    const auto place = m_entries.find(object);
    return place != m_entries.end() ? &place->second.entry : nullptr;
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
