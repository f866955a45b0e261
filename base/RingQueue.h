#pragma once

#include <optional>
#include <utility>

/// A first-in first-out queue of at most `N` items, held in place. Index 0 and loops start at the oldest item.
template <class T, int N>
class RingQueue {
public:
    template <class Queue>
    struct Cursor {
        Queue* queue;
        int index;

        auto& operator*() const { return (*queue)[index]; }
        void operator++() { ++index; }
        bool operator==(const Cursor&) const = default;
    };

    static constexpr int Capacity() { return N; }
    int Count() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    bool IsFull() const { return m_count == N; }

    T& operator[](int index) { return m_items[(m_first + index) % N]; }
    const T& operator[](int index) const { return m_items[(m_first + index) % N]; }

    /// The queue must not be empty.
    T& Oldest() { return (*this)[0]; }
    const T& Oldest() const { return (*this)[0]; }
    T& Newest() { return (*this)[m_count - 1]; }
    const T& Newest() const { return (*this)[m_count - 1]; }

    Cursor<RingQueue> begin() { return {this, 0}; }
    Cursor<RingQueue> end() { return {this, m_count}; }
    Cursor<const RingQueue> begin() const { return {this, 0}; }
    Cursor<const RingQueue> end() const { return {this, m_count}; }

    /// A full queue drops `item` and answers false.
    bool Push(T item) {
        if (IsFull()) return false;
        (*this)[m_count++] = std::move(item);
        return true;
    }

    /// A full queue drops its oldest item to make room.
    void PushOverwriting(T item) {
        if (IsFull()) Pop();
        Push(std::move(item));
    }

    /// Takes the oldest item out: `while (auto request = queue.Pop()) ...`
    std::optional<T> Pop() {
        if (IsEmpty()) return std::nullopt;
        std::optional<T> item = std::move(Oldest());
        m_first = (m_first + 1) % N;
        --m_count;
        return item;
    }

    void Clear() {
        while (Pop()) {
        }
    }

private:
    T m_items[N] = {};
    int m_first = 0;
    int m_count = 0;
};
