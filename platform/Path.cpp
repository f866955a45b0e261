#include "platform/Path.h"

#include "platform/CodePage.h"

namespace platform {

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*") return true;

    // Only the latest star ever has to swallow more: whatever an earlier one could take, this one can take too.
    size_t afterStar = std::string_view::npos;
    size_t swallowed = 0;
    size_t inPattern = 0;
    for (size_t inName = 0; inName < name.size();) {
        const char wanted = inPattern < pattern.size() ? pattern[inPattern] : '\0';
        if (wanted == '*') {
            afterStar = ++inPattern;
            swallowed = inName;
        } else if (wanted == '?' || (wanted && ToLower(wanted) == ToLower(name[inName]))) {
            ++inPattern;
            ++inName;
        } else if (afterStar != std::string_view::npos) {
            inPattern = afterStar;
            inName = ++swallowed;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('*', inPattern) == std::string_view::npos;
}

}  // namespace platform
