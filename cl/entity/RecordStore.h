#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Memory.h"
#include "cl/entity/PresenceBits.h"

/// Records by number. Once a number has had a record, that record's address holds for as long as the store lives,
/// through removal, replacement and growth, so effects may point at it. All of it lies under the client's bulk tag.
///
///     for (auto [number, entity] : store) ...
template <class T>
class RecordStore {
public:
    static constexpr int32_t kNone = PresenceBits::kNone;
    /// Numbers come from the network, so they must not be able to ask for any amount of memory.
    static constexpr int32_t kMaxCapacity = 1 << 16;

    struct Entry {
        int32_t number;
        T& record;
    };

    /// Visits the present records in ascending order.
    struct Cursor {
        const RecordStore* store;
        int32_t number;
        Entry operator*() const { return {number, *store->m_Records[number]}; }
        void operator++() { number = store->Next(number); }
        bool operator==(const Cursor&) const = default;
    };

    explicit RecordStore(int32_t capacity = 0) { Resize(capacity); }

    int32_t GetCapacity() const { return m_Bits.GetBitCount(); }
    int32_t GetCount() const { return m_Bits.GetSetCount(); }
    bool Contains(int32_t number) const { return m_Bits.IsSet(number); }

    /// Null when the number is absent.
    T* Find(int32_t number) const { return Contains(number) ? m_Records[number].get() : nullptr; }

    int32_t First() const { return Next(kNone); }
    int32_t Next(int32_t number) const { return m_Bits.FindAfter(number); }
    Cursor begin() const { return {this, First()}; }
    Cursor end() const { return {this, kNone}; }

    /// Grows to that capacity; never shrinks.
    void Resize(int32_t capacity) {
        if (capacity <= GetCapacity() || capacity > kMaxCapacity) return;
        m_Records.resize(capacity);
        m_Bits.Grow(capacity);
    }

    /// Makes a record in the place of the one that the number had. Null, with nothing changed, for a number that no
    /// store can hold. The arguments must not refer to the old record.
    template <class... Args>
    T* Emplace(int32_t number, const Args&... args) {
        if (number < 0 || number > kMaxCapacity - kGrowthMargin) return nullptr;
        if (number >= GetCapacity()) Resize(number + kGrowthMargin);

        std::unique_ptr<T>& record = m_Records[number];
        if (record) {
            // The old record ends before the new one takes its place. Copied over as it stands, it would lose what it
            // still holds: a looping sound would play on for ever, and nothing would free its marks or stop its sounds.
            std::destroy_at(record.get());
            std::construct_at(record.get(), args...);
        } else {
            record = MakeTagged<T>(MemoryTag::Client, args...);
        }
        m_Bits.Set(number, true);
        return record.get();
    }

    /// Only marks the number as absent: the record stays until it is replaced.
    void Remove(int32_t number) { m_Bits.Set(number, false); }

private:
    static constexpr int32_t kGrowthMargin = 5;

    std::vector<std::unique_ptr<T>, TaggedAllocator<std::unique_ptr<T>, MemoryTag::Client>> m_Records;
    PresenceBits m_Bits;
};
