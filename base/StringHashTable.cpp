/*
 * Implements a chained hash table whose keys are private copies. Lookups go through FindNode,
 * which walks one chain from its front; insertion also happens at the front, so the latest entry
 * of a name is met first. The bucket count is fixed at the first insertion and the chains are
 * never rehashed.
 */
#include "base/StringHashTable.h"

#include <cstdlib>
#include <cstring>
#include <new>

HashKey::HashKey(std::string_view text)
    : m_text(static_cast<char*>(std::malloc(text.size() + 1))), m_size(text.size()) {
    if (!m_text) throw std::bad_alloc();
    std::memcpy(m_text, text.data(), text.size());
    m_text[text.size()] = '\0';
}

HashKey::~HashKey() {
    std::free(m_text);
}

void StringHashTable::Insert(std::string_view key, uint32_t value) {
    if (m_buckets.empty()) m_buckets.resize(size_t{1} << m_bits);
    m_buckets[BucketOf(key)].push_front({HashKey(key), value});
    // Counted only after the node exists, so a failed allocation leaves the count right. Hidden
    // entries count too.
    ++m_count;
}

bool StringHashTable::Remove(std::string_view key) {
    const Node* latest = FindNode(key);
    if (!latest) return false;
    // Matches by address, not by key, so an earlier entry of the same name survives and becomes
    // visible again.
    m_buckets[BucketOf(key)].remove_if([latest](const Node& node) { return &node == latest; });
    --m_count;
    return true;
}

void StringHashTable::Clear() {
    *this = StringHashTable(m_bits);
}

const StringHashTable::Node* StringHashTable::FindNode(std::string_view key) const {
    if (m_buckets.empty()) return nullptr;
    for (const Node& node : m_buckets[BucketOf(key)]) {
        if (node.key == key) return &node;
    }
    return nullptr;
}

bool StringHashTable::Find(std::string_view key, uint32_t* value) const {
    const Node* node = FindNode(key);
    if (!node || !value) return false;
    *value = node->value;
    return true;
}

uint32_t StringHashTable::Lookup(std::string_view key, uint32_t defaultValue) const {
    const Node* node = FindNode(key);
    return node ? node->value : defaultValue;
}

std::vector<const StringHashTable::Node*> StringHashTable::ListEntries() const {
    std::vector<const Node*> entries;
    for (const auto& bucket : m_buckets) {
        for (const Node& node : bucket) entries.push_back(&node);
    }
    return entries;
}

std::vector<StringHashTable::Node> StringHashTable::CopyEntries() const {
    std::vector<Node> entries;
    for (const auto& bucket : m_buckets) entries.insert(entries.end(), bucket.begin(), bucket.end());
    return entries;
}

// Requires allocated buckets, since the mask comes from their number. The first character has
// weight 0: "ab" sums to 0 * 97 + 1 * 98 = 98, and so does "bb".
size_t StringHashTable::BucketOf(std::string_view key) const {
    uint32_t sum = 0;
    uint8_t weight = 0;
    for (const char character : key) sum += weight++ * static_cast<uint8_t>(character);

    // The sum is folded onto the index in at most four pieces.
    uint32_t folded = sum;
    // With 8 bits, a sum of 0x1234 ends in bucket 0x34 ^ 0x12 = 0x26. The second condition keeps
    // the shift below the width of the sum.
    for (int piece = 1; piece < 4 && piece * m_bits < 32; ++piece) folded ^= sum >> (piece * m_bits);
    return folded & (m_buckets.size() - 1);
}
