/*
 * Feeds CScript text from memory or a file and checks the tokens, numbers, vectors and quoted
 * strings it reads, along with the messages it logs. Reads move one cursor forward, so the order
 * of calls within a test is part of what is expected. TakeLog also empties the log, so a check
 * sees just the messages added since the one before.
 */
#include "cl/core/Script.h"

#include "tests/support/EngineRig.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ScriptTest : public EngineTest {
protected:
    Lines Tokens(std::string_view text, bool split = false) {
        script.LoadMemory(text);
        Lines tokens;
        while (!script.IsEnd()) tokens.emplace_back(script.GetTokenStr(split));
        return tokens;
    }

    CScript script;
};

TEST_F(ScriptTest, SplitsTextIntoTokens) {
    EXPECT_THAT(Tokens(" \t\r\n"), IsEmpty());
    // Two slashes open a comment at the start of a token but not inside one, so a//b stays whole.
    EXPECT_THAT(Tokens("one // no\r\n//\ntwo a//b"), ElementsAre("one", "two", "a//b"));
    EXPECT_THAT(Tokens("\xEF\xBB\xBFone t\xE0o"), ElementsAre("one", "t", "o"));
    EXPECT_THAT(Tokens("\"a\";'b',c", true), ElementsAre("a", "b", "c"));
    EXPECT_THAT(Tokens("\"a\";b"), ElementsAre("\"a\";b"));
    // A token is cut at 127 characters and the rest of its word is skipped, so the next token is y
    // and not more x's.
    EXPECT_THAT(Tokens(std::string(300, 'x') + " y"), ElementsAre(std::string(127, 'x'), "y"));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ScriptTest, ReportsWithLineAndSource) {
    WriteFile("doors.cfg", "a\nb\nc");
    ASSERT_TRUE(script.LoadFile("doors.cfg"));
    for (const char* expected : {"a", "b", "{"}) script.ExpectToken(expected);
    EXPECT_THAT(TakeLog(), ElementsAre("CScript::ErrorAt : Expecting token : { : in line 2, filed script doors.cfg"));

    // The text ends where its size says, not at a terminator.
    Tokens(std::string_view("a // open|beyond", 9));
    EXPECT_THAT(TakeLog(),
                ElementsAre("CScript::ErrorAt : Expecting token :  : in line 0, memory script :\n a // open"));

    EXPECT_FALSE(script.LoadFile("missing.cfg"));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ScriptTest, ReadsNumbersAndVectors) {
    script.LoadMemory("12x -0.5 1 2 3 origin 4 5 6");
    // The number ends at the x, but the whole token is consumed; otherwise the next read would
    // start at x instead of -0.5.
    EXPECT_EQ(script.ReadInt(), 12);
    EXPECT_EQ(script.ReadFloat(), -0.5f);
    EXPECT_EQ(script.ReadVector(), (XVec3{1, 2, 3}));
    XString name;
    EXPECT_EQ(script.ReadNamedVector(name), (XVec3{4, 5, 6}));
    EXPECT_EQ(name, "origin");
    EXPECT_TRUE(script.AtEnd());
}

TEST_F(ScriptTest, KeyedValueReportsWhatPrecedesItAndGivesUpAtTheEnd) {
    script.LoadMemory("junk rooms 7 other");
    // The unexpected junk is reported once, and the search then goes on to rooms and its value.
    EXPECT_EQ(script.ReadKeyedInt("rooms"), 7);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Expecting token : rooms")));
    EXPECT_EQ(script.ReadKeyedFloat("scale"), 0.0f);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Expecting token : scale")));
}

TEST_F(ScriptTest, FindsTokensOrStaysPut) {
    // The view covers 16 characters and ends after the 2, so hidden lies outside the script.
    script.LoadMemory(std::string_view("a doors 1 door 2 hidden", 16));
    EXPECT_FALSE(script.FindToken("hidden", false, false));
    EXPECT_FALSE(script.FindToken("do", false, true));
    // Both failed searches left the cursor at the start, so the first token is still to be read.
    EXPECT_EQ(script.GetTokenStr(), "a");

    // The third argument asks for a whole token, which passes over doors. Below, the second
    // restarts from the beginning, and without the third the prefix door matches doors, whose
    // number is 1.
    EXPECT_TRUE(script.FindToken("door", false, true));
    EXPECT_EQ(script.ReadInt(), 2);
    EXPECT_TRUE(script.FindToken("door", true, false));
    EXPECT_EQ(script.ReadInt(), 1);
}

TEST_F(ScriptTest, ReadsQuotedTexts) {
    script.LoadMemory(" \"a b\nc\" 'd\te\r\nf' \"too long\" \"abcdef\" bare");
    EXPECT_EQ(script.ReadQuoted(), "a b\nc");
    char text[4];
    script.ReadDelimited(text, '\'', 0, true);
    // The last argument drops the tab, carriage return and line feed, leaving three letters and a
    // terminator to fill the buffer.
    EXPECT_STREQ(text, "def");
    // Text too long for the buffer is cut, yet the cursor still moves past the closing quote.
    script.ReadDelimited(text);
    EXPECT_STREQ(text, "too");
    // An explicit limit of 3 counts the terminator, and here the cursor stops after ab, so the
    // next word is the remainder with its quote.
    script.ReadDelimited(text, '"', 3);
    EXPECT_STREQ(text, "ab");
    EXPECT_EQ(script.ReadWord(), "cdef\"");
    EXPECT_THAT(TakeLog(), IsEmpty());

    EXPECT_EQ(script.ReadQuoted('\''), "");
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Expecting token : \" :")));
}

TEST_F(ScriptTest, RawReadsCopyWhatIsLeftAndEndEmpty) {
    script.LoadMemory("a\nb");
    char out[] = "xxxx";
    EXPECT_TRUE(script.ReadRaw({out, 4}));
    // Three characters were left, so the fourth byte keeps its x and no terminator is added.
    EXPECT_STREQ(out, "a\nbx");
    EXPECT_EQ(script.Line(), 1);
    EXPECT_TRUE(script.ReadRaw({out, 2}));
    // At the end of the text just the first byte is zeroed; the second still holds the line feed
    // of the earlier read.
    EXPECT_EQ(std::string(out, 4), std::string("\0\nbx", 4));
}

// Free gives the file's buffer back, and the text that lay in it goes with it, rather than stay to be read from freed
// memory.
TEST_F(ScriptTest, AFreedFileLeavesNothingToRead) {
    WriteFile("doors.cfg", "door");
    ASSERT_TRUE(script.LoadFile("doors.cfg"));
    script.Free();
    EXPECT_EQ(script.GetTokenStr(), "");
    EXPECT_TRUE(script.AtEnd());
    EXPECT_FALSE(script.FindToken("door", true, false));
}

TEST_F(ScriptTest, CarriageReturnAndLineFeedEachEndALine) {
    script.LoadMemory(" \tfirst line\r\nlast");
    for (const char* line : {"first line", "", "last", ""}) EXPECT_EQ(script.ReadLineStr(), line);
}

}  // namespace
