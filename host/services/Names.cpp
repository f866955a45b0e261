#include "host/services/Names.h"

#include <algorithm>
#include <array>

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

int32_t RecentSpellings::Find(std::string_view name) {
    const size_t guess = (m_LastFound + 1) % m_Spellings.size();
    if (m_Spellings[guess].name == name) {
        m_LastFound = guess;
        return m_Spellings[guess].handle;
    }
    const auto found = std::ranges::find(m_Spellings, name, &Spelling::name);
    if (found == m_Spellings.end()) return -1;
    m_LastFound = static_cast<size_t>(found - m_Spellings.begin());
    return found->handle;
}

void RecentSpellings::Add(std::string_view name, int32_t handle) {
    m_Spellings[m_Next].name.assign(name);
    m_Spellings[m_Next].handle = handle;
    m_LastFound = m_Next;
    m_Next = (m_Next + 1) % m_Spellings.size();
}

void RecentSpellings::Clear() {
    m_Spellings = {};
}

}  // namespace host
