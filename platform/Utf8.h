#pragma once

#include <string_view>

namespace platform {

/// What stands for bytes that are not UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xfffd;

/// Removes the first character from a text that is not empty, and returns it. Stray, cut-off and overlong sequences,
/// surrogates and values beyond Unicode give kReplacementCharacter.
constexpr char32_t TakeUtf8Character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xc0 || lead > 0xf4) return kReplacementCharacter;

    const int following = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    char32_t character = lead & (0x3fu >> following);
    for (int i = 0; i < following; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
        character = (character << 6) | (text.front() & 0x3f);
        text.remove_prefix(1);
    }

    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    return character < kSmallest[following] || character > 0x10ffff || isSurrogate ? kReplacementCharacter : character;
}

}  // namespace platform
