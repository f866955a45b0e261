#include "Quib/GUIShared/FileNames.h"

#include <algorithm>

#include "platform/Path.h"

namespace {

constexpr std::string_view kSeparators = "/\\";
constexpr size_t kNone = std::string_view::npos;

bool EndsInSeparator(std::string_view path) {
    return path.ends_with('/') || path.ends_with('\\');
}

/// Takes what stands before the first `delimiter` off `text`, and the delimiter with it.
std::string_view TakeField(std::string_view& text, char delimiter) {
    const std::string_view field = text.substr(0, text.find(delimiter));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

bool IsSameLetter(char a, char b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return fold(a) == fold(b);
}

/// For what follows a '*': takes the mask's next literal run off both, at its first occurrence in the name.
bool SkipToSegment(std::string_view& name, std::string_view& mask) {
    while (mask.starts_with('?')) mask.remove_prefix(1);
    const std::string_view segment = mask.substr(0, mask.find_first_of("*?"));
    const auto found = std::ranges::search(name, segment, IsSameLetter);
    mask.remove_prefix(segment.size());
    name = {found.end(), name.end()};
    return found.size() == segment.size();
}

bool MatchMask(std::string_view name, std::string_view mask) {
    if (mask == "*.*" || mask == "*" || std::ranges::equal(name, mask, IsSameLetter)) return true;
    if (mask.size() > name.size()) return false;
    while (!mask.empty()) {
        const char wanted = mask.front();
        mask.remove_prefix(1);
        if (wanted == '*') {
            if (!SkipToSegment(name, mask)) return false;
        } else {
            if (name.empty() || (wanted != '?' && !IsSameLetter(wanted, name.front()))) return false;
            name.remove_prefix(1);
        }
    }
    return true;
}

}  // namespace

TSmartStr JoinPath(std::string_view folder, std::string_view name) {
    TSmartStr path(folder);
    if (!folder.empty() && !EndsInSeparator(folder)) path += platform::kPathSeparator;
    path += name;
    return path;
}

TSmartStr ParentPath(std::string_view folder) {
    if (folder.size() > 1 && EndsInSeparator(folder)) folder.remove_suffix(1);
    const size_t cut = folder.find_last_of(kSeparators);
    if (cut == kNone) return {};
    return TSmartStr(cut == 0 ? "/" : folder.substr(0, cut));
}

bool MatchMaskList(std::string_view name, std::string_view masks) {
    while (masks.find(';') != kNone) {
        if (MatchMask(name, TakeField(masks, ';'))) return true;
    }
    return MatchMask(name, masks);
}

bool ParseFilterText(std::string_view text, std::vector<FileFilter>& filters) {
    while (!text.empty()) {
        const std::string_view description = TakeField(text, '|');
        if (text.empty()) return false;
        filters.push_back({description, TakeField(text, '|')});
    }
    return true;
}
