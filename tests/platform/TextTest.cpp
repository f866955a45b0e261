/*
 * Pins down the text conversions and comparisons with literals of known bytes. The _ansi suffix
 * turns a UTF-8 literal into Windows-1251, so the byte-wise functions get one byte per letter,
 * while plain and u literals feed the UTF-8 and UTF-16 sides.
 */
#include <gtest/gtest.h>

#include "platform/AnsiLiteral.h"
#include "platform/CodePage.h"
#include "platform/Encoding.h"

namespace platform {
namespace {

TEST(CodePage, LiteralsBecomeWindows1251) {
    EXPECT_STREQ("Отмена 1"_ansi, "\xce\xf2\xec\xe5\xed\xe0 1");
    EXPECT_STREQ("ЂЁё№€™їя"_ansi, "\x80\xa8\xb8\xb9\x88\x99\xbf\xff");
    EXPECT_STREQ(""_ansi, "");
}

TEST(CodePage, EveryByteSurvivesUtf8) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(bytes)), bytes);
    // Each character without a place in the code page gives one question mark, however many bytes
    // it takes: here two, three and four.
    EXPECT_EQ(Utf8ToAnsi("é日\U00010410"), "???");
}

TEST(CodePage, FoldsLatinAndCyrillicLettersOnly) {
    const std::string_view upper = "AZАЯЁЂЏЎІҐ@[№§"_ansi;
    const std::string_view lower = "azаяёђџўіґ@[№§"_ansi;
    for (size_t i = 0; i < upper.size(); ++i) {
        EXPECT_EQ(ToLower(upper[i]), lower[i]) << i;
        EXPECT_EQ(ToUpper(lower[i]), upper[i]) << i;
        EXPECT_EQ(ToLower(ToWideChar(upper[i])), ToWideChar(lower[i])) << i;
        EXPECT_EQ(ToUpper(ToWideChar(lower[i])), ToWideChar(upper[i])) << i;
    }
}

TEST(CodePage, ComparesWithoutRegardToCase) {
    EXPECT_TRUE(EqualsNoCase("Ёлка.TGA"_ansi, "ёЛКА.tga"_ansi));
    EXPECT_TRUE(EqualsNoCase(u"Ёлка", u"ёЛКА"));
    EXPECT_LT(CompareNoCase("a", "B"), 0);
    EXPECT_LT(CompareNoCase("ab", "ABC"), 0);
    // Cyrillic а is byte 0xe0 and z is 0x7a, so bytes must compare as unsigned; as a signed char
    // the first would be -32.
    EXPECT_GT(CompareNoCase("а"_ansi, "z"), 0);
}

TEST(CodePage, CollatesLikeADictionary) {
    // Case only breaks ties: a comes before A, yet ab comes before B.
    const char* const sorted[] = {"_x", "1", "a", "A", "ab", "B", "Ель"_ansi, "ёж"_ansi, "Жук"_ansi};
    for (size_t i = 1; i < std::size(sorted); ++i) {
        EXPECT_LT(Collate(sorted[i - 1], sorted[i]), 0) << i;
        EXPECT_GT(Collate(sorted[i], sorted[i - 1]), 0) << i;
    }
}

TEST(Encoding, ConvertsSequencesOfEveryLength) {
    EXPECT_EQ(Utf8ToUtf16("aя€\U0001f600"), u"aя€\U0001f600");
    EXPECT_EQ(Utf16ToUtf8(u"aя€\U0001f600"), "aя€\U0001f600");
}

TEST(Encoding, ReplacesBrokenSequencesAndKeepsWhatFollows) {
    for (const std::string broken :
         {"\x80", "\xd0", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
        EXPECT_EQ(Utf8ToUtf16(broken), u"\ufffd");
        // The three bytes of an encoded surrogate give a single replacement, and the x after them
        // is not swallowed.
        EXPECT_EQ(Utf8ToUtf16(broken + "x"), u"\ufffdx");
    }
    EXPECT_EQ(Utf16ToUtf8(u"\xdc00-\xd800-\xd800"), "\ufffd-\ufffd-\ufffd");
}

}  // namespace
}  // namespace platform
