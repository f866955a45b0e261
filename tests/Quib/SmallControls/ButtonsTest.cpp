/*
 * Drives check boxes, radio buttons, flat buttons and a tool bar through simulated clicks and
 * direct calls, and checks which state they end in, which events they send and how they look. The
 * controls stand on a test desktop, and handlers registered on them record each report or fail the
 * test where silence is expected. Buttons that exclude one another share a group number, which the
 * fixture sets as it places them.
 */
#include "Quib/Controls/CheckBox.h"
#include "Quib/Controls/ToolBar.h"
#include "tests/support/ToolkitDesktop.h"

using testing::ElementsAre;
using enum TCheckBoxState;

namespace {

class ButtonsTest : public DeskTopTest {
protected:
    template <class T>
    T* AddToGroup(int group) {
        // The offset grows before it is used, so the first button stands at y 80 and each further
        // one 40 lower. At a height of 20 they do not overlap, and a click meets one button.
        T* button = Add<T>({100, m_nextY += 40}, {100, 20});
        button->group_index = group;
        return button;
    }

private:
    int m_nextY = 40;
};

// The right click changes nothing, and setting the state that the box already has sends no event.
// Grayed joins the cycle, between checked and unchecked, once the flag is set.
TEST_F(ButtonsTest, LeftClicksCycleACheckBox) {
    auto* box = Add<CCheckBox>({100, 100}, {190, 20});
    std::vector<TCheckBoxState> seen;
    box->RegisterExternalHandler(
        EV_THIS_CONTROL_CHECK_STATE_CHANGED, [&] { seen.push_back(box->GetCheckState()); }, box);
    Click(box);
    Click(box, Button::Right);
    box->SetCheckState(checked);
    Click(box);
    box->check_box_flags = CheckBoxFlag::allow_grayed;
    for (int i = 0; i < 3; ++i) Click(box);
    EXPECT_THAT(seen, ElementsAre(checked, unchecked, checked, grayed, unchecked));
}

// The state is 32 bits wide in form files, and the box reads and writes only its low byte.
TEST_F(ButtonsTest, ACheckBoxChangesOnlyTheLowByteOfItsState) {
    auto* box = Add<CCheckBox>({100, 100}, {190, 20});
    int changes = 0;
    box->RegisterExternalHandler(
        EV_THIS_CONTROL_CHECK_STATE_CHANGED, [&] { ++changes; }, box);
    // Written straight into the field, past the setter, so no event is sent. The low byte 01 means
    // checked.
    box->check_box_state = static_cast<TCheckBoxState>(0x12345601);
    EXPECT_TRUE(box->IsChecked());
    // Only the low byte 01 is compared, and it matches, so the upper bytes of the argument are
    // dropped and nothing is reported.
    box->SetCheckState(static_cast<TCheckBoxState>(0x7f000001));
    EXPECT_EQ(changes, 0);
    box->SetCheckState(grayed);
    EXPECT_EQ(static_cast<uint32_t>(box->check_box_state), 0x12345602u);
    // From grayed the click goes to unchecked even without allow_grayed, and the upper bytes
    // 0x123456 stay.
    Click(box);
    EXPECT_EQ(static_cast<uint32_t>(box->check_box_state), 0x12345600u);
    EXPECT_EQ(changes, 2);
}

// The second box is set while the handler of the first is running. Its state changes, but its own
// handler must not be called, which keeps boxes that set one another from answering back and
// forth.
TEST_F(ButtonsTest, ACheckBoxSetByAHandlerStaysSilent) {
    auto* first = Make<CCheckBox>(desktop);
    auto* second = Make<CCheckBox>(desktop);
    first->RegisterExternalHandler(
        EV_THIS_CONTROL_CHECK_STATE_CHANGED, [&] { second->SetCheckState(checked); }, first);
    second->RegisterExternalHandler(
        EV_THIS_CONTROL_CHECK_STATE_CHANGED, [] { ADD_FAILURE(); }, second);
    first->SetCheckState(checked);
    EXPECT_TRUE(second->IsChecked());
}

TEST_F(ButtonsTest, AGrayedBoxWithoutItsPictureLooksChecked) {
    auto* box = Add<CCheckBox>({100, 100}, {190, 20});
    box->SetCheckState(grayed);
    box->im_grayed->Clear();
    RunFrame(box);
    const ToolkitDraw picture = renderer.Draws(ToolkitDraw::Kind::Image).at(0);
    EXPECT_EQ(picture.image, "textures/GUI/chb_im_checked_1");
    // The picture is 16 high in a box of 20, so it is centred 2 pixels below the top, at y 102.
    EXPECT_EQ(picture.rect, TRect2D::FromSize({100, 102}, {16, 16}));
}

TEST_F(ButtonsTest, OneRadioButtonOfAGroupIsChecked) {
    CRadioButton* radios[] = {AddToGroup<CRadioButton>(1), AddToGroup<CRadioButton>(1), AddToGroup<CRadioButton>(2)};
    const auto states = [&] {
        return std::vector{radios[0]->IsChecked(), radios[1]->IsChecked(), radios[2]->IsChecked()};
    };
    // Neither a click on this button nor its being unchecked by its group may send the event.
    radios[1]->RegisterExternalHandler(
        EV_THIS_CONTROL_CHECK_STATE_CHANGED, [] { ADD_FAILURE(); }, radios[1]);
    radios[0]->SetChecked(true);
    radios[2]->SetChecked(true);
    Click(radios[1]);
    // A second click leaves the button checked, unlike on a check box.
    Click(radios[1]);
    EXPECT_THAT(states(), ElementsAre(false, true, true));
    // Only a button that is now checked clears its group. Were the one unchecked here to clear the group in turn, it
    // would uncheck the button that has just been checked, and the group would be left with none.
    radios[0]->SetCheckState(checked);
    EXPECT_THAT(states(), ElementsAre(true, false, true));
}

TEST_F(ButtonsTest, FlatButtonsSelectByGroupOrToggle) {
    auto* first = AddToGroup<CFlatButton>(5);
    auto* second = AddToGroup<CFlatButton>(5);
    auto* hidden = AddToGroup<CFlatButton>(5);
    auto* plain = AddToGroup<CFlatButton>(0);
    // Selected while it still shows and hidden afterwards. Clicks on others of its group leave a
    // hidden button's selection alone.
    Click(hidden);
    hidden->Show(false);
    for (const CFlatButton* button : {first, second, plain}) Click(button);
    EXPECT_FALSE(first->Is(ControlState::selected));
    EXPECT_TRUE(second->Is(ControlState::selected));
    // Group 0 stands for no group: the plain button below is clicked too but stays unselected.
    EXPECT_TRUE(hidden->Is(ControlState::selected));
    EXPECT_FALSE(plain->Is(ControlState::selected));
    EXPECT_TRUE(plain->Draws(ControlDraw::border));
    EXPECT_FALSE(second->Draws(ControlDraw::border));

    // With this ability a click on a selected button releases it, so a group can end up with none
    // selected.
    second->abilities.Set(Ability::up_next_click);
    Click(second);
    EXPECT_FALSE(second->Is(ControlState::selected));
}

TEST_F(ButtonsTest, AToolBarCentresWrapsAndReportsPresses) {
    auto* bar = Add<CToolBar>({100, 100}, {104, 30});
    EXPECT_EQ(bar->size.y, 10);

    bar->AddNewButton(nullptr);
    EXPECT_EQ(bar->children[0]->caption.text, "CControlToolBarButton1");
    CToolBarToolButton* low = bar->AddToolButton(7, nullptr, nullptr);
    low->SetSize(32, 20);
    Settle();
    // The first button takes 32 pixels of width, and a height of 20 is centred in a row of 32: (32
    // - 20) / 2 = 6.
    EXPECT_EQ(low->pos, TPoint2D(32, 6));

    for (int i = 0; i < 3; ++i) bar->AddToolButton(i, "tool", "picture");
    Settle();
    // The first of the three tools ends at 96, within the bar's 104. The next would end at 128, so
    // it starts a second row, and the last stands beside it at x 32. Two rows make the bar 64
    // high.
    EXPECT_EQ(bar->children[4]->pos, TPoint2D(32, 32));
    EXPECT_EQ(bar->size, TPoint2D(104, 64));

    TEventCode pressed = kNoEventCode;
    bar->RegisterExternalHandler(
        EV_TOOL_BAR_TOOL_BUTTON_CLICK, [&](CToolBarToolButton* button) { pressed = button->event_code; }, bar);
    MoveTo(low);
    // The event comes with the press; the button is not released here.
    Press();
    EXPECT_EQ(pressed, 7);
}

}  // namespace
