#pragma once

#include <memory>

#include "base/Memory.h"
#include "base/PoolLinks.h"

/// A fixed number of nodes in one block of client memory. The nodes in use form a list from the newest (the head) to
/// the oldest (the tail); the links are the pool's, so `T` needs none. Nodes are constructed once, with the pool: one
/// that is taken again holds what its last user left in it, and the node released last is the next one taken.
///
///     for (Spark& spark : pool) {
///         if (!Update(spark)) pool.Release(&spark);
///     }
///
/// A loop may release any node and take new ones; going from the head it does not visit the new ones.
template <class T>
class FxPool {
public:
    struct End {};

    template <class Node>
    struct Cursor {
        Node* nodes;
        PoolLinks::Walk walk;

        Node& operator*() const { return nodes[walk.Current()]; }
        void operator++() { walk.Advance(); }
        bool operator!=(End) const { return walk.Current() != PoolLinks::kNone; }
    };

    template <class Node, PoolLinks::Order order>
    struct PlaceCursor {
        Node* nodes;
        PoolLinks::Place<order> place;

        Node& operator*() const { return nodes[place.Current()]; }
        void operator++() { place.Advance(); }
        bool operator!=(End) const { return place.Current() != PoolLinks::kNone; }
    };

    /// A walk in one direction, which the range holds while its cursor keeps its place apart, in registers.
    template <class Node, PoolLinks::Order order>
    class Range {
    public:
        Range(Node* nodes, const PoolLinks& links) : m_nodes(nodes), m_walk(links, order) {}

        PlaceCursor<Node, order> begin() { return {m_nodes, PoolLinks::Place<order>(m_walk)}; }
        End end() const { return {}; }

    private:
        Node* m_nodes;
        PoolLinks::Walk m_walk;
    };

    /// The memory that the pool takes for each node of its capacity.
    static constexpr size_t kBytesPerNode = sizeof(T) + PoolLinks::kBytesPerSlot;

    explicit FxPool(int capacity) : m_links(capacity), m_nodes(MakeTaggedArray<T>(MemoryTag::Client, Capacity())) {}

    int Count() const { return m_links.Count(); }
    int Capacity() const { return m_links.Capacity(); }
    bool IsEmpty() const { return Count() == 0; }
    bool IsFull() const { return Count() == Capacity(); }

    /// Releases every node.
    void Init() { m_links.Init(); }

    /// A free node, now the head; null when the pool is full.
    T* Take() { return NodeAt(m_links.Take()); }

    /// As `Take`, but a full pool gives up its oldest node. Null only for a pool without capacity.
    T* TakeOrRecycle() {
        if (IsFull()) m_links.Release(m_links.Oldest());
        return Take();
    }

    /// A node that is null or already free is ignored.
    void Release(const T* node) { m_links.Release(IndexOf(node)); }
    bool IsActive(const T* node) const { return m_links.IsInUse(IndexOf(node)); }

    // Null where there is no such node. `Next` goes towards the tail, `Prev` towards the head.
    T* Head() const { return NodeAt(m_links.Newest()); }
    T* Tail() const { return NodeAt(m_links.Oldest()); }
    T* Next(const T* node) const { return NodeAt(m_links.Older(IndexOf(node))); }
    T* Prev(const T* node) const { return NodeAt(m_links.Newer(IndexOf(node))); }

    /// The place in the block of one of this pool's nodes; -1 for null.
    int IndexOf(const T* node) const { return node ? static_cast<int>(node - m_nodes.get()) : PoolLinks::kNone; }
    /// The node at that place, in use or not; null outside the block.
    T* NodeAt(int index) const { return index >= 0 && index < Capacity() ? &m_nodes[index] : nullptr; }

    Cursor<T> begin() { return {m_nodes.get(), {m_links, PoolLinks::Order::NewestFirst}}; }
    Cursor<const T> begin() const { return {m_nodes.get(), {m_links, PoolLinks::Order::NewestFirst}}; }
    End end() const { return {}; }
    // The same walks, from the head or from the tail, in fewer instructions a node than the pool's own cursor.
    Range<T, PoolLinks::Order::NewestFirst> NewestFirst() { return {m_nodes.get(), m_links}; }
    Range<T, PoolLinks::Order::OldestFirst> OldestFirst() { return {m_nodes.get(), m_links}; }
    Range<const T, PoolLinks::Order::OldestFirst> OldestFirst() const { return {m_nodes.get(), m_links}; }

private:
    PoolLinks m_links;
    std::unique_ptr<T[]> m_nodes;
};
