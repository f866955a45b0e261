/*
 * Checks the text helpers: conversion between encodings, path handling, searching, trimming and
 * comparison. Many cases fix what happens at an edge, such as a full buffer, an empty string or a
 * null, because callers get a cut or unchanged text there and no error.
 */
#include "base/Text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/AnsiLiteral.h"

namespace {

TEST(Text, ConvertsBetweenEncodings) {
    EXPECT_EQ(ViewOf(Utf8ToWide("Ёж 😀")), u"Ёж 😀");
    EXPECT_EQ(ViewOf(AnsiToWide("Ёж"_ansi)), u"Ёж");
    // A character that the ANSI code page lacks turns into a question mark.
    EXPECT_STREQ(WideToAnsi(u"Ёж 中"), "Ёж ?"_ansi);
}

TEST(Text, CutsWhatItsBuffersCannotHold) {
    const std::string text(5000, 'x');
    // The limits are one below 2048, 128 and 520, which leaves room for the terminating zero.
    EXPECT_EQ(ViewOf(Utf8ToWide(text)).size(), 2047u);
    EXPECT_EQ(ViewOf(AnsiToWide(text)).size(), 2047u);
    EXPECT_EQ(ViewOf(WideToAnsi(std::u16string(5000, u'x'))).size(), 2047u);
    EXPECT_EQ(ViewOf(TrimString(text)).size(), 127u);
    EXPECT_EQ(ViewOf(ToForwardSlashes(text)).size(), 519u);
    EXPECT_EQ(ViewOf(StripExtension(text)).size(), 519u);
    EXPECT_EQ(ViewOf(RemoveSpaces((" " + text).c_str())).size(), 519u);
}

TEST(Text, TakesPathsApart) {
    EXPECT_STREQ(FileNamePart("a/b\\c.tga"), "c.tga");
    EXPECT_STREQ(FileNamePart("c.tga"), "c.tga");
    EXPECT_STREQ(ToForwardSlashes("\\a\\b"), "/a/b");
    for (const auto& [path, stripped] :
         {std::pair{"a.tar.gz", "a.tar"}, {"a.b\\c", "a.b\\c"}, {".cfg", ".cfg"}, {"a/.cfg", "a/"}, {"", ""}}) {
        EXPECT_STREQ(StripExtension(path), stripped);
    }
}

TEST(Text, FindsSubstringsAndPrefixes) {
    EXPECT_STREQ(AfterSubstring("data/", "game/data/x"), "x");
    EXPECT_STREQ(AfterSubstring("none", "text"), "text");
    EXPECT_STREQ(AfterSubstring("", "text"), "");
    // Where nothing matches the text comes back whole, so a null text comes back as null.
    EXPECT_EQ(AfterSubstring("a", nullptr), nullptr);
    EXPECT_STREQ(SkipCommonPrefix("maps/a", "maps/b"), "b");
    EXPECT_STREQ(SkipCommonPrefix("maps/a", "ma"), "");
    EXPECT_TRUE(StartsWithNoCase("Maps/a", "mAPS"));
    EXPECT_FALSE(EndsWithNoCase("ga", ".TGA"));

    // The cut edits the text in place, so it needs a writable array; a literal would not do.
    char path[] = "game/data/x";
    EXPECT_FALSE(CutBeforeSubstring(path, "none"));
    EXPECT_TRUE(CutBeforeSubstring(path, "data"));
    EXPECT_STREQ(path, "data/x");
}

TEST(Text, DropsBlanks) {
    EXPECT_STREQ(TrimString(" \t\r\none two"), "one");
    EXPECT_STREQ(TrimString("  "), "");
    EXPECT_STREQ(RemoveSpaces(" a b "), "ab");
    // Without a blank at the front the text is returned as it is, inner and trailing blanks
    // included.
    EXPECT_STREQ(RemoveSpaces("a b "), "a b ");
    EXPECT_STREQ(RemoveSpaces("  "), "");
}

TEST(Text, ANumberMayHoldOneOtherCharacterUnlessStrict) {
    EXPECT_TRUE(IsNumber("", true));
    // One character that is no digit is tolerated; "-1.5" has two, the sign and the point, and
    // fails even when not strict.
    EXPECT_TRUE(IsNumber("12x4", false));
    EXPECT_FALSE(IsNumber("12x4", true));
    EXPECT_FALSE(IsNumber("-1.5", false));
}

TEST(Text, IsSameTextTellsEveryDifferenceOfAnyLength) {
    // Up to 16 characters are read as two words that overlap: a difference anywhere, and in the length, must tell.
    for (size_t length = 0; length <= 20; ++length) {
        const std::string text(length, 'a');
        EXPECT_TRUE(IsSameText(text, std::string(length, 'a'))) << length;
        EXPECT_FALSE(IsSameText(text, std::string(length + 1, 'a'))) << length;
        // Moves a single difference through each position, so a byte that the comparison skips
        // would show; lengths 17 to 20 go beyond the two-word reading.
        for (size_t at = 0; at < length; ++at) {
            std::string other = text;
            other[at] = 'b';
            EXPECT_FALSE(IsSameText(text, other)) << length << " at " << at;
        }
    }
}

}  // namespace
