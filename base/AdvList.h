#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "base/ErrorHook.h"
#include "base/PointerArray.h"

/// Whether a list searches for an item before adding it. Lists that are filled in bulk allow duplicates to save the
/// search.
enum class Duplicates { Refused, Allowed };

/// The growable list of the menus and the toolkit. Items keep their order and their addresses. `Item` says who owns
/// them:
///
///     CAdvList<std::unique_ptr<CForm>> forms;  // frees its items; a copy holds copies of them
///     CAdvList<CForm*> shown;                  // only refers to them
///     for (CForm* form : forms) ...
///
/// An owned item is copied by its `Clone()` if it has one, otherwise by its copy constructor.
template <class Item, Duplicates kDuplicates = Duplicates::Refused>
class CAdvList {
public:
    using Element = typename std::pointer_traits<Item>::element_type;

    /// Goes by index, so the list may change during a loop: items added are visited, and the end is never overrun.
    template <int kStep>
    struct Cursor {
        struct End {};

        const CAdvList* list;
        int index;

        Element* operator*() const { return list->GetAt(index); }
        void operator++() { index = kStep < 0 && index > list->Count() ? list->Count() - 1 : index + kStep; }
        bool operator!=(End) const { return list->IsValidIndex(index); }
        Cursor begin() const { return *this; }
        End end() const { return {}; }
    };

    constexpr CAdvList() = default;
    /// A full list grows by `growStep` entries instead of doubling.
    constexpr explicit CAdvList(int growStep) : m_array(growStep) {}
    CAdvList(const CAdvList& other) { Assign(other); }
    CAdvList(CAdvList&& other) noexcept { m_array.Swap(other.m_array); }
    ~CAdvList() { RemoveAll(); }

    CAdvList& operator=(const CAdvList& other) {
        Assign(other);
        return *this;
    }

    CAdvList& operator=(CAdvList&& other) noexcept {
        CAdvList taken(std::move(other));
        m_array.Swap(taken.m_array);
        return *this;
    }

    int Count() const { return m_array.Count(); }
    bool IsEmpty() const { return Count() == 0; }
    int Capacity() const { return m_array.Capacity(); }
    bool IsValidIndex(int index) const { return m_array.IsValidIndex(index); }

    /// Null outside the list.
    Element* GetAt(int index) const { return static_cast<Element*>(m_array.GetAt(index)); }
    Element* operator[](int index) const { return GetAt(index); }
    /// An index in the list, for loops over thousands that know their bounds.
    Element* UncheckedAt(int index) const { return static_cast<Element*>(m_array.UncheckedAt(index)); }
    /// The items as the untyped entries that the list keeps, each the address of its element.
    void* const* Entries() const { return m_array.Entries(); }
    Element* First() const { return GetAt(0); }
    Element* Last() const { return GetAt(Count() - 1); }

    Cursor<1> begin() const { return {this, 0}; }
    typename Cursor<1>::End end() const { return {}; }
    /// For a loop from the last item to the first, which may remove the item it stands on.
    Cursor<-1> Reversed() const { return {this, Count() - 1}; }

    /// The highest index that holds `item`, or -1.
    int IndexOf(const Element* item) const { return m_array.IndexOf(item); }
    bool Contains(const Element* item) const { return IndexOf(item) >= 0; }

    /// The index of the first item for which `matches(const Element&)` holds, or -1.
    template <class Predicate>
    int FindIndex(Predicate matches) const {
        for (int index = 0; index < Count(); ++index) {
            if (GetAt(index) && matches(*GetAt(index))) return index;
        }
        return -1;
    }

    template <class Predicate>
    Element* FindIf(Predicate matches) const {
        return GetAt(FindIndex(matches));
    }

    template <class Predicate>
    Element* FindLastIf(Predicate matches) const {
        for (Element* item : Reversed()) {
            if (item && matches(*item)) return item;
        }
        return nullptr;
    }

    /// Returns the item's index. A refused duplicate is reported, and the index is that of the entry already there.
    int Add(Item item) { return InsertAt(Count(), std::move(item)); }

    /// As `Add`, before `index`; an index outside the list means the end.
    /// -1 when a full array cannot grow; then an owned item is freed.
    int InsertAt(int index, Item item) {
        void* entry = ToEntry(std::move(item));
        const int present = kDuplicates == Duplicates::Refused ? m_array.FindDuplicate(entry) : -1;
        if (present >= 0) return present;
        const int taken = m_array.InsertAt(index, entry);
        if (taken < 0) Free(entry);
        return taken;
    }

    /// Makes a new item at the end of an owning list.
    template <class Made = Element, class... Args>
    Made& Emplace(Args&&... args) {
        static_assert(kOwnsItems);
        Made* item = new Made(std::forward<Args>(args)...);
        if (m_array.InsertAt(Count(), static_cast<Element*>(item)) < 0) {
            delete item;
            throw std::bad_alloc();
        }
        return *item;
    }

    /// As `Emplace`, for callers that go on without the item: an item that cannot be made is reported, nothing is
    /// added, and the result is null. So is an array that cannot grow, which reports only its own failure.
    template <class Made = Element, class... Args>
    Made* TryEmplace(Args&&... args) {
        static_assert(kOwnsItems);
        Made* item = nullptr;
        try {
            item = new Made(std::forward<Args>(args)...);
        } catch (const std::bad_alloc&) {
            ReportRuntimeError(kNoMemoryForItem);
            return nullptr;
        }
        if (m_array.InsertAt(Count(), static_cast<Element*>(item)) < 0) {
            delete item;
            return nullptr;
        }
        return item;
    }

    /// Takes an item out of the list and hands it to the caller; null when there is no such item.
    [[nodiscard]] Item TakeAt(int index) { return ToItem(m_array.RemoveAt(index)); }
    [[nodiscard]] Item Take(const Element* item) { return TakeAt(IndexOf(item)); }

    /// An owned item is freed after it has left the list, and before the array shrinks. Nothing happens when there is
    /// no such item.
    void RemoveAt(int index) {
        if (!IsValidIndex(index)) return;
        Free(m_array.Detach(index));
        m_array.ShrinkIfSpare();
    }
    bool Remove(const Element* item) {
        const int index = IndexOf(item);
        RemoveAt(index);
        return index >= 0;
    }

    /// Owned items are freed from the first to the last; meanwhile their destructors see the freed entries as null.
    void RemoveAll() {
        if constexpr (kOwnsItems) {
            for (int index = 0; index < Count(); ++index) ToItem(m_array.Exchange(index, nullptr)).reset();
        }
        m_array.Clear();
    }

    /// Replaces the items and the grow step by those of `source`.
    void Assign(const CAdvList& source) {
        // Emptied first and then filled from itself, a list assigned to itself would lose every item.
        if (this == &source) return;
        RemoveAll();
        m_array.SetGrowStep(source.m_array.GrowStep());
        for (Element* item : source) Add(CopyItem(item));
    }

    /// Puts a copy of `source` into `slot`, as the copy of a list makes one, without adding it to the list. An owning
    /// list first frees what the slot holds: its own entry after taking it out, any other item with a report. A null
    /// source only takes the slot's item out of the list and frees it, when it is an entry; the slot is then null, as
    /// it would otherwise hold a freed item. A list that only refers to its items puts `source` itself into the slot.
    void CopyItem(Element*& slot, const Element* source) {
        if constexpr (!kOwnsItems) {
            slot = const_cast<Element*>(source);
        } else {
            const int index = slot ? IndexOf(slot) : -1;
            if (!source) {
                if (index < 0) return;
                RemoveAt(index);
                slot = nullptr;
                return;
            }
            if (index >= 0) {
                RemoveAt(index);
            } else if (slot) {
                ReportRuntimeError("CAdvList::CopyItem, destination item not in list...will be destroyed.");
                Free(slot);
            }
            slot = CopyItem(const_cast<Element*>(source)).release();
        }
    }

    /// Puts the item at `from` at index `to`; the items between close the gap. A bad index is reported.
    void MoveItem(int from, int to) { m_array.MoveItem(from, to); }

    /// Enlarges the array once; -1 means the list's own step.
    void Grow(int step = -1) { m_array.Grow(step); }

private:
    static constexpr bool kOwnsItems = !std::is_pointer_v<Item>;
    static constexpr const char* kNoMemoryForItem = "CAdvList::AllocateItem, no memory allocated";

    static Item ToItem(void* entry) { return Item(static_cast<Element*>(entry)); }

    static void* ToEntry(Item item) {
        if constexpr (kOwnsItems) {
            return const_cast<std::remove_const_t<Element>*>(item.release());
        } else {
            return const_cast<std::remove_const_t<Element>*>(item);
        }
    }

    static void Free(void* entry) {
        if constexpr (kOwnsItems) ToItem(entry).reset();
    }

    /// A copy that cannot be made is reported, and the slot is null.
    static Item CopyItem(Element* source) {
        if constexpr (!kOwnsItems) {
            return source;
        } else {
            if (!source) return nullptr;
            try {
                return NewCopy(source);
            } catch (const std::bad_alloc&) {
                ReportRuntimeError(kNoMemoryForItem);
                return nullptr;
            }
        }
    }

    static Item NewCopy(Element* source) {
        if constexpr (requires { source->Clone(); }) {
            return Item(source->Clone());
        } else if constexpr (std::is_copy_constructible_v<Element>) {
            return Item(new Element(*source));
        } else {
            ReportRuntimeError("CAdvList::LowCopyItem, illegal call. method not overriden.");
            return Item(new Element());
        }
    }

    PointerArray m_array;
};
