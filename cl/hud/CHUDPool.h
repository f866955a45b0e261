#pragma once

#include <optional>
#include <utility>

#include "base/FxPool.h"

/// Room for a fixed number of objects, allocated once. Unlike the nodes of an FxPool, an object is constructed when it
/// is taken and destroyed when it is released.
template <class T>
class CHUDPool {
public:
    explicit CHUDPool(int capacity) : m_items(capacity) {}

    /// Null when the pool is exhausted.
    template <class... Args>
    T* Allocate(Args&&... args) {
        std::optional<T>* item = m_items.Take();
        return item ? &item->emplace(std::forward<Args>(args)...) : nullptr;
    }

    void Release(const T& object) {
        std::optional<T>* item = m_items.NodeAt(IndexOf(object));
        item->reset();
        m_items.Release(item);
    }

    /// The object must be one of this pool's.
    int IndexOf(const T& object) const {
        int index = 0;
        while (At(index) != &object) ++index;
        return index;
    }

    /// Null where no object is.
    T* At(int index) const {
        std::optional<T>* item = m_items.NodeAt(index);
        return item && *item ? &**item : nullptr;
    }

private:
    FxPool<std::optional<T>> m_items;
};
