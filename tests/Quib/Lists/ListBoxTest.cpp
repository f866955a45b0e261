/*
 * Tests the list box through real input and drawn frames: layout, keys, scroll bar, text and
 * selection events. The fixture fills it with ten rows of 20 pixels, 200 in all, of which 100 are
 * in view, and the expected scroll positions follow from these numbers.
 */
#include "Quib/Controls/ListBox.h"

#include <functional>

#include "Quib/Controls/ScrollBar.h"
#include "tests/support/ToolkitDesktop.h"

namespace {

using testing::Contains;
using testing::Not;

class ListBoxTest : public DeskTopTest {
protected:
    ListBoxTest() {
        for (int i = 0; i < 10; ++i) rows.push_back(list->AddItem(("row" + std::to_string(i)).c_str()));
        Settle();
    }

    CListBox* list = Add<CListBox>({100, 100}, {300, 126});  // 100 pixels are left for the rows
    // Plain pointers, which dangle once a test destroys or clears the rows.
    std::vector<CListItem*> rows;
};

TEST_F(ListBoxTest, HiddenRowsAndColumnsTakeNoRoom) {
    list->header->AddItem("A", 80);
    list->header->AddItem("B", 60)->state_flags.Set(ControlState::hidden);
    list->header->AddItem("C", 40);
    rows[0]->column_texts.AddString("b");
    rows[0]->column_texts.AddString("c");
    rows[1]->Show(false);
    Settle();
    // Row 1 is hidden, so row 2 starts at 20 instead of 40.
    EXPECT_EQ(BoundsOf(rows[2]), TRect2D(0, 20, 280, 40));
    constexpr int kUnalignedIndent = 4;
    // The text starts at 82 + 4 = 86, just past column A. Had the hidden B kept its 60 pixels, it
    // would be 146.
    EXPECT_THAT(renderer.Texts(), Contains(ToolkitText{"c", rows[0]->ClientToScreen({82 + kUnalignedIndent, 4})}));
    EXPECT_THAT(DrawnTexts(), Not(Contains("b")));
}

TEST_F(ListBoxTest, KeysSelectAndScroll) {
    list->SetFocus(true);
    // With nothing selected, Up starts at the last row. Each move puts the selected row's bottom
    // at the bottom of the view, but never scrolls above 0: row 8 ends at 180, so the top is 180 -
    // 100 = 80, and row 1 ends at 40, so it is 0.
    const struct {
        uint32_t key;
        int row;
        int top;
    } walk[] = {{kKeyUp, 9, 100}, {kKeyDown, 9, 100}, {kKeyUp, 8, 80}, {kKeyHome, 0, 0}, {kKeyDown, 1, 0}};
    for (const auto& [key, row, top] : walk) {
        PressKey(key);
        EXPECT_EQ(list->selected_item.Get(), rows[row]);
        EXPECT_EQ(list->ctrl_client->top_left.y, top);
        EXPECT_THAT(DrawnTexts(), Contains("row" + std::to_string(row)));
    }
    EXPECT_THAT(DrawnTexts(), Not(Contains("row9")));
}

TEST_F(ListBoxTest, TheBarFollowsEveryChangeOfTheRows) {
    CScrollBar* bar = list->ctrl_client->vert_sb;
    // The steps build on each other, so their order matters. Eleven rows give 220 - 100 = 120, and
    // one row fewer gives 100 again.
    const struct {
        const char* change;
        std::function<void()> make;
        int range;  // the rows' height less the 100 pixels in view; 0 for no bar
        int value;
    } steps[] = {
        {"none", [] {}, 100, 0},
        {"added", [this] { list->AddItem("row10"); }, 120, 0},
        {"removed", [this] { DestroyControl(rows[0]); }, 100, 0},
        {"hidden", [this] { rows[1]->Show(false); }, 80, 0},
        {"resized", [this] { rows[2]->size.y = 40; }, 100, 0},
        {"shown", [this] { rows[1]->Show(true); }, 120, 0},
        {"scrolled", [this] { list->ctrl_client->top_left.y = 50; }, 120, 50},
        {"cleared", [this] { list->ClearItems(); }, 0, 0},
    };
    for (const auto& [change, make, range, value] : steps) {
        make();
        Settle();
        EXPECT_EQ(bar->IsVisible(), range > 0) << change;
        if (range > 0) {
            EXPECT_EQ(bar->max - bar->min, range) << change;
        }
        // Checked without a bar too: clearing the rows must take the value from 50 back to 0.
        EXPECT_EQ(bar->value, value) << change;
    }
}

TEST_F(ListBoxTest, ARowsTextIsDrawnAsItIsNow) {
    // A row keeps the layout of its first text between frames; its face and its revision are the renderer's tests.
    rows[1]->caption.text[3] = 'X';
    rows[2]->caption.text = "a longer text";
    // A single frame, not Settle, so a layout that is renewed later than that fails.
    Wait(kFrameMs);
    EXPECT_THAT(DrawnTexts(), Contains("rowX"));
    EXPECT_THAT(DrawnTexts(), Contains("a longer text"));
    EXPECT_THAT(DrawnTexts(), Not(Contains("row1")));
}

TEST_F(ListBoxTest, HandlersMayDestroyTheRows) {
    Click(rows[2], Button::Right);
    EXPECT_EQ(list->selected_item.Get(), rows[2]);
    list->RegisterExternalHandler(EV_THIS_CONTROL_DESELECT_ITEM, &CListBox::ClearItems, list);
    // Deselecting row 2 runs ClearItems, which destroys row 9 while it is being selected. The
    // selection must end up empty and the view unscrolled.
    list->SelectItem(rows[9], true);
    EXPECT_FALSE(list->selected_item);
    EXPECT_EQ(list->ctrl_client->top_left.y, 0);
}

TEST_F(ListBoxTest, SelectionReportsAnswerWhatTheHandlerAnswers) {
    EXPECT_EQ(list->OnSelectItem(rows[1]), 0);
    EXPECT_EQ(list->OnDeSelectItem(rows[1]), 0);
    list->RegisterExternalHandler(
        EV_THIS_CONTROL_SELECT_ITEM, [](CListItem*) { return 7; }, this);
    list->RegisterExternalHandler(
        EV_THIS_CONTROL_DESELECT_ITEM, [](CListItem*) { return -3; }, this);
    // The handler's number comes back unchanged, negative ones included; without a handler the
    // answer is 0.
    EXPECT_EQ(list->OnSelectItem(rows[1]), 7);
    EXPECT_EQ(list->OnDeSelectItem(rows[1]), -3);
}

}  // namespace
