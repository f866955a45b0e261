#pragma once

#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Memory.h"

/// A private copy of a key, on the C library's heap.
class HashKey {
public:
    explicit HashKey(std::string_view text);
    HashKey(const HashKey& other) : HashKey(other.View()) {}
    HashKey(HashKey&& other) noexcept : m_text(std::exchange(other.m_text, nullptr)), m_size(other.m_size) {}
    HashKey& operator=(HashKey other) noexcept {
        std::swap(m_text, other.m_text);
        std::swap(m_size, other.m_size);
        return *this;
    }
    ~HashKey();

    std::string_view View() const { return {m_text, m_size}; }
    bool operator==(std::string_view text) const { return View() == text; }

private:
    char* m_text;
    std::size_t m_size;
};

/// Maps case-sensitive names to 32-bit values, such as list indexes; a pointer does not fit. Inserting a name again
/// hides the earlier value until the later one is removed. Nothing is allocated before the first insertion. The nodes
/// are the engine's, under the default tag; the buckets and the keys lie on the C library's heap.
class StringHashTable {
public:
    struct Node {
        HashKey key;
        uint32_t value = 0;
    };

    /// The table has 2 to the power `bits` buckets.
    constexpr explicit StringHashTable(int bits = 8) : m_bits(bits) {}

    void Insert(std::string_view key, uint32_t value);
    /// Removes the latest entry of `key`; false when there is none.
    bool Remove(std::string_view key);
    void Clear();

    const Node* FindNode(std::string_view key) const;
    /// False when `key` is absent or `value` is null.
    bool Find(std::string_view key, uint32_t* value) const;
    uint32_t Lookup(std::string_view key, uint32_t defaultValue) const;
    /// The value as a list index, -1 when `key` is absent.
    int LookupIndex(std::string_view key) const { return static_cast<int>(Lookup(key, UINT32_MAX)); }
    int Count() const { return m_count; }

    /// All entries, bucket by bucket and the latest of a bucket first: the table's own, or copies of them.
    std::vector<const Node*> ListEntries() const;
    std::vector<Node> CopyEntries() const;

private:
    size_t BucketOf(std::string_view key) const;

    int m_bits;
    int m_count = 0;
    using Chain = std::forward_list<Node, TaggedAllocator<Node, MemoryTag::Default>>;
    std::vector<Chain, CHeapAllocator<Chain>> m_buckets;
};
