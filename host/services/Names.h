#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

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

/// The spellings of names last looked up, as they stood, with their handles: a client asks for a few names again and
/// again, mostly in the same order, so the spelling after the last one found is tried first.
class RecentSpellings {
public:
    /// -1 for a spelling that is not among them.
    int32_t Find(std::string_view name);
    void Add(std::string_view name, int32_t handle);
    void Clear();

private:
    struct Spelling {
        std::string name;
        int32_t handle = -1;
    };
    std::array<Spelling, 16> m_Spellings;
    size_t m_Next = 0;
    size_t m_LastFound = 0;
};

}  // namespace host
