#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CodePage.h"

namespace host {

struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return platform::CompareNoCase(a, b) < 0; }
};

/// Values by names in which case does not matter. A value stays where it is while others come and go.
template <class Value>
using NameMap = std::map<std::string, Value, LessNoCase>;

/// The one spelling of a resource's name: lower case, with forward slashes.
std::string CanonicalName(std::string_view name);
/// CanonicalName in place, for a caller that keeps the string's room from call to call.
void Canonicalize(std::string& name);
/// Whether two names have one canonical spelling, compared as they stand.
bool EqualsCanonical(std::string_view a, std::string_view b);
/// FNV-1a over the name's canonical spelling, which it does not build.
uint64_t HashCanonical(std::string_view name);

/// The handles of names by their spellings as they stood when they were asked for. A client asks for a few names
/// again and again and a name keeps its handle for good, so every spelling is kept: finding one hashes its bytes a
/// word at a time and compares it with the spellings of that hash, folding nothing. A client mostly asks for them in
/// the same order, so the spelling that followed the last one found, the time before, is compared first.
class SpellingIndex {
public:
    /// -1 for a spelling that was never added.
    int32_t Find(std::string_view spelling) {
        if (m_Slots.empty()) return -1;
        const uint32_t guess = m_Slots[m_nLastFound].next;
        if (guess == kNoSlot || m_Slots[guess].spelling != spelling) return FindByHash(spelling);
        m_nLastFound = guess;
        return m_Slots[guess].handle;
    }
    /// A spelling that is there keeps its handle. -1 is no handle to add.
    void Add(std::string_view spelling, int32_t handle);
    void Clear();

private:
    static constexpr uint32_t kNoSlot = UINT32_MAX;

    struct Slot {
        uint64_t hash = 0;
        int32_t handle = -1;  ///< -1 while the slot is free
        /// The slot of the spelling that was found after this one, the last time.
        uint32_t next = kNoSlot;
        std::string spelling;
    };

    /// Find of a spelling that was not found after the last one, the time before.
    int32_t FindByHash(std::string_view spelling);
    /// Where the spelling lies, or the free slot where it would go.
    size_t SlotOf(std::string_view spelling, uint64_t hash) const;
    void Grow();

    /// Open addressing: a power of two long, at most half of it taken, and a spelling lies at the first slot from its
    /// hash on that it finds free or its own.
    std::vector<Slot> m_Slots;
    size_t m_nTaken = 0;
    /// The slot of the spelling found last.
    uint32_t m_nLastFound = 0;
};

}  // namespace host
