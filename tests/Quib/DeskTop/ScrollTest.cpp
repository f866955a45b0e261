#include <limits>

#include "Quib/Controls/Panel.h"
#include "Quib/Controls/PopUpWindow.h"
#include "Quib/Controls/ScrollBar.h"
#include "tests/support/ToolkitDesktop.h"

namespace {

class ScrollBarTest : public DeskTopTest {
protected:
    CScrollBar* bar = Add<CScrollBar>({100, 100}, {264, 16});
};

TEST_F(ScrollBarTest, KindDecidesShapeAndPictures) {
    EXPECT_EQ(BoundsOf(bar->scroller), TRect2D(16, 0, 48, 16));
    EXPECT_EQ(bar->SetPropertyText("kind", "sideways"), -1);
    EXPECT_EQ(bar->SetPropertyText("kind", "vert"), 0);
    bar->value = 255;
    Settle();
    EXPECT_EQ(bar->size, TPoint2D(16, 200));
    EXPECT_EQ(BoundsOf(bar->more), TRect2D(0, 184, 16, 200));
    EXPECT_EQ(BoundsOf(bar->scroller), TRect2D(0, 152, 16, 184));
    EXPECT_EQ(bar->less->im_default->file_name, "textures/GUI/ed_im_scroll_up");
}

// A bar made horizontal before its arrows exist still shows them pointing left and right.
TEST_F(ScrollBarTest, ArrowsOfANewBarPointAlongIt) {
    CScrollBar early;
    early.SetKind(TScrollBarKind::horz);
    ASSERT_EQ(early.InitInstance(), 0);
    EXPECT_EQ(early.less->im_default->file_name, "textures/GUI/ed_im_scroll_left");
    EXPECT_EQ(early.more->im_default->file_name, "textures/GUI/ed_im_scroll_right");
}

TEST_F(ScrollBarTest, TrackThumbAndWheelMoveTheValue) {
    std::vector<int> values;
    const auto note = [&values](CScrollBar* sender) { values.push_back(sender->value); };
    bar->RegisterExternalHandler(EV_VALUE_CHANGED, note, this);
    Click({232, 108});
    TurnWheel(120);
    TurnWheel(-1);
    TurnWheel(1200);
    Drag(CenterOf(bar->scroller), {400, 0});
    EXPECT_THAT(values, testing::ElementsAre(127, 97, 98, 0, 255, 255));
}

TEST_F(ScrollBarTest, HeldArrowRepeatsWithGrowingSteps) {
    bar->max = 10000;
    MoveTo(bar->more);
    Press();
    Wait(490);
    EXPECT_EQ(bar->value, 0);
    Wait(20);  // repeating began at 310 ms
    EXPECT_EQ(bar->value, 5);
    Wait(5 * 210);
    EXPECT_EQ(bar->value, 5 * 5 + 10);
    Release();

    Wait(500);
    Click(bar->less);
    EXPECT_EQ(bar->value, 34);
}

TEST_F(ScrollBarTest, RepeatingEndsWhenTheArrowLosesTheMouse) {
    MoveTo(bar->more);
    Press();
    bar->SetDisabled(true);
    Release();
    Wait(1000);
    EXPECT_EQ(bar->value, 0);
}

// Only a press that the bar hears from one of its arrows takes over the held arrow.
TEST_F(ScrollBarTest, PressFromTheThumbLeavesAHeldArrowHeld) {
    MoveTo(bar->more);
    Press();
    auto press = MakeEvent<CMouseEvent>(EV_THIS_CONTROL_MOUSE_DOWN, bar->scroller, bar);
    press.butons = Button::Left;
    SendEvent(&press);
    Wait(510);
    EXPECT_EQ(bar->value, 5);
}

TEST_F(ScrollBarTest, ClickStepDependsOnTheRange) {
    auto click = MakeEvent<CMouseEvent>(EV_THIS_CONTROL_MOUSE_CLICK, bar, bar);
    click.butons = Button::Left;
    click.cn_mouse_clicked_at = bar->more;
    for (const auto& [max, step] : {std::pair{10, 10}, {50, 20}, {150, 50}, {2000, 100}}) {
        bar->max = max;
        bar->value = 0;
        EXPECT_EQ(SendEvent(&click), 0);
        EXPECT_EQ(bar->value, step) << max;
    }
}

TEST_F(ScrollBarTest, CopesWithTheWidestRangeAndWithNoTrack) {
    bar->min = std::numeric_limits<int32_t>::min();
    bar->max = std::numeric_limits<int32_t>::max();
    Settle();
    EXPECT_EQ(bar->scroller->pos.x, 116);
    Drag(CenterOf(bar->scroller), {300, 0});
    bar->StepMore();
    EXPECT_EQ(bar->value, bar->max);

    bar->SetSize(32, 16);
    SendMouse(bar, EV_THIS_CONTROL_MOUSE_DOWN, {16, 8});
    EXPECT_EQ(bar->value, bar->max);
    EXPECT_EQ(bar->ScrollByWheel(nullptr), kNotHandled);
}

class ScrolledControlTest : public DeskTopTest {
protected:
    void SetContent(TPoint2D size) {
        content->size = size;
        Settle();
    }

    CPanel* panel = Add<CPanel>({100, 100}, {204, 204});
    CBaseControl* content = Add({}, {50, 50}, panel);
};

// Content measured with the shown bars taken off would, where it is less than a bar too large both ways, show both
// bars in one frame and hide them in the next: the 210 x 210 row. Where it is less than a bar too wide beside a shown
// vertical bar, it would hide that bar's strip of the content with no way to reach it: the 210 x 400 row.
TEST_F(ScrolledControlTest, ShowsTheBarsThatItsContentNeedsAndKeepsThem) {
    const struct {
        TPoint2D content;
        TControlAbilities allowed;
        bool horz;
        bool vert;
    } rows[] = {
        {{200, 200}, kAllowsBothBars, false, false},         {{201, 200}, kAllowsBothBars, true, false},
        {{210, 210}, kAllowsBothBars, true, true},           {{210, 400}, kAllowsBothBars, true, true},
        {{400, 400}, Ability::vert_scroll_bar, true, false}, {{400, 400}, Ability::horz_scroll_bar, false, true},
    };
    for (const auto& row : rows) {
        panel->abilities = row.allowed;
        SetContent(row.content);
        for (int frame = 0; frame < 2; ++frame, RunFrame()) {
            EXPECT_EQ(panel->horz_sb->IsVisible(), row.horz) << row.content.x;
            EXPECT_EQ(panel->vert_sb->IsVisible(), row.vert) << row.content.x;
            EXPECT_EQ(panel->auto_bt->IsVisible(), row.horz || row.vert) << row.content.x;
        }
    }
}

TEST_F(ScrolledControlTest, BarScrollsTheContentUntilThatFitsAgain) {
    int changes = 0;
    panel->RegisterExternalHandler(
        EV_THIS_CONTROL_TOP_LEFT_CHANGED, [&changes] { ++changes; }, this);
    SetContent({100, 400});
    EXPECT_EQ(BoundsOf(panel->vert_sb), TRect2D(184, 0, 200, 184));
    EXPECT_EQ(panel->vert_sb->scroller->size.y, 152 / 2);

    MoveTo({150, 150});
    TurnWheel(-120);
    EXPECT_EQ(content->GetScreenPos(), TPoint2D(102, 102 - 24));
    EXPECT_EQ(changes, 1);
    Drag(CenterOf(panel->vert_sb->scroller), {0, 200});
    EXPECT_EQ(panel->top_left, TPoint2D(0, 200));

    SetContent({100, 100});
    EXPECT_EQ(panel->top_left, TPoint2D());
}

// A bar that has no direction yet scrolls neither coordinate of its control, its arrow click steps by one, and a
// reversed range is put in order.
TEST_F(ScrolledControlTest, LinkedBarWithoutADirectionStepsByOne) {
    auto* bar = Add<CScrollBar>({100, 400}, {264, 16});
    bar->scrolled_ctrl = panel;
    bar->kind = TScrollBarKind::other;
    bar->max = 100;
    panel->scroll_step = {7, 9};
    auto click = MakeEvent<CMouseEvent>(EV_THIS_CONTROL_MOUSE_CLICK, bar, bar);
    click.butons = Button::Left;
    click.cn_mouse_clicked_at = bar->more;
    EXPECT_EQ(SendEvent(&click), 0);
    EXPECT_EQ(bar->value, 1);
    EXPECT_EQ(panel->top_left, TPoint2D());
    bar->StepMore();
    EXPECT_EQ(bar->value, 1);

    bar->min = 30;
    bar->max = 20;
    bar->UpdateScroller();
    EXPECT_EQ(std::pair(bar->min, bar->max), std::pair(20, 30));
}

TEST_F(ScrolledControlTest, WheelDoesNotScrollBehindAPopUp) {
    SetContent({100, 400});
    Make<CPopUpWindow>(desktop)->PopUp(500, 100);
    MoveTo({150, 150});
    TurnWheel(-120);
    EXPECT_EQ(panel->top_left, TPoint2D());
}

}  // namespace
