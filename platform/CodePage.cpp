/*
 * Folds case and compares text in the 8-bit code page and in UTF-16, both from one list of
 * alphabets. Single bytes go through two tables made while compiling, and wide characters search
 * the list at each call. The comparisons share one loop, CompareBy, and differ only in the key
 * that it takes from a character.
 */
#include "platform/CodePage.h"

#include <array>

namespace platform {
namespace {

/// A run of capitals and the run of small letters that matches it.
struct Alphabet {
    char16_t upper;
    char16_t lower;
    int count;
};

constexpr Alphabet kAlphabets[] = {{u'A', u'a', 26}, {u'А', u'а', 32}, {u'Ѐ', u'ѐ', 16}, {u'Ґ', u'ґ', 1}};

constexpr char16_t ChangeCase(char16_t wide, char16_t Alphabet::*from, char16_t Alphabet::*to) {
    for (const Alphabet& alphabet : kAlphabets) {
        const int index = wide - alphabet.*from;
        // For 'C' the index is 2, which gives 'c'. Characters before a run give a negative index
        // and those after it one that is too large, so both fall through unchanged.
        if (index >= 0 && index < alphabet.count) return static_cast<char16_t>(alphabet.*to + index);
    }
    return wide;
}

consteval std::array<char, 256> MakeCaseTable(char16_t Alphabet::*from, char16_t Alphabet::*to) {
    std::array<char, 256> table{};
    for (size_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = ToAnsiChar(ChangeCase(ToWideChar(static_cast<char>(byte)), from, to));
    }
    return table;
}

constexpr auto kLowerCase = MakeCaseTable(&Alphabet::upper, &Alphabet::lower);
constexpr auto kUpperCase = MakeCaseTable(&Alphabet::lower, &Alphabet::upper);

int AnsiKey(char ansi) {
    return static_cast<unsigned char>(ToLower(ansi));
}

int WideKey(char16_t wide) {
    return ToLower(wide);
}

int CaseKey(char ansi) {
    // A capital gives 1 and everything else 0, so on a tie "a" comes before "A".
    return ansi != ToLower(ansi);
}

/// Signs keep their byte value; digits and letters follow them all.
int DictionaryKey(char ansi) {
    constexpr std::u16string_view kOrder =
        u"0123456789abcdefghijklmnopqrstuvwxyzабвгґдђѓеёєжзѕиіїйјклљмнњопрстћќуўфхцчџшщъыьэюя";
    const size_t place = kOrder.find(ToWideChar(ToLower(ansi)));
    // Adding 256 puts each listed character above any byte value: '~' gives 126, '0' gives 256 and
    // 'a' gives 266.
    return place == std::u16string_view::npos ? static_cast<unsigned char>(ansi) : 256 + static_cast<int>(place);
}

template <auto Key, class Text>
int CompareBy(Text a, Text b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] == b[i]) continue;
        // Different characters can share a key, as 'A' and 'a' do when case is ignored; the loop
        // then goes on.
        if (const int difference = Key(a[i]) - Key(b[i])) return difference;
    }
    // When one text begins with the other, the shorter comes first.
    return (a.size() > b.size()) - (a.size() < b.size());
}

}  // namespace

char ToLower(char ansi) {
    return kLowerCase[static_cast<unsigned char>(ansi)];
}

char ToUpper(char ansi) {
    return kUpperCase[static_cast<unsigned char>(ansi)];
}

char16_t ToLower(char16_t wide) {
    return ChangeCase(wide, &Alphabet::upper, &Alphabet::lower);
}

char16_t ToUpper(char16_t wide) {
    return ChangeCase(wide, &Alphabet::lower, &Alphabet::upper);
}

int CompareNoCase(std::string_view a, std::string_view b) {
    return CompareBy<AnsiKey>(a, b);
}

int CompareNoCase(std::u16string_view a, std::u16string_view b) {
    return CompareBy<WideKey>(a, b);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

int Collate(std::string_view a, std::string_view b) {
    const int order = CompareBy<DictionaryKey>(a, b);
    // Case is looked at only after the whole texts tie: "Ab" comes before "aC" because b precedes
    // c, although the capital alone would put it last.
    return order != 0 ? order : CompareBy<CaseKey>(a, b);
}

}  // namespace platform
