#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "base/Memory.h"
#include "base/PoolLinks.h"

/// Room for a fixed number of objects, allocated once and outside the memory of a level. An object is constructed when
/// it is taken and destroyed when it is released.
template <class T>
class CHUDPool {
public:
    explicit CHUDPool(int capacity)
        : m_links(capacity),
          m_items(MakeTaggedArray<std::optional<T>>(MemoryTag::Default, static_cast<size_t>(capacity))) {}

    /// Null when the pool is exhausted.
    template <class... Args>
    T* Allocate(Args&&... args) {
        const int index = m_links.Take();
        return index == PoolLinks::kNone ? nullptr : &Item(index).emplace(std::forward<Args>(args)...);
    }

    void Release(const T& object) {
        const int index = IndexOf(object);
        Item(index).reset();
        m_links.Release(index);
    }

    /// The object must be one of this pool's.
    int IndexOf(const T& object) const {
        int index = m_links.Newest();
        while (At(index) != &object) index = m_links.Older(index);
        return index;
    }

    /// Null where no object is.
    T* At(int index) const { return m_links.IsInUse(index) ? &*Item(index) : nullptr; }

private:
    std::optional<T>& Item(int index) const { return m_items[static_cast<size_t>(index)]; }

    PoolLinks m_links;
    std::unique_ptr<std::optional<T>[]> m_items;
};
