#pragma once

#include <cstddef>
#include <string_view>

// 8-bit text is Windows-1251 ("ANSI") whatever the process locale; wide text is UTF-16.

namespace platform {

/// What stands for a character that the code page lacks.
inline constexpr char kUnknownChar = '?';

namespace code_page {

inline constexpr unsigned kFirstIrregular = 0x80;
inline constexpr unsigned kFirstCyrillic = 0xc0;

/// Bytes 0x80 to 0xbf. The unassigned 0x98 keeps its value, so that every byte survives the way there and back.
inline constexpr std::u16string_view kIrregular =
    u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\x98™љ›њќћџ"
    u"\u00a0ЎўЈ¤Ґ¦§Ё©Є«¬\u00ad®Ї°±Ііґµ¶·ё№є»јЅѕї";
static_assert(kIrregular.size() == kFirstCyrillic - kFirstIrregular);

}  // namespace code_page

constexpr char16_t ToWideChar(char ansi) {
    using namespace code_page;
    const auto byte = static_cast<unsigned char>(ansi);
    if (byte < kFirstIrregular) return byte;
    if (byte < kFirstCyrillic) return kIrregular[byte - kFirstIrregular];
    return static_cast<char16_t>(u'А' + (byte - kFirstCyrillic));
}

constexpr char ToAnsiChar(char32_t character) {
    using namespace code_page;
    if (character < kFirstIrregular) return static_cast<char>(character);
    if (character >= u'А' && character <= u'я') return static_cast<char>(kFirstCyrillic + (character - u'А'));
    for (size_t i = 0; i < kIrregular.size(); ++i) {
        if (kIrregular[i] == character) return static_cast<char>(kFirstIrregular + i);
    }
    return kUnknownChar;
}

/// Whether a byte starts a two-byte character, of which this code page has none.
constexpr bool IsLeadByte(char) {
    return false;
}

// Case folding covers the letters of the code page: Latin and Cyrillic. Everything else stays as it is.

char ToLower(char ansi);
char ToUpper(char ansi);
char16_t ToLower(char16_t wide);
char16_t ToUpper(char16_t wide);

/// Negative, zero or positive, by the unsigned values of the lower-case characters.
int CompareNoCase(std::string_view a, std::string_view b);
int CompareNoCase(std::u16string_view a, std::u16string_view b);

bool EqualsNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::u16string_view a, std::u16string_view b);

/// Dictionary order, for names shown to people: signs, digits, Latin, Cyrillic, with case only breaking ties.
int Collate(std::string_view a, std::string_view b);

}  // namespace platform
