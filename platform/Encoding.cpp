/*
 * Converts between encodings one character at a time: a Take function removes a character from the
 * front of the input, and an Append or code page function writes it out. Taking removes at least
 * one unit even from bad input, so the loops end.
 */
#include "platform/Encoding.h"

#include "platform/CodePage.h"
#include "platform/Utf8.h"

namespace platform {
namespace {

constexpr char32_t kHighSurrogates = 0xd800;
constexpr char32_t kLowSurrogates = 0xdc00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstPaired = 0x10000;

// A unit below the range wraps round to a huge unsigned number, so one comparison tests both ends.
bool IsAmong(char32_t unit, char32_t surrogates) {
    return unit - surrogates < kSurrogateCount;
}

char32_t TakeUtf16Character(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (IsAmong(first, kLowSurrogates)) return kReplacementCharacter;
    if (!IsAmong(first, kHighSurrogates)) return first;
    // Only the lone high surrogate is used up; the unit after it is read next as a character of
    // its own.
    if (text.empty() || !IsAmong(text.front(), kLowSurrogates)) return kReplacementCharacter;

    const char32_t second = text.front();
    text.remove_prefix(1);
    // The pair 0xd83d 0xde00 gives 0x10000 + 0x3d * 0x400 + 0x200 = 0x1f600.
    return kFirstPaired + (first - kHighSurrogates) * kSurrogateCount + (second - kLowSurrogates);
}

void AppendUtf16(std::u16string& text, char32_t character) {
    if (character < kFirstPaired) {
        text += static_cast<char16_t>(character);
        return;
    }
    text += static_cast<char16_t>(kHighSurrogates + (character - kFirstPaired) / kSurrogateCount);
    text += static_cast<char16_t>(kLowSurrogates + (character - kFirstPaired) % kSurrogateCount);
}

void AppendUtf8(std::string& text, char32_t character) {
    constexpr char32_t kLeadMarks[] = {0x00, 0xc0, 0xe0, 0xf0};
    // Counts the bytes after the lead. 0x20ac reaches the first two limits, so two follow, and the
    // bytes are e2 82 ac.
    int following = (character >= 0x80) + (character >= 0x800) + (character >= kFirstPaired);
    text += static_cast<char>(kLeadMarks[following] | character >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3f));
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi) {
    std::string utf8;
    for (const char character : ansi) AppendUtf8(utf8, ToWideChar(character));
    return utf8;
}

std::string Utf8ToAnsi(std::string_view utf8) {
    std::string ansi;
    while (!utf8.empty()) ansi += ToAnsiChar(TakeUtf8Character(utf8));
    return ansi;
}

std::string Utf16ToUtf8(std::u16string_view wide) {
    std::string utf8;
    while (!wide.empty()) AppendUtf8(utf8, TakeUtf16Character(wide));
    return utf8;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string wide;
    while (!utf8.empty()) AppendUtf16(wide, TakeUtf8Character(utf8));
    return wide;
}

}  // namespace platform
