#pragma once

#include <string_view>

/// Without the spaces at both ends; other blanks stay.
constexpr std::string_view TrimSpaces(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

/// How the toolkit drops an extension: "font/a.b.jfn" gives "font/a". A path whose first dot lies in a folder's name
/// stays whole.
constexpr std::string_view CutAtFirstDot(std::string_view path) {
    const size_t dot = path.find('.');
    return path.find_first_of("/\\", dot) == std::string_view::npos ? path.substr(0, dot) : path;
}

/// What stands between the last separator and the last dot: "cursors\a.b.cur" gives "a.b".
constexpr std::string_view FileStem(std::string_view path) {
    const size_t separator = path.find_last_of("/\\");
    if (separator != std::string_view::npos) path.remove_prefix(separator + 1);
    return path.substr(0, path.rfind('.'));
}
