#include "Quib/Controls/AdvEdit.h"

#include "Quib/Controls/Edit.h"
#include "Quib/Controls/ScrollBar.h"
#include "tests/support/ToolkitDesktop.h"

using testing::Contains;

namespace {

class AdvEditTest : public DeskTopTest {
protected:
    static constexpr TPoint2D kTextCorner{102, 102};

    AdvEditTest() { edit->SetFocus(true); }

    // Left moves the caret as well as dropping the remembered column, so SetCaret has to come
    // after it.
    void Reset(const std::string& text, int caret) {
        edit->text.text = text.c_str();
        edit->ProcessKey(kKeyLeft, {});  // forgets the column
        edit->SetCaret({}, caret);
        Settle();
    }
    void FillWithLines(int count) {
        std::string text = "line0";
        for (int line = 1; line < count; ++line) text += "\r\nline" + std::to_string(line);
        Reset(text, 0);
    }

    CAdvEdit* edit = Add<CAdvEdit>({100, 100}, {200, 130});  // shows ten and a half lines
};

TEST_F(AdvEditTest, MovesBetweenLines) {
    // Up and Down aim for the column where the run began. From 7, Down stops at 14, the end of
    // "abc", and a second Down reaches 15 + 7 = 22. A Left in between makes column 2 the new aim,
    // hence 17. The aim is a place on the line, not a character count: below "ab" the caret lands
    // at 5, behind the one tab.
    const struct {
        const char* text;
        int from;
        std::vector<uint32_t> keys;
        int to;
    } cases[] = {
        {"0123456789\nabc\n0123456789", 7, {kKeyDown}, 14},
        {"0123456789\nabc\n0123456789", 7, {kKeyDown, kKeyDown}, 22},
        {"0123456789\nabc\n0123456789", 7, {kKeyDown, kKeyLeft, kKeyDown}, 17},
        {"0123456789\r\nabc\r\n0123456789", 24, {kKeyUp}, 15},
        {"0123456789\r\nabc\r\n0123456789", 24, {kKeyUp, kKeyUp}, 7},
        {"ab\r\ncd", 0, {kKeyDown}, 4},
        {"ab\r\ncd", 4, {kKeyUp}, 0},
        {"abc\n\tx", 2, {kKeyDown}, 5},
        {"abc", 1, {kKeyUp}, 1},
        {"abc", 3, {kKeyUp}, 3},
        {"abc", 1, {kKeyDown}, 3},
    };
    for (const auto& row : cases) {
        Reset(row.text, row.from);
        for (const uint32_t key : row.keys) PressKey(key);
        EXPECT_EQ(edit->GetCaret(), row.to) << row.text << " from " << row.from;
    }
}

TEST_F(AdvEditTest, EnterSplitsALineOrOnlyDeletesTheSelection) {
    Reset("abcd", 2);
    PressKey(kKeyEnter);
    EXPECT_EQ(edit->text.text, "ab\ncd");
    // Selects "c", so the next Enter removes it and adds no second line break.
    PressKey(kKeyRight, Button::Shift);
    PressKey(kKeyEnter);
    EXPECT_EQ(edit->text.text, "ab\nd");
    EXPECT_EQ(edit->ProcessKey(kKeyHome, {}), kNotHandled);
}

TEST_F(AdvEditTest, ClicksKeepTheSelectionAndTypingGoesToTheCaret) {
    Reset("abcd\r\nef", 0);
    edit->SetSelection(0, 2);
    Click(kTextCorner + TPoint2D(120, 4));
    EXPECT_EQ(edit->GetCaret(), 4);
    // This point lies below the last line, and the caret stays where it was.
    Click(kTextCorner + TPoint2D(4, 90));
    EXPECT_EQ(edit->GetCaret(), 4);

    RunFrame(edit);
    const auto glyphs = renderer.Draws(ToolkitDraw::Kind::Glyph);
    EXPECT_EQ(glyphs.at(1).color, 0xff7f0000u);
    EXPECT_EQ(glyphs.at(2).color, edit->text.font.color);
    // Typing replaces the selected "ab", which moves the caret from 4 to 2, and "x" goes in there,
    // not where the selection stood.
    Type("x");
    EXPECT_EQ(edit->text.text, "cdx\r\nef");
}

// Whatever ends the line, the caret stands before the whole of it: never between CR and LF, nor back on an earlier
// line.
TEST_F(AdvEditTest, AClickRightOfALinePutsTheCaretBeforeItsLineEnd) {
    const struct {
        const char* text;
        int caret;
    } cases[] = {{"ab\ncd\nef", 5}, {"ab\r\ncd\r\nef", 6}, {"ab\rcd\ref", 5}};
    for (const auto& row : cases) {
        Reset(row.text, 0);
        Click(kTextCorner + TPoint2D(60, 12 + 4));
        EXPECT_EQ(edit->GetCaret(), row.caret) << row.text;
    }
}

TEST_F(AdvEditTest, TheViewFollowsTheCaretUntilTheUserScrolls) {
    FillWithLines(100);
    ASSERT_TRUE(edit->vert_sb->IsVisible());
    PressKey(kKeyPageDown);
    EXPECT_EQ(edit->GetCharPos(), TPoint2D(0, 9));
    PressKey(kKeyPageDown);
    EXPECT_EQ(edit->top_left.y, 19 * 12 - 126);
    EXPECT_EQ(edit->vert_sb->value, edit->top_left.y);

    // The scroll range reaches the bottom of the last line: measured to the top corners of the lines only, it would
    // stop a line short, and no bar could show the last one.
    Drag(CenterOf(edit->vert_sb->scroller), {0, 200});
    EXPECT_THAT(renderer.Texts(), Contains(ToolkitText{"line99", kTextCorner + TPoint2D(0, 126 - 12)}));
    MoveTo(edit);
    TurnWheel(120);
    EXPECT_LT(edit->top_left.y, 100 * 12 - 126);
    PressKey(kKeyRight);
    EXPECT_EQ(edit->top_left.y, 18 * 12);
}

// The focus comes with the press, and the click that places the caret comes later.
TEST_F(AdvEditTest, AClickThatBringsTheFocusLandsOnTheLineUnderThePointer) {
    constexpr int kLineHeight = 12;
    FillWithLines(100);
    Add<CEdit>({400, 100}, {100, 20})->SetFocus(true);
    Drag(CenterOf(edit->vert_sb->scroller), {0, 50});
    const int top = edit->top_left.y;
    ASSERT_GT(top, 0);

    const int y = 30 + (kLineHeight - (top + 30) % kLineHeight + kLineHeight / 2) % kLineHeight;  // mid-line
    Click(kTextCorner + TPoint2D(20, y));
    EXPECT_TRUE(edit->Is(ControlState::active));
    EXPECT_EQ(edit->top_left.y, top);
    EXPECT_EQ(edit->GetCharPos().y, (top + y) / kLineHeight);
}

TEST_F(AdvEditTest, DrawsOnlyWhatShowsOfALongText) {
    FillWithLines(10000);
    PressKey(kKeyEnd, Button::Ctrl);
    PressKey(kKeyUp);
    EXPECT_EQ(edit->GetCharPos(), TPoint2D(8, 9998));
    RunFrame(edit);
    EXPECT_EQ(renderer.Texts().size(), 11u);
}

}  // namespace
