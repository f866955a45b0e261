#include "Quib/GUIShared/TextSource.h"

#include "tests/support/ToolkitRig.h"

namespace {

using testing::ElementsAre;
using Tokens = std::vector<std::string>;

class TextSource : public ToolkitTest {
protected:
    std::string Next() {
        source.ReadToken(token);
        return token.c_str();
    }

    Tokens TokensOf(const char* text) {
        source.SetText(text);
        Tokens tokens;
        for (std::string next = Next(); !next.empty(); next = Next()) tokens.push_back(next);
        return tokens;
    }

    CTextSource source;
    TSmartStr token;
};

TEST_F(TextSource, CutsTokensAtDelimitersAndSkipsComments) {
    const std::pair<const char*, Tokens> rows[] = {
        {"width=100;", {"width", "=", "100", ";"}},
        {"-5", {"-", "5"}},
        {"\"a b\"", {"\"a", "b\""}},
        {"x // note\ny", {"x", "y"}},
        {"x// note\r\ny // to the end", {"x", "y"}},
        {"a/b", {"a", "/", "b"}},
        {"\t\xe0_\xff\\1", {"\xe0_\xff", "\\", "1"}},
    };
    for (const auto& [text, tokens] : rows) EXPECT_EQ(TokensOf(text), tokens) << text;
}

TEST_F(TextSource, ATokenThatTouchesTheEndComesWithTheEndCode) {
    source.SetText("a bc");
    EXPECT_EQ(source.ReadToken(token), 0);
    EXPECT_EQ(source.ReadToken(token), 2);
    EXPECT_STREQ(token.c_str(), "bc");
    EXPECT_EQ(source.ReadToken(token), 2);
    EXPECT_TRUE(token.IsEmpty());
}

TEST_F(TextSource, DelimitersChangeForOneScope) {
    {
        ScopedDelimiters delimiters(source);
        delimiters.Remove("-");
        delimiters.Add("_");
        EXPECT_THAT(TokensOf("-12;a_b"), ElementsAre("-12", ";", "a", "_", "b"));
        delimiters.Set("\n");
        EXPECT_THAT(TokensOf("  a b\r\nc"), ElementsAre("a b", "c"));
    }
    EXPECT_THAT(TokensOf("-12 a_b"), ElementsAre("-", "12", "a_b"));
}

TEST_F(TextSource, WithoutAStateTheDefaultOneReads) {
    source.PopState();
    source.PopState();
    source.SetDelimiters("x");
    EXPECT_THAT(TokensOf("axb;"), ElementsAre("axb", ";"));
}

TEST_F(TextSource, StepsBackOverTokens) {
    source.SetText("  foo bar");
    EXPECT_EQ(source.GetLastTokenText(token), 1);
    Next();
    Next();
    source.UnreadToken();
    EXPECT_STREQ(source.LastTokenText().c_str(), "  foo");
    EXPECT_EQ(Next(), "bar");
}

TEST_F(TextSource, NothingLeadsOutsideTheText) {
    TokensOf("some longer text");
    source.SetText("ab");
    source.UnreadToken();
    EXPECT_EQ(source.GetPosition(), 0);
    source.SetPosition(9);
    EXPECT_EQ(source.GetPosition(), 2);
    source.SetPosition(-1);
    EXPECT_EQ(source.GetPosition(), 0);

    EXPECT_EQ(source.GetSubText(token, -1, 2), 1);
    EXPECT_EQ(source.GetSubText(token, 1, INT_MAX), 1);
    EXPECT_EQ(source.FindText("a", -1), -1);
    EXPECT_EQ(source.FindText("a", 1), -1);
    EXPECT_EQ(source.FindText("b", 0), 1);
}

TEST_F(TextSource, ReadsQuotedStrings) {
    const struct {
        const char* text;
        int code;
        const char* string;
        int position;
    } rows[] = {
        {"  \"a b\" x", 0, "\"a b\"", 7}, {"\"\"\"", 0, "\"\"", 2},    {"\"a\\\"\nb\"", 0, "\"a\\\"", 4},
        {" \n\"a\"", -1, "", 1},          {"\"a\nb", -1, "\"a\nb", 4},
    };
    for (const auto& row : rows) {
        source.SetText(row.text);
        EXPECT_EQ(source.ReadQuotedString(token), row.code) << row.text;
        EXPECT_STREQ(token.c_str(), row.string);
        EXPECT_EQ(source.GetPosition(), row.position) << row.text;
    }
}

TEST_F(TextSource, SkipsNestedBlocks) {
    source.SetText("{ a { b } c } d { e");
    EXPECT_EQ(source.SkipBlock("{", "}"), 0);
    EXPECT_EQ(Next(), "d");
    EXPECT_EQ(source.SkipBlock("{", "}"), 2);
}

TEST_F(TextSource, InsertsOnlyAtOrBeforeThePosition) {
    source.Write("ab");
    source.Write("cd");
    source.Insert("x", 5);
    source.Insert("x", -1);
    source.Insert("x", 0);
    EXPECT_STREQ(source.GetText(), "xabcd");
    EXPECT_EQ(source.GetPosition(), 4);
}

TEST_F(TextSource, CountsColumnsAndLines) {
    source.SetText("a\tb\r\ncd");
    EXPECT_EQ(source.GetCoordinates(0), TPoint2D(1, 0));
    EXPECT_EQ(source.GetCoordinates(2), TPoint2D(6, 0));
    EXPECT_EQ(source.GetCoordinates(99), TPoint2D(2, 2));
    EXPECT_EQ(source.GetPositionAt({1, 2}), 5);
    EXPECT_EQ(source.GetPositionAt({0, 3}), -1);
}

TEST_F(TextSource, WhatIsSavedLoadsAgain) {
    source.Write("a\r\nb");
    EXPECT_EQ(source.SaveToFile("form.cff"), 0);
    source.Write("more");
    EXPECT_EQ(source.LoadFromFile("form.cff"), 0);
    EXPECT_STREQ(source.GetText(), "a\r\nb");
    EXPECT_EQ(source.GetPosition(), 0);
}

TEST_F(TextSource, AFailedLoadIsNeverASuccess) {
    files.Put("a", "text");
    EXPECT_EQ(source.LoadFromFile("missing"), -1);
    files.streamCloseCode = -7;
    EXPECT_EQ(source.LoadFromFile("a"), -7);
    files.streamCloseCode = 0;
    files.failReads = true;
    EXPECT_EQ(source.LoadFromFile("a"), -1000);
    EXPECT_EQ(source.GetLength(), 0);

    EXPECT_THAT(TakeErrors(), ElementsAre("CTextSource::LoadFromFile( \"missing\" )",
                                          "Failure to load text source from file 'a', code -7",
                                          "Failure to load text source from stream, code -1000"));
}

TEST_F(TextSource, AFailedSaveIsNeverASuccess) {
    source.SetText("text");
    files.streamCloseCode = -7;
    EXPECT_EQ(source.SaveToFile("a"), -7);
    files.freeBytes = 2;
    EXPECT_EQ(source.SaveToFile("a"), -1001);
    files.readOnly = true;
    EXPECT_EQ(source.SaveToFile("a"), -1);

    EXPECT_THAT(TakeErrors(), ElementsAre("Failure to save text source from file 'a', code -7",
                                          "Failure to save text source from stream, code -1001",
                                          "Failure to save text source from file 'a', code -1001",
                                          "Failure to save text source from file 'a', code -1",
                                          "Failure to save text source from stream, code -1001"));
}

}  // namespace
