#include "host/services/Names.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace host {
namespace {

/// Each character as the canonical spelling has it.
const std::array<char, 256>& CanonicalTable() {
    static const std::array<char, 256> table = [] {
        std::array<char, 256> canonical{};
        for (size_t i = 0; i < canonical.size(); ++i) {
            const auto character = static_cast<char>(i);
            canonical[i] = character == '\\' ? '/' : platform::ToLower(character);
        }
        return canonical;
    }();
    return table;
}

/// The bytes of a spelling as they stand, eight at a time.
uint64_t HashSpelling(std::string_view spelling) {
    constexpr uint64_t kMultiplier = 0x9e3779b97f4a7c15;  // 2 to the 64th over the golden ratio
    uint64_t hash = spelling.size();
    const auto add = [&](uint64_t word) { hash = (hash ^ word) * kMultiplier; };
    const auto wordAt = [&](size_t offset) {
        uint64_t word;
        std::memcpy(&word, spelling.data() + offset, sizeof word);
        return word;
    };

    if (spelling.size() < sizeof(uint64_t)) {
        for (const char character : spelling) add(static_cast<unsigned char>(character));
    } else {
        // The last word overlaps the one before it where the length is no multiple of eight.
        for (size_t offset = 0; offset + sizeof(uint64_t) < spelling.size(); offset += sizeof(uint64_t)) {
            add(wordAt(offset));
        }
        add(wordAt(spelling.size() - sizeof(uint64_t)));
    }
    // A multiplication carries a bit only upwards, and names that differ in their last characters differ in the
    // highest bits; these steps bring them down to the low bits that pick a slot.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccd;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53;
    return hash ^ (hash >> 33);
}

}  // namespace

std::string CanonicalName(std::string_view name) {
    std::string canonical(name);
    Canonicalize(canonical);
    return canonical;
}

void Canonicalize(std::string& name) {
    for (char& character : name) character = character == '\\' ? '/' : platform::ToLower(character);
}

bool EqualsCanonical(std::string_view a, std::string_view b) {
    const std::array<char, 256>& table = CanonicalTable();
    const auto canonical = [&](char character) { return table[static_cast<unsigned char>(character)]; };
    return std::ranges::equal(a, b, [&](char x, char y) { return x == y || canonical(x) == canonical(y); });
}

uint64_t HashCanonical(std::string_view name) {
    const std::array<char, 256>& table = CanonicalTable();
    uint64_t hash = 14695981039346656037U;
    for (const char character : name) {
        hash ^= static_cast<unsigned char>(table[static_cast<unsigned char>(character)]);
        hash *= 1099511628211U;
    }
    return hash;
}

int32_t SpellingIndex::FindByHash(std::string_view spelling) {
    const auto place = static_cast<uint32_t>(SlotOf(spelling, HashSpelling(spelling)));
    if (m_Slots[place].handle == -1) return -1;
    m_Slots[m_nLastFound].next = place;
    m_nLastFound = place;
    return m_Slots[place].handle;
}

void SpellingIndex::Add(std::string_view spelling, int32_t handle) {
    if (handle == -1) return;
    if (2 * (m_nTaken + 1) > m_Slots.size()) Grow();
    const uint64_t hash = HashSpelling(spelling);
    Slot& slot = m_Slots[SlotOf(spelling, hash)];
    if (slot.handle != -1) return;
    slot = {.hash = hash, .handle = handle, .spelling = std::string(spelling)};
    ++m_nTaken;
}

void SpellingIndex::Clear() {
    m_Slots.clear();
    m_nTaken = 0;
    m_nLastFound = 0;
}

size_t SpellingIndex::SlotOf(std::string_view spelling, uint64_t hash) const {
    const size_t mask = m_Slots.size() - 1;
    for (size_t place = hash & mask;; place = (place + 1) & mask) {
        const Slot& slot = m_Slots[place];
        if (slot.handle == -1 || (slot.hash == hash && slot.spelling == spelling)) return place;
    }
}

void SpellingIndex::Grow() {
    constexpr size_t kFirstSize = 64;
    std::vector<Slot> slots(std::max(kFirstSize, 2 * m_Slots.size()));
    std::swap(slots, m_Slots);
    // The slots of the order that was learnt move, so it is learnt again.
    for (Slot& slot : slots) {
        slot.next = kNoSlot;
        if (slot.handle != -1) m_Slots[SlotOf(slot.spelling, slot.hash)] = std::move(slot);
    }
    m_nLastFound = 0;
}

}  // namespace host
