#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Which side of a text lies at its position: top or left, the middle, bottom or right.
enum class TextAlign : int32_t { Start, Centre, End };

/// Nothing for a word that is neither of the two sides nor "center".
constexpr std::optional<TextAlign> ParseAlignWord(std::string_view word, std::string_view start, std::string_view end) {
    if (word == start) return TextAlign::Start;
    if (word == end) return TextAlign::End;
    return word == "center" ? std::optional(TextAlign::Centre) : std::nullopt;
}

constexpr std::optional<TextAlign> ParseVerticalAlign(std::string_view word) {
    return ParseAlignWord(word, "top", "bottom");
}

constexpr std::optional<TextAlign> ParseHorizontalAlign(std::string_view word) {
    return ParseAlignWord(word, "left", "right");
}
