#include "base/DataName.h"

#include <algorithm>

#include "base/Format.h"

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

/// A name ends at its first null character wherever it goes on as a C string, which every path to a file becomes.
bool EndsName(std::string_view name, size_t at) {
    return at == name.size() || name[at] == '\0';
}

}  // namespace

// Both checks pass over the characters, as far as the first null, and build nothing: a restore checks every name
// that it reads.
bool HasParentStep(std::string_view path) {
    // A parent step holds two dots side by side, which most names have nowhere: a search of the whole text shows it.
    if (path.find("..") == std::string_view::npos) return false;
    // The dots that the current part holds so far, or -1 once it holds anything else.
    int dots = 0;
    for (size_t at = 0;; ++at) {
        if (EndsName(path, at) || IsSeparator(path[at])) {
            if (dots == 2) return true;
            if (EndsName(path, at)) return false;
            dots = 0;
        } else if (dots >= 0) {
            dots = path[at] == '.' && dots < 2 ? dots + 1 : -1;
        }
    }
}

bool IsNameInsideGame(std::string_view name) {
    if (EndsName(name, 0)) return true;
    const bool leadingSeparator = IsSeparator(name[0]);
    const bool drive = name.size() >= 2 && name[1] == ':';  // "C:" and the like
    return !leadingSeparator && !drive && !HasParentStep(name);
}

std::string DescribeNameOutsideGame(std::string_view name, std::string_view file, int line) {
    std::string refusal = Format("\"%s\" lies outside the game's folder and is not used", name);
    if (file.empty()) return refusal;
    return line > 0 ? Format("%s, line %d: %s", file, line, refusal) : Format("%s: %s", file, refusal);
}

int LineOfName(std::string_view text, std::string_view name) {
    const size_t at = name.empty() ? std::string_view::npos : text.find(name);
    if (at == std::string_view::npos) return 0;
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
}
