/*
 * Checks that header columns keep the order and width they are added with, and that a frame's
 * docking places them side by side.
 */
#include "Quib/Controls/Header.h"

#include "tests/support/ToolkitControls.h"

namespace {

using HeaderTest = ControlTest;

TEST_F(HeaderTest, AddedColumnsLineUpFromTheLeftInTheOrderAdded) {
    CBaseControl* owner = Make(nullptr, {}, {400, 100});
    auto* header = Make<CHeader>(owner);
    EXPECT_EQ(header->GetItem(0), nullptr);
    CHeaderItem* a = header->AddItem("A", 80);
    CHeaderItem* b = header->AddItem("B", 60);
    CHeaderItem* c = header->AddItem(nullptr, 40);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(ToVector(header->children), (std::vector<CBaseControl*>{a, b, c}));
    EXPECT_STREQ(b->caption.text.c_str(), "B");
    EXPECT_STREQ(c->caption.text.c_str(), "");

    // Positions come from the docking in this frame: 0, then 80, then 80 + 60 = 140.
    RunFrame(owner);
    EXPECT_EQ(a->pos.x, 0);
    EXPECT_EQ(b->pos.x, 80);
    EXPECT_EQ(c->pos.x, 140);
    b->state_flags.Set(ControlState::hidden);
    // Hiding a column doesn't renumber the others; index 2 is still the third one added.
    EXPECT_EQ(header->GetItem(2), c);
}

// The width is taken as it is: the size rules apply only when the docking sizes the item.
TEST_F(HeaderTest, AnAddedColumnKeepsAWidthBelowTheSmallestSize) {
    auto* header = Make<CHeader>();
    EXPECT_EQ(header->AddItem("narrow", 3)->size.x, 3);
}

}  // namespace
