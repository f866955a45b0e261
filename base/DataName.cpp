#include "base/DataName.h"

#include <algorithm>

#include "base/Format.h"

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

/// "C:" and the like.
bool HasDrive(std::string_view name) {
    return name.size() >= 2 && name[1] == ':';
}

/// A name ends at its first null character wherever it goes on as a C string, which every path to a file becomes.
std::string_view AsFileSystemSeesIt(std::string_view name) {
    return name.substr(0, name.find('\0'));
}

}  // namespace

bool HasParentStep(std::string_view path) {
    path = AsFileSystemSeesIt(path);
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find_first_of("/\\", start), path.size());
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

bool IsNameInsideGame(std::string_view name) {
    name = AsFileSystemSeesIt(name);
    return !(!name.empty() && IsSeparator(name.front())) && !HasDrive(name) && !HasParentStep(name);
}

std::string DescribeNameOutsideGame(std::string_view name, std::string_view file, int line) {
    const std::string refusal = Format("\"%s\" lies outside the game's folder and is not used", name);
    if (file.empty()) return refusal;
    return line > 0 ? Format("%s, line %d: %s", file, line, refusal) : Format("%s: %s", file, refusal);
}

int LineOfName(std::string_view text, std::string_view name) {
    const size_t at = name.empty() ? std::string_view::npos : text.find(name);
    if (at == std::string_view::npos) return 0;
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
}
