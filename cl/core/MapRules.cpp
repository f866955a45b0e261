/*
 * Compares whole words of a space-separated list, so a part of a name never matches.
 */
#include "cl/core/MapRules.h"

#include "base/Math.h"
#include "base/Text.h"
#include "engine/XMapInfo.h"

bool MapSupportsGameRules(const XMapInfo& map, const char* rules) {
    std::string_view rest = map.gameRules;
    while (!rest.empty()) {
        const std::string_view name = rest.substr(0, rest.find(' '));
        if (!name.empty() && name == ViewOf(rules)) return true;
        // The last name has no space behind it, hence the Min.
        rest.remove_prefix(Min(name.size() + 1, rest.size()));
    }
    return false;
}
