#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/SmartStr.h"

class CClassInfo;
class CObjWithProps;

/// What is known of a live object without calling it.
struct TObjectEntry {
    /// Null when the object's class does not derive from `CObjWithProps`.
    CObjWithProps* AsToolkitObject() const { return serial != 0 ? static_cast<CObjWithProps*>(object) : nullptr; }

    void* object = nullptr;
    CClassInfo* class_info = nullptr;
    int registration_count = 1;
    int key = -1;
    uint32_t serial = 0;  ///< 0 for an object that is no `CObjWithProps`
};

/// The registry of live objects, which tells whether a pointer can still be used. It does not own them. Finding an
/// object by its address, adding one and removing one take constant time, the last two on average, in whatever order
/// objects go; `index`, its place in the order of registration or -1, costs a scan.
class CObjectManager {
public:
    CObjectManager() = default;
    CObjectManager(const CObjectManager&) = delete;
    CObjectManager& operator=(const CObjectManager&) = delete;
    ~CObjectManager() { ++s_departures; }

    /// Adding an object again only counts; one `Remove` takes it out.
    void Add(CObjWithProps* object, CClassInfo* classInfo, int key = -1);
    void Add(void* object, CClassInfo* classInfo, int key = -1);
    void Remove(const void* object) { RemoveEntry(FindObject(object)); }
    void RemoveByKey(int key) { RemoveEntry(FindByKey(key)); }
    void RemoveEntry(const TObjectEntry* entry);

    const TObjectEntry* FindObject(const void* object, int* index = nullptr) const;
    /// These two answer the oldest match.
    const TObjectEntry* FindByKey(int key, int* index = nullptr) const;
    const TObjectEntry* FindObjectByName(std::string_view name, int* index = nullptr) const;

    /// The prefix followed by the first number from 1 that makes a name no live object has, or else by 1000.
    TSmartStr MakeUniqueName(const char* prefix) const;

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    /// Oldest first; good until an object comes or goes.
    std::span<const TObjectEntry* const> GetEntries() const;

    /// Counts the objects that have left any manager, and the managers that have gone, since the program started.
    static uint64_t GetDepartures() { return s_departures; }

private:
    struct Record {
        TObjectEntry entry;
        mutable size_t place;  ///< in `m_order`, which `Compact` moves
    };

    void Insert(const TObjectEntry& entry);
    template <class Predicate>
    const TObjectEntry* FindFirst(Predicate matches, int* index) const;
    /// Closes the gaps that departures left in the order.
    void Compact() const;

    std::unordered_map<const void*, Record> m_entries;
    // The order of registration. A departure leaves a gap rather than moving those after it, since a burst of them
    // (a parent destroys its children oldest first) would move the rest of the list once for each.
    mutable std::vector<const TObjectEntry*> m_order;
    mutable size_t m_gaps = 0;
    static inline uint64_t s_departures = 0;
};

/// Whether `g_toolkit.pObjectManager` exists and holds `object`. A pointer that is kept across calls should be a
/// `WeakRef`.
bool IsLiveObject(const void* object);
