/*
 * Cuts text into trimmed pieces without copying: the results are views into the caller's text,
 * which must outlive them.
 */
#include "host/services/Lines.h"

#include "base/Math.h"

namespace host {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(Min(text.find_first_not_of(kBlanks), text.size()));
    // For a text of blanks alone npos + 1 wraps to 0, giving an empty view.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string_view> ContentLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // Counts the line feed in; a last line without one runs to the end, so "a\nb" gives
        // lengths 2 and 1.
        const size_t length = Min(text.find('\n'), text.size() - 1) + 1;
        const std::string_view line = Trimmed(text.substr(0, length));
        if (!line.empty() && !line.starts_with("//")) lines.push_back(line);
        text.remove_prefix(length);
    }
    return lines;
}

}  // namespace host
