/*
 * Covers the check that keeps a name inside the game's folder, and the message for a name that
 * fails it. The cases turn on three things in the text: a part of two dots, a separator at the
 * start and a colon as the second character. LineOfName finds the line number that
 * DescribeNameOutsideGame can print.
 */
#include "base/DataName.h"

#include <gtest/gtest.h>

namespace {

// A colon marks a drive only in second place, whatever byte precedes it: 1:x is refused, while
// ab:/c and font:x pass. Bytes above 7f are ordinary characters, so a part made of ff and two dots
// is three characters long and does not step up.
TEST(DataName, ANameWithAParentStepADriveOrALeadingSeparatorLeavesTheGame) {
    // Only a part of exactly two dots steps up; a part is what lies between separators of either kind.
    for (const char* inside : {"font/menu",
                               "waves\\ambient\\wind",
                               "a..b/c",
                               "..x",
                               "textures/ui/hud/x.",
                               "",
                               "...",
                               "a/.../b",
                               "x..",
                               "a..b",
                               ".\\x",
                               "./x",
                               "a/./b",
                               "a\\.",
                               "a//b",
                               "a\\/b",
                               "font:x",
                               "ab:/c",
                               "\xc3\xa9t\xc3\xa9/\xff..",
                               "\xe9/\xe9.."}) {
        EXPECT_TRUE(IsNameInsideGame(inside)) << inside;
    }
    for (const char* outside : {"../outside/font",
                                "font/../../x",
                                "a\\..\\..\\b",
                                "..",
                                "/etc/fonts",
                                "\\fonts\\x",
                                "C:/pictures/x",
                                "c:x",
                                "font/..",
                                "..\\x",
                                "a/../b",
                                "a\\..",
                                "a/..\\b",
                                "a\\../b",
                                "../",
                                "..\\",
                                "/",
                                "\\",
                                "C:",
                                "1:x",
                                "\xe9:x",
                                "\xe9/../x",
                                "\xff\\.."}) {
        EXPECT_FALSE(IsNameInsideGame(outside)) << outside;
    }
    // A path ends at a null character, however much a text holds after it.
    using std::string_view_literals::operator""sv;
    // The sv literals keep the embedded nulls, which a plain C string would lose. The first text
    // counts as waves/.. and leaves the folder; x, a null and a colon count as just x.
    EXPECT_FALSE(IsNameInsideGame("waves/..\0\0/x"sv));
    EXPECT_TRUE(HasParentStep("a/..\0b"sv));
    EXPECT_TRUE(IsNameInsideGame("waves/x\0/../.."sv));
    EXPECT_TRUE(IsNameInsideGame("\0/x"sv));
    EXPECT_TRUE(IsNameInsideGame("\0:x"sv));
    EXPECT_TRUE(IsNameInsideGame("x\0:"sv));
    EXPECT_TRUE(IsNameInsideGame("a/..x\0"sv));
    EXPECT_FALSE(IsNameInsideGame("a/..\0x"sv));
    EXPECT_FALSE(IsNameInsideGame("C:\0"sv));
}

TEST(DataName, TheRefusalNamesTheFileAndTheLineOfTheName) {
    EXPECT_EQ(DescribeNameOutsideGame("/x", "ui/main.hud", 7),
              "ui/main.hud, line 7: \"/x\" lies outside the game's folder and is not used");
    EXPECT_EQ(DescribeNameOutsideGame("/x", "saves/a.jcl", 0),
              "saves/a.jcl: \"/x\" lies outside the game's folder and is not used");
    EXPECT_EQ(DescribeNameOutsideGame("/x", "", 0), "\"/x\" lies outside the game's folder and is not used");
    EXPECT_EQ(LineOfName("fonts {\n  { file \"/x\" }\n}\n", "/x"), 2);
    EXPECT_EQ(LineOfName("/x", "/x"), 1);
    EXPECT_EQ(LineOfName("nothing\n", "/x"), 0);
}

}  // namespace
