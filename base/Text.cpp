/*
 * Implements text and path helpers that mostly work on views and return plain pointers. Those that
 * build a new text take the next buffer of a static set and fill it through TextWriter, which cuts
 * and terminates it. Each such function owns its set, so calls to one do not use up the buffers of
 * another. The remaining helpers return a position inside their argument or edit it in place.
 */
#include "base/Text.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/RotatingBuffers.h"
#include "base/TextWriter.h"
#include "platform/Utf8.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kSlashes = "/\\";
constexpr size_t kNotFound = std::string_view::npos;

template <class Char>
using ConversionBuffers = RotatingBuffers<Char, 16, 2048>;
using PathBuffers = RotatingBuffers<char, 4, 520>;

template <class Char, class View>
Char* WriteInto(std::span<Char> buffer, View text) {
    TextWriter writer(buffer);
    writer.Write(text);
    return writer.Finish();
}

void PutUtf16(TextWriter<char16_t>& writer, char32_t character) {
    constexpr char32_t kFirstPaired = 0x10000;
    if (character < kFirstPaired) {
        writer.Put(static_cast<char16_t>(character));
    } else {
        // The upper ten bits of the offset go into the first unit and the lower ten into the
        // second: 0x1F600 becomes 0xD83D 0xDE00. The second needs no subtraction, as 0x10000 has
        // no bits among the lower ten.
        writer.Put(static_cast<char16_t>(0xd800 + ((character - kFirstPaired) >> 10)));
        writer.Put(static_cast<char16_t>(0xdc00 + (character & 0x3ff)));
    }
}

size_t FileNameOffset(std::string_view path) {
    const size_t slash = path.find_last_of(kSlashes);
    return slash == kNotFound ? 0 : slash + 1;
}

}  // namespace

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    // The size test comes first because the subtraction would wrap for a text shorter than the
    // suffix.
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

char* CopyText(std::span<char> buffer, std::string_view text) {
    return WriteInto(buffer, text);
}

char16_t* CopyText(std::span<char16_t> buffer, std::u16string_view text) {
    return WriteInto(buffer, text);
}

bool IsNumber(std::string_view text, bool strict) {
    // Counts the characters that are not digits: "-12" has one and passes only when not strict. An
    // empty text has none and passes either way.
    return std::ssize(text) - std::ranges::count_if(text, IsDigit) <= (strict ? 0 : 1);
}

int LowestSetBit(uint32_t value) {
    return value == 0 ? -1 : std::countr_zero(value);
}

char16_t* Utf8ToWide(std::string_view text) {
    static ConversionBuffers<char16_t> buffers;
    TextWriter writer(buffers.Next());
    while (!text.empty()) PutUtf16(writer, platform::TakeUtf8Character(text));
    return writer.Finish();
}

char16_t* AnsiToWide(std::string_view text) {
    static ConversionBuffers<char16_t> buffers;
    return WriteInto(buffers.Next(), text);
}

char* WideToAnsi(std::u16string_view text) {
    static ConversionBuffers<char> buffers;
    return WriteInto(buffers.Next(), text);
}

char* TrimString(std::string_view text) {
    static RotatingBuffers<char, 16, 128> buffers;
    // For a text of blanks alone the search yields npos, which the minimum turns into the whole
    // size, leaving an empty word.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return CopyText(buffers.Next(), text.substr(0, text.find_first_of(kBlanks)));
}

const char* RemoveSpaces(const char* text) {
    if (*text != ' ') return text;

    static PathBuffers buffers;
    TextWriter writer(buffers.Next());
    for (; *text != '\0'; ++text) {
        if (*text != ' ') writer.Put(*text);
    }
    // The loop has moved `text` to its terminator, so an argument of spaces alone yields the empty
    // end of that argument, not a buffer.
    return writer.Stored() > 0 ? writer.Finish() : text;
}

const char* AfterSubstring(std::string_view pattern, const char* text) {
    if (!text) return nullptr;
    // Searching for an empty pattern would succeed at 0 and return the whole text, hence the
    // separate case.
    if (pattern.empty()) return text + std::strlen(text);
    const size_t found = std::string_view(text).find(pattern);
    return found == kNotFound ? text : text + found + pattern.size();
}

bool CutBeforeSubstring(char* text, std::string_view pattern) {
    const std::string_view whole = text;
    const size_t found = whole.find(pattern);
    if (found == kNotFound) return false;
    // The ranges can overlap, and the extra byte carries the terminator along: cutting "key=val"
    // before "=" moves five bytes. The pattern itself stays.
    std::memmove(text, text + found, whole.size() - found + 1);
    return true;
}

const char* SkipCommonPrefix(std::string_view prefix, const char* text) {
    const std::string_view whole = text;
    // The comparison stops at the end of the shorter text, so the result is at most the terminator
    // of `text`.
    return text + (std::ranges::mismatch(whole, prefix).in1 - whole.begin());
}

const char* FileNamePart(const char* path) {
    return path + FileNameOffset(path);
}

char* ForwardSlashesInPlace(char* path) {
    std::replace(path, path + std::strlen(path), '\\', '/');
    return path;
}

char* ToForwardSlashes(std::string_view path) {
    static PathBuffers buffers;
    return ForwardSlashesInPlace(CopyText(buffers.Next(), path));
}

char* StripExtension(std::string_view path) {
    static PathBuffers buffers;
    const size_t dot = path.rfind('.');
    // A dot before the file name belongs to a directory: in "maps.v2/readme" the dot is at 4 and
    // the name starts at 8, so nothing is cut.
    const bool hasExtension = dot != kNotFound && dot > 0 && dot >= FileNameOffset(path);
    return CopyText(buffers.Next(), hasExtension ? path.substr(0, dot) : path);
}
