/*
 * Drives the desktop with simulated mouse, keys and time, and checks which control gets which
 * event, in what order, and what state is left behind. The fixture sets up a form with a plain
 * control and a button; Listen() records event codes without handling them, and TakeHeard()
 * returns and empties the record, so each expectation covers the steps since the last one. The
 * later groups use the same fixture for keyboard focus and for modal windows, where a table of
 * slots decides who is blocked. Time passes through the test clock, so waits are exact.
 */
#include <utility>

#include "Quib/Controls/Button.h"
#include "Quib/Controls/HintWindow.h"
#include "Quib/Controls/Menu.h"
#include "Quib/Controls/Panel.h"
#include "Quib/RendererWrapper/MousePointer.h"
#include "tests/support/ToolkitDesktop.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr TEventCode kClick = EV_THIS_CONTROL_MOUSE_CLICK;
constexpr TEventCode kDoubleClick = EV_THIS_CONTROL_MOUSE_DBL_CLICK;
constexpr TEventCode kDown = EV_THIS_CONTROL_MOUSE_DOWN;
constexpr TEventCode kUp = EV_THIS_CONTROL_MOUSE_UP;

class InputTest : public DeskTopTest {
protected:
    /// Writes these events of the control down, and leaves them unhandled.
    void Listen(CBaseControl* control, std::initializer_list<TEventCode> codes = {kClick, kDoubleClick, kDown, kUp}) {
        const auto note = [this](CBaseEvent* event) {
            m_heard.push_back(event->event_code);
            return kNotHandled;
        };
        for (const TEventCode code : codes) control->RegisterExternalHandler(code, note, this);
    }
    std::vector<TEventCode> TakeHeard() { return std::exchange(m_heard, {}); }

    /// The shape that was asked for takes effect at the pointer's own update.
    TMousePointerID Pointer() {
        renderer.GetMousePointer()->Update();
        return renderer.GetMousePointer()->GetPointer();
    }

    // The form covers (100, 100) to (400, 300). The plain control and the button lie side by side
    // in it, 10 pixels apart, and windows added at x = 450 stay clear of it.
    CBaseForm* form = Add<CBaseForm>({100, 100}, {300, 200});
    CBaseControl* plain = Add({10, 10}, {80, 60}, form);
    WeakRef<CButton> button = Add<CButton>({100, 10}, {100, 26}, form);

private:
    std::vector<TEventCode> m_heard;
};

TEST_F(InputTest, ButtonIsClickedAtTheReleaseUnlessThePointerHasLeftIt) {
    Listen(button);
    // Five pixels to the side is still on the button, so the release counts as a click, sent
    // before the release event. 100 pixels down is off the button, and the click is dropped.
    Drag(CenterOf(button), {5, 0});
    EXPECT_THAT(TakeHeard(), ElementsAre(kDown, kClick, kUp));
    Drag(CenterOf(button), {0, 100});
    EXPECT_THAT(TakeHeard(), ElementsAre(kDown, kUp));
}

TEST_F(InputTest, ClickWaitsUntilItCanNoLongerBeADoubleClick) {
    Listen(plain);
    MoveTo(plain);
    Press();
    Release();
    // The waiting click falls due after 230 ms: at 229 nothing has come, and one more brings it.
    Wait(229);
    EXPECT_THAT(TakeHeard(), ElementsAre(kDown, kUp));
    Wait(1);
    EXPECT_THAT(TakeHeard(), ElementsAre(kClick));

    DoubleClick(plain);
    // The double click is sent ahead of the second press and takes the place of both single
    // clicks.
    EXPECT_THAT(TakeHeard(), ElementsAre(kDown, kUp, kDoubleClick, kDown, kUp));

    Press();
    // The hold outlasts the double click time, yet the click still waits for the release.
    Wait(500);
    Release();
    EXPECT_THAT(TakeHeard(), ElementsAre(kDown, kUp, kClick));
}

// A click waits while its control, buttons and time are all set; a press stamped 0 leaves none waiting.
TEST_F(InputTest, PressAtTimeZeroLeavesNoClickWaiting) {
    Listen(plain);
    MoveTo(plain);
    // Going back by the current time sets the clock to exactly 0, the stamp the next press gets.
    clock.Advance(-clock.GetTimeMs());
    Press();
    Release();
    Wait(500);
    EXPECT_THAT(TakeHeard(), ElementsAre(kDown, kUp));
}

// Enter and leave are events of the event system; while it does not stand, the hot control follows the pointer alone.
TEST_F(InputTest, EnterAndLeaveAreSentOnlyWhileThereIsAnEventQueue) {
    MoveTo(plain);
    EXPECT_TRUE(plain->Is(ControlState::mouse_entered));

    // The queue is missing for this one move only and is put back before anything is checked.
    CEventQueue* queue = std::exchange(g_toolkit.pEventQueue, nullptr);
    MoveTo(button);
    g_toolkit.pEventQueue = queue;
    EXPECT_EQ(desktop->GetHotControl(), button);
    // The leave event was not sent, so the plain control keeps its flag although the hot control
    // has moved on.
    EXPECT_TRUE(plain->Is(ControlState::mouse_entered));
    EXPECT_FALSE(button->Is(ControlState::mouse_entered));

    MoveTo(plain);
    EXPECT_FALSE(button->Is(ControlState::mouse_entered)) << "the button was never entered, so it is not left";
    MoveTo(button);
    EXPECT_TRUE(button->Is(ControlState::mouse_entered));
    EXPECT_FALSE(plain->Is(ControlState::mouse_entered));
}

TEST_F(InputTest, UnhandledInputTravelsUpTheAncestors) {
    Listen(form, {EV_ANY_MOUSE_MOVE, EV_ANY_MOUSE_DOWN, EV_ANY_KEY_PRESS});
    Click(plain);
    PressKey('a');
    EXPECT_THAT(TakeHeard(), ElementsAre(EV_ANY_MOUSE_MOVE, EV_ANY_MOUSE_DOWN, EV_ANY_KEY_PRESS));
    // The button handles the press itself, so the form hears just the move. A press on the plain
    // control, which leaves it unhandled, did reach the form.
    Click(button);
    EXPECT_THAT(TakeHeard(), ElementsAre(EV_ANY_MOUSE_MOVE));
}

TEST_F(InputTest, PointerShapeAndHotControlFollowTheMouse) {
    // The second point is on the form's caption and the third on the last column of its right
    // edge, at 400 - 1. The row of the plain control has to stay last, as the checks after the
    // loop expect the pointer there.
    const std::pair<TPoint2D, TMousePointerID> rows[] = {{CenterOf(button), TMousePointerID::def_hand},
                                                         {{250, 110}, TMousePointerID::move},
                                                         {{399, 200}, TMousePointerID::hor_size},
                                                         {CenterOf(plain), TMousePointerID::def_arrow}};
    for (const auto& [point, shape] : rows) {
        MoveTo(point);
        EXPECT_EQ(Pointer(), shape) << point.x;
    }
    EXPECT_TRUE(plain->Is(ControlState::mouse_entered));
    EXPECT_FALSE(button->Is(ControlState::mouse_entered));
}

TEST_F(InputTest, ControlThatLosesTheMouseDoesNotStayPressed) {
    const auto expectReleased = [&] {
        EXPECT_FALSE(button->Is(ControlState::mouse_pressed | ControlState::down));
        EXPECT_EQ(button->press_point, CBaseControl::kNoPressPoint);
        EXPECT_EQ(button->border_draw_flags, kRaisedBorder);
    };
    MoveTo(button);
    Press();
    EXPECT_TRUE(button->state_flags.Has(ControlState::mouse_pressed | ControlState::down));
    EXPECT_EQ(button->border_draw_flags, kRaisedBorder | 0x300);
    // The left button is still held when the right press lands on another control; this takes the
    // mouse from the button, which must come up without a release of its own.
    MoveTo(plain);
    Press(Button::Right);
    expectReleased();
    Release();

    MoveTo(button);
    Press();
    // Here the control is lost in another way: its form is disabled in the middle of the press.
    form->SetDisabled(true);
    Release();
    expectReleased();
}

TEST_F(InputTest, LatchingButtonStaysDownUntilTheNextPress) {
    button->abilities.Set(Ability::up_next_click);
    Click(button);
    EXPECT_TRUE(button->Is(ControlState::down));
    Click(button);
    EXPECT_FALSE(button->Is(ControlState::down));
}

TEST_F(InputTest, AnyHandlerMayDestroyItsForm) {
    // The steps below raise all of these events on the child: a click gives move, focus, press,
    // release and click, then come the double click and the key, and the click on the plain
    // control takes the focus away. So whichever event destroys the form, it is gone at the end.
    for (const TEventCode code : {EV_THIS_CONTROL_MOUSE_MOVE, EV_THIS_CONTROL_GOT_FOCUS, kDown, kUp, kClick,
                                  kDoubleClick, EV_THIS_CONTROL_KEY_PRESS, EV_THIS_CONTROL_LOST_FOCUS}) {
        const WeakRef<CBaseForm> doomed = Add<CBaseForm>({450, 100}, {200, 200});
        CBaseControl* child = Add({10, 10}, {80, 60}, doomed);
        const auto destroy = [&doomed] {
            DestroyControl(doomed);
            return kNotHandled;
        };
        child->RegisterExternalHandler(code, destroy, this);
        // The point is worked out once, since the child may be dead by the second click.
        const TPoint2D point = CenterOf(child);
        Click(point);
        DoubleClick(point);
        PressKey('a');
        Click(plain);
        EXPECT_FALSE(doomed) << code;
        // Wherever the form died, the last click must find the focus usable and hand it to the
        // plain control.
        EXPECT_EQ(desktop->GetFocusedLeaf(), plain) << code;
    }
}

TEST_F(InputTest, PressAnswersAsOneOnNoControlWhenItsHandlerDestroysTheControl) {
    const WeakRef<CBaseForm> doomed = Add<CBaseForm>({450, 100}, {200, 200});
    CBaseControl* child = Add({10, 10}, {80, 60}, doomed);
    const auto destroy = [&doomed] {
        DestroyControl(doomed);
        return kNotHandled;
    };
    child->RegisterExternalHandler(kDown, destroy, this);
    MoveTo(child);
    // The control is gone when the press returns, so the answer is -1, the same as for a press on
    // a bare spot; a press on a living control that nobody handles gives 0.
    EXPECT_EQ(Press(), -1);
    Release();
    ASSERT_FALSE(doomed);
    MoveTo(plain);
    EXPECT_EQ(Press(), 0);
    Release();
}

TEST_F(InputTest, DesignModeKeepsInputFromOrdinaryControls) {
    Click(plain);
    Listen(button);
    g_GUIModeFlags.Set(GUIMode::design_mode);
    MoveTo(button);
    // In design mode the left press is answered as if no control were there. The right press gives
    // 0, but it does not reach the button's handlers either.
    EXPECT_EQ(Press(), -1);
    Release();
    EXPECT_EQ(Press(Button::Right), 0);
    Release();
    EXPECT_THAT(TakeHeard(), IsEmpty());

    // The menu bar is exempt and still opens its menu.
    Click(desktop->mi_file);
    EXPECT_EQ(desktop->GetTopPopUp(), desktop->mi_file->sub_menu);
}

TEST_F(InputTest, HintAppearsAfterASecondOfRestAndStaysOnTheDeskTop) {
    plain->hint = "Hint";
    MoveTo({150, 160});
    Wait(989);
    EXPECT_FALSE(desktop->hint_window->IsVisible());
    Wait(1);
    // The hint opens 25 pixels to the right of the pointer: 150 + 25 = 175, at the pointer's own
    // height.
    EXPECT_EQ(ScreenRectOf(desktop->hint_window), TRect2D(175, 160, 275, 182));
    EXPECT_THAT(DrawnTexts(), Contains("Hint"));

    desktop->hint = "Desk";
    MoveTo(kBareSpot);
    EXPECT_FALSE(desktop->hint_window->IsVisible());
    Wait(1000);
    // Near the corner the hint is pushed back so that it ends at (796, 596), 4 pixels inside the
    // 800 by 600 desktop.
    EXPECT_EQ(ScreenRectOf(desktop->hint_window), TRect2D(696, 574, 796, 596));
}

TEST_F(InputTest, PointerHidesOnlyAHintThatIsShown) {
    plain->hint = "Hint";
    MoveTo({150, 160});
    Click(plain);
    // Moving and clicking with no hint on the screen must not count as hiding one.
    EXPECT_EQ(desktop->hint_hidings, 0);
    Wait(1000);
    ASSERT_TRUE(desktop->hint_window->IsVisible());
    MoveTo({151, 160});
    EXPECT_EQ(desktop->hint_hidings, 1);
    // A press is no pointer activity, so the next frame shows the hint again and the release hides it once more.
    Wait(1000);
    Press();
    EXPECT_EQ(desktop->hint_hidings, 2);
    Release();
    EXPECT_EQ(desktop->hint_hidings, 3);
}

TEST_F(InputTest, TheHintAndThePopUpsAreDrawnAfterTheMenuBar) {
    // Texts are listed in the order of drawing, so searching from "File" onward finds only what
    // was drawn after the bar. If the bar itself was not drawn, the answer is false.
    const auto drawnAfterTheBar = [&](const std::string& text) {
        const std::vector<std::string> texts = DrawnTexts();
        const auto bar = std::ranges::find(texts, "File");
        return bar != texts.end() && std::find(bar, texts.end(), text) != texts.end();
    };
    plain->hint = "Hint";
    MoveTo({150, 160});
    Wait(1000);
    ASSERT_TRUE(desktop->hint_window->IsVisible());
    EXPECT_TRUE(drawnAfterTheBar("Hint"));

    Click(desktop->mi_file);
    ASSERT_EQ(desktop->GetTopPopUp(), desktop->mi_file->sub_menu);
    EXPECT_TRUE(drawnAfterTheBar("Save As"));
}

using FocusTest = InputTest;

TEST_F(FocusTest, LeavesFromTheTopAndArrivesFromTheBottom) {
    auto* other = Add<CBaseForm>({450, 100}, {200, 200});
    CBaseControl* child = Add({10, 10}, {80, 60}, other);
    Click(plain);

    std::vector<CBaseControl*> order;
    const auto note = [&order](CBaseControl* control) { order.push_back(control); };
    for (CBaseControl* control : std::initializer_list<CBaseControl*>{form, plain, other, child}) {
        control->RegisterExternalHandler(EV_THIS_CONTROL_LOST_FOCUS, note, this);
        control->RegisterExternalHandler(EV_THIS_CONTROL_GOT_FOCUS, note, this);
    }
    Click(child);
    // The focus is taken from the form first and then from its control, and is given to the child
    // before its form.
    EXPECT_THAT(order, ElementsAre(form, plain, child, other));

    form->Show(false);
    // The form is hidden, so its control cannot take the focus, and the panel clicked next does
    // not take it either; it stays with the child.
    plain->SetFocus(true);
    Click(Add<CPanel>({10, 400}, {200, 40}));
    EXPECT_EQ(desktop->GetFocusedControl(), child);
    MoveTo(kBareSpot);
    // A press on the bare desktop hits no control and still ends the active state of the focused
    // form.
    EXPECT_EQ(Press(), -1);
    EXPECT_FALSE(other->Is(ControlState::active));
}

TEST_F(FocusTest, KeysAndActiveStateAgreeWhenHandlersMoveTheFocus) {
    CBaseControl* third = Add({10, 100}, {40, 40}, form);
    const auto focusThird = [third] { third->SetFocus(true); };
    Click(plain);
    // The handler asks for the focus while it is on its way to the button. The button's claim
    // wins, and the third control must not be left active without getting the keys.
    plain->RegisterExternalHandler(EV_THIS_CONTROL_LOST_FOCUS, focusThird, this);
    Click(button);
    EXPECT_EQ(desktop->GetFocusedControl(), button);
    EXPECT_EQ(desktop->GetFocusedLeaf(), button);
    EXPECT_FALSE(third->Is(ControlState::active));

    auto* other = Add<CBaseForm>({450, 100}, {200, 200});
    CBaseControl* child = Add({10, 10}, {80, 60}, other);
    // From a got-focus handler the request does win: the focus ends on the third control, its form
    // becomes active again, and the other form must lose the state it was being given.
    child->RegisterExternalHandler(EV_THIS_CONTROL_GOT_FOCUS, focusThird, this);
    Click(child);
    EXPECT_EQ(desktop->GetFocusedControl(), third);
    EXPECT_TRUE(third->Is(ControlState::active) && form->Is(ControlState::active));
    EXPECT_FALSE(other->Is(ControlState::active));
}

using ModalTest = InputTest;

TEST_F(ModalTest, BlocksItsOwnerUntilItCloses) {
    auto* other = Add<CBaseForm>({450, 350}, {200, 200});
    auto* dialog = Add<CBaseForm>({450, 100}, {200, 200});
    Listen(button);
    dialog->ShowModal(form);
    Click(button);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    // The blocked button does not show its hand pointer either.
    EXPECT_EQ(Pointer(), TMousePointerID::def_arrow);
    EXPECT_EQ(desktop->GetFocusedControl(), dialog);
    // The dialog blocks its owner alone, so a form beside it can still be activated.
    Click(other);
    EXPECT_TRUE(other->Is(ControlState::active));

    // Both calls are refused with an error: the dialog is modal already, and a form cannot be its
    // own owner.
    dialog->ShowModal();
    form->ShowModal(form);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Can not show modal window twhice. use close window", "Can not show modal window of self"));
    dialog->Close();
    Click(button);
    EXPECT_THAT(TakeHeard(), Contains(kClick));
}

// The first press's control is blocked by now, so no double click is sent, and the second press waits as a first one.
TEST_F(ModalTest, PressAfterOneOnAControlBlockedSinceGivesItsOwnClick) {
    Listen(plain);
    MoveTo(plain);
    Press();
    Release();
    auto* dialog = Add<CBaseForm>({120, 120}, {200, 200});
    CBaseControl* inside = Add({10, 10}, {80, 60}, dialog);
    Listen(inside);
    dialog->ShowModal(form);
    Settle();
    // The pointer is not moved between the presses, so the dialog has to lie with this control
    // exactly under it.
    ASSERT_EQ(ControlAt(CenterOf(plain)), inside);
    ASSERT_TRUE(desktop->GetBlockingModal(plain));
    Press();
    Release();
    // 300 ms is past the double click time of 230. The single click heard comes from the second
    // press; the first one's is dropped.
    Wait(300);
    EXPECT_THAT(TakeHeard(), ElementsAre(kDown, kUp, kDown, kUp, kClick));
}

// Slots are searched from the lowest: the window of the lowest slot is hit first and blocks the others of its owner,
// and the higher slots are drawn over it. A freed slot goes to the next window shown.
TEST_F(ModalTest, SlotsDecideWhichWindowIsHitBlocksAndIsDrawnOnTop) {
    std::vector<CBaseForm*> windows;
    // All three windows cover the same place, so their colors tell which one was drawn last at
    // (550, 200).
    for (const TColor32 color : {0xff000001, 0xff000002, 0xff000003}) {
        windows.push_back(Add<CBaseForm>({450, 100}, {200, 200}));
        windows.back()->window_color = color;
    }
    const auto expect = [&](CBaseForm* first, int firstSlot, CBaseForm* drawnOnTop) {
        Settle();
        int slot;
        EXPECT_EQ(desktop->FindModalByOwner(desktop, &slot)->window, first);
        EXPECT_EQ(slot, firstSlot);
        EXPECT_EQ(ControlAt({550, 200}), first);
        EXPECT_EQ(renderer.FillAt({550, 200}), drawnOnTop->window_color);
        EXPECT_EQ(desktop->GetBlockingModal(first), nullptr);
        if (drawnOnTop != first) {
            EXPECT_EQ(desktop->GetBlockingModal(drawnOnTop)->window, first);
        }
    };
    windows[0]->ShowModal();
    windows[1]->ShowModal();
    expect(windows[0], 0, windows[1]);
    windows[0]->Close();
    // Closing the first window freed slot 0, and this one takes it, though it is shown last. It is
    // therefore hit before the window in slot 1 but drawn beneath it.
    windows[2]->ShowModal();
    expect(windows[2], 0, windows[1]);
    windows[1]->Close();
    expect(windows[2], 0, windows[2]);
}

// The dialog's right edge is dragged left past its narrowest, so that the pointer ends over the blocked form.
TEST_F(ModalTest, SecondPressOnABlockedControlLeavesTheDragGoing) {
    auto* dialog = Add<CBaseForm>({420, 100}, {200, 200});
    dialog->ShowModal(form);
    Settle();
    // `right` lies just outside the dialog, so the edge is taken one pixel to the left of it.
    const TPoint2D edge{ScreenRectOf(dialog).right - 1, 200};
    MoveTo(edge);
    Press();
    // The dialog is 200 wide, so 300 to the left is further than it can shrink, and the pointer
    // runs ahead of the edge.
    MoveTo(edge - TPoint2D(300, 0));
    ASSERT_TRUE(desktop->GetBlockingModal(ControlAt(edge - TPoint2D(300, 0))));
    const int narrowest = dialog->size.x;

    EXPECT_EQ(Press(Button::Right), 0);
    MoveTo(edge - TPoint2D(50, 0));
    // The width follows the steps of the mouse, not its distance from the edge: going back from
    // -300 to -50 adds 250 to the narrowest width, where the distance would give 200 - 50 = 150.
    EXPECT_EQ(dialog->size.x, narrowest + 250);
    Release();
    MoveTo(edge);
    EXPECT_EQ(dialog->size.x, narrowest + 250);
}

TEST_F(ModalTest, TableGrowsAndFreesTheSlotsOfAnyDyingControl) {
    for (int i = 0; i < 10; ++i) {
        CBaseControl* window = Make(desktop);
        desktop->ShowModal(window, plain);
        int slot;
        desktop->FindModalByWindow(window, &slot);
        EXPECT_EQ(slot, i);
        // The table starts with 8 places, and the ninth window makes it grow to 12.
        EXPECT_EQ(desktop->GetModalWindows().GetCapacity(), i < 8 ? 8 : 12) << i;
    }
    // The control that dies here is the owner of all ten windows, so all their slots must be freed
    // at once.
    DestroyControl(plain);
    EXPECT_TRUE(desktop->GetModalWindows().IsEmpty());

    CBaseControl* detached = Make();
    desktop->ShowModal(detached, nullptr);
    // This time the window itself dies, with no owner given. Its slot must go as well, so that the
    // button can be clicked and focused again.
    DestroyControl(detached);
    Click(button);
    EXPECT_EQ(desktop->GetFocusedLeaf(), button);
}

}  // namespace
