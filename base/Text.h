#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "platform/CodePage.h"

// Small operations on texts and paths. Where a result is said to rotate, it lies in a static buffer that the same
// function reuses after the stated number of calls; it is cut to fit and always terminated.

using platform::CompareNoCase;
using platform::EqualsNoCase;

constexpr bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

constexpr bool IsHexDigit(char character) {
    return IsDigit(character) || (character >= 'a' && character <= 'f') || (character >= 'A' && character <= 'F');
}

/// The text, or an empty one for a null pointer.
constexpr std::string_view ViewOf(const char* text) {
    return text ? text : "";
}

constexpr std::u16string_view ViewOf(const char16_t* text) {
    return text ? text : u"";
}

/// Whether the first and the last `sizeof(Word)` characters of the two are the same, which is all of them for up to
/// twice that many.
template <class Word>
[[gnu::always_inline]] inline bool HaveSameEnds(const char* a, const char* b, size_t size) {
    Word words[4];
    std::memcpy(&words[0], a, sizeof(Word));
    std::memcpy(&words[1], a + size - sizeof(Word), sizeof(Word));
    std::memcpy(&words[2], b, sizeof(Word));
    std::memcpy(&words[3], b + size - sizeof(Word), sizeof(Word));
    return ((words[0] ^ words[2]) | (words[1] ^ words[3])) == 0;
}

/// `a == b`, inline for the short texts that a frame compares by the hundred, such as the captions whose layouts are
/// kept: up to 16 characters take two reads of each, which overlap where there are fewer.
[[gnu::always_inline]] inline bool IsSameText(std::string_view a, std::string_view b) {
    const size_t size = a.size();
    if (size != b.size()) return false;
    if (size > 16) return a == b;
    if (size >= 8) return HaveSameEnds<uint64_t>(a.data(), b.data(), size);
    if (size >= 4) return HaveSameEnds<uint32_t>(a.data(), b.data(), size);
    return a == b;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);

/// Copies as much of `text` as fits beside a terminator. Returns the start of `buffer`.
char* CopyText(std::span<char> buffer, std::string_view text);
char16_t* CopyText(std::span<char16_t> buffer, std::u16string_view text);

/// Whether every character is a decimal digit. Unless `strict`, one may be something else, such as a sign or a point.
bool IsNumber(std::string_view text, bool strict);

/// The index of the lowest set bit, -1 for 0.
int LowestSetBit(uint32_t value);

// Each of these rotates through 16 buffers of 2047 characters. What the code page lacks becomes "?".
char16_t* Utf8ToWide(std::string_view text);
char16_t* AnsiToWide(std::string_view text);
char* WideToAnsi(std::u16string_view text);

/// The first word of `text`; blanks are space, tab, CR and LF. Rotates through 16 buffers of 127 characters.
char* TrimString(std::string_view text);

/// A text that begins with a space loses all its spaces (4 buffers of 519 characters); any other is returned itself.
const char* RemoveSpaces(const char* text);

/// What follows the first `pattern` in `text`: all of `text` when there is none, nothing for an empty pattern, and
/// null for a null text.
const char* AfterSubstring(std::string_view pattern, const char* text);

/// Removes what stands before the first `pattern` in `text`; false when there is none.
bool CutBeforeSubstring(char* text, std::string_view pattern);

/// What is left of `text` after the characters that it shares with the start of `prefix`.
const char* SkipCommonPrefix(std::string_view prefix, const char* text);

/// What follows the last slash of either kind.
const char* FileNamePart(const char* path);

char* ForwardSlashesInPlace(char* path);

// Each of these rotates through 4 buffers of 519 characters.
char* ToForwardSlashes(std::string_view path);
/// Cuts at the last '.' of the file's name, unless the path begins with it.
char* StripExtension(std::string_view path);
