#include "tests/support/ToolkitControls.h"

using namespace testing;
using Drawing = ControlTest;

TEST_F(Drawing, AControlHasABorderAHeaderAndAClientArea) {
    CBaseControl* form = Make(nullptr, {100, 100}, {200, 100});
    form->caption.text = "Head";
    form->text.text = "Body";
    RunFrame(form);
    EXPECT_EQ(renderer.FillAt({150, 102}), 0xff00007f);
    EXPECT_EQ(renderer.FillAt({150, 120}), 0x7f404040u);
    EXPECT_NE(renderer.FillAt({150, 101}), 0u);
    // The renderer indents unaligned text by 4 pixels, and the header by 4 more.
    EXPECT_THAT(renderer.Texts(), ElementsAre(ToolkitText{"Head", {110, 105}}, ToolkitText{"Body", {106, 153}}));

    form->state_flags = ControlState::active | ControlState::down;
    form->abilities = Ability::can_click;
    form->draw_flags.Toggle(ControlDraw::swap_caption_and_text | ControlDraw::do_fill_alpha);
    RunFrame(form);
    EXPECT_EQ(renderer.FillAt({150, 119}), 0xff7f0000);
    EXPECT_EQ(renderer.FillAt({150, 120}), 0u);
    EXPECT_THAT(renderer.Texts(), ElementsAre(ToolkitText{"Body", {110, 105}}, ToolkitText{"Head", {108, 155}}));
}

TEST_F(Drawing, ChildrenAreClippedToTheClientAreaUnlessTheyClaimTheHeader) {
    constexpr TColor32 kRed = 0xffff0000;
    CBaseControl* form = Make();
    CBaseControl* child = Make(form, {-10, -10}, {200, 200});
    child->window_color = kRed;
    child->draw_flags = ControlDraw::window_content;
    RunFrame(form);
    EXPECT_EQ(renderer.Draws().back().Visible(), TRect2D(2, 20, 98, 98));

    child->draw_flags |= ControlDraw::include_header_area;
    RunFrame(form);
    EXPECT_EQ(renderer.Draws().back().Visible(), TRect2D(2, 2, 98, 98));

    child->draw_flags |= ControlDraw::draw_by_desktop;
    RunFrame(form);
    EXPECT_NE(renderer.FillAt({50, 50}), kRed);
    form->Show(false);
    RunFrame(form);
    EXPECT_THAT(renderer.Draws(), IsEmpty());
}

TEST_F(Drawing, TheHalfToneCoversADisabledControlAtAnyDepth) {
    CBaseControl* form = Make(nullptr, {100, 100}, {400, 400});
    CBaseControl* panel = Make(Make(form, {10, 10}, {300, 300}), {10, 10}, {200, 200});
    CBaseControl* disabled = Make(panel, {10, 10}, {100, 100});
    Make(disabled, {}, {10, 10});
    disabled->SetDisabled(true);
    RunFrame(form);
    EXPECT_EQ(renderer.Draws().back().kind, ToolkitDraw::Kind::HalfTone);
    EXPECT_EQ(renderer.Draws().back().Visible(), TRect2D(138, 210, 234, 288));
}
