/*
 * Exercises how the design-mode desktop keeps its selection in step with the form being edited.
 * Controls are made through the rig, selected by direct calls, clicks, menu events or keys, and
 * then read back by name in the order they were selected. The frame records in selection_rects
 * must follow that selection, so several tests check their count as well. Removing controls,
 * clearing the form or switching forms must not leave the desktop acting on a control that is gone
 * or not current.
 */
#include "Quib/Controls/Menu.h"
#include "cl/ui/base/IFormToolkit.h"
#include "tests/cl/Quib/DesignModeRig.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using DesktopSelection = DesignModeTest;

TEST_F(DesktopSelection, AControlTogglesAndAnExclusiveOneStaysAlone) {
    CControl& a = Make("button", "a", {0, 0, 50, 50});
    CControl& b = Make("button", "b", {60, 0, 90, 50});
    desktop.SelectControl(&a, false);
    desktop.SelectControl(&b, false);
    EXPECT_THAT(Selected(), ElementsAre("a", "b"));
    desktop.SelectControl(&a, false);
    EXPECT_THAT(Selected(), ElementsAre("b"));
    // Selecting exclusively is not a toggle: the second identical call leaves a selected, and with
    // a single frame record.
    desktop.SelectControl(&a, true);
    desktop.SelectControl(&a, true);
    EXPECT_THAT(Selected(), ElementsAre("a"));
    EXPECT_EQ(desktop.selection_rects.Count(), 1);
    // With no control, an exclusive selection comes down to emptying the list.
    desktop.SelectControl(nullptr, true);
    EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(DesktopSelection, AClickSelectsAloneOrWithCtrlToggles) {
    CControl& a = Make("button", "a", {0, 0, 50, 50});
    CControl& b = Make("button", "b", {60, 0, 90, 50});
    desktop.ClickSelect(&a);
    desktop.ClickSelect(&b);
    EXPECT_THAT(Selected(), ElementsAre("b"));
    PressKey(Key::LeftCtrl);
    desktop.ClickSelect(&a);
    // A click on empty ground with Ctrl held changes nothing, so a missed click does not lose a
    // selection being built up. The same click without Ctrl, below, empties it.
    desktop.ClickSelect(nullptr);
    EXPECT_THAT(Selected(), ElementsAre("b", "a"));
    ReleaseKey(Key::LeftCtrl);
    desktop.ClickSelect(nullptr);
    EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(DesktopSelection, AGeneratedButtonIsNeverSelectedByItself) {
    Make("key_pair", "keys", {0, 0, 80, 20});
    // The key_pair makes keys_button itself, so the rig finds it by name. The request is dropped
    // and the owner is not selected in its place.
    desktop.SelectControl(&Control("keys_button"), false);
    EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(DesktopSelection, DestroyingTheSelectionSurvivesAKeySlotThatTakesItsSelectedButton) {
    CControl& keys = Make("key_pair", "keys", {0, 0, 80, 20});
    CControl& other = Make("text", "other", {0, 100, 80, 120});
    // Only a rubber band selects a generated control.
    desktop.selection.Append(Control("keys_button"));
    desktop.selection.Append(keys);
    desktop.selection.Append(other);
    desktop.UpdateSelectionRects();

    // Null stands for the whole selection here. The button is listed before its owner, so
    // destroying keys also takes away an entry that the walk has not reached yet.
    desktop.DestroyControl(nullptr);
    EXPECT_THAT(ControlNames(), IsEmpty());
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_EQ(desktop.selection_rects.Count(), 0);
}

TEST_F(DesktopSelection, RemovedAndClearedControlsLeaveTheSelection) {
    CControl& a = Make("button", "a", {0, 0, 50, 50});
    CControl& b = Make("button", "b", {60, 0, 90, 50});
    desktop.SelectControl(&a, false);
    desktop.SelectControl(&b, false);
    desktop.hovered_form_control = &a;
    // OnRemove runs while a still belongs to the form, before the manager takes it out. Afterwards
    // neither the selection, the hover pointer nor the frame records may refer to it.
    a.OnRemove();
    CFormManager::RemoveControl(&a, form);
    EXPECT_THAT(Selected(), ElementsAre("b"));
    EXPECT_EQ(desktop.hovered_form_control, nullptr);
    EXPECT_EQ(desktop.selection_rects.Count(), 1);

    // Just the notice is sent, so b leaves the selection because of the notice and not through a
    // removal of its own.
    NotifyDesktop(DesktopNotice::FormCleared, form);
    EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(DesktopSelection, ANewControlStandsWhereThePopUpOpenedWithAFreeName) {
    Make("button", "button0", {0, 0, 50, 50});
    desktop.popup_pos = {200, 150};
    desktop.CreateFormControl("button");
    const CControl& made = *form->GetControls().Last();
    // button0 is taken, so the next free number is used. The pop-up position becomes the top left
    // corner, and the right and bottom edges of 300 and 170 give a size of 100 by 20.
    EXPECT_STREQ(made.name.c_str(), "button1");
    EXPECT_EQ(ControlRect::Of(made), (ControlRect{200, 150, 300, 170}));
    EXPECT_THAT(Selected(), IsEmpty());
    // An unknown class name adds no control: the count stays at the two made before.
    desktop.CreateFormControl("nothing");
    EXPECT_EQ(form->GetControls().Count(), 2);
}

TEST_F(DesktopSelection, PopUpEntriesActOnlyOnControlsOfTheCurrentForm) {
    CControl& a = Make("button", "a", {0, 0, 50, 50});
    CMenuItem* item = CreateControl<CMenuItem>(&desktop);
    // The menu item carries its target as a bare pointer, which the desktop has to check against
    // the current form before acting on it.
    item->user_data = &a;
    const auto send = [&](TEventCode code) {
        item->event_code = code;
        auto event = MakeEvent(code, item, &desktop);
        desktop.ProcessEvent(&event, code, event.send_event_flags);
    };
    send(EV_UI_SELECT_CONTROL);
    EXPECT_THAT(Selected(), ElementsAre("a"));

    // The form changed while the menu was open.
    g_pFormManager->ActivateForm(FormName::LoadGame);
    // The current form is now LoadGame, which does not hold a, so the entry does nothing. Once
    // MainMenu is active again, the same event destroys the control.
    send(EV_UI_DESTROY_CONTROL);
    EXPECT_THAT(ControlNames(), ElementsAre("a"));
    g_pFormManager->ActivateForm(FormName::MainMenu);
    send(EV_UI_DESTROY_CONTROL);
    EXPECT_THAT(ControlNames(), IsEmpty());
    EXPECT_THAT(Selected(), IsEmpty());
    DestroyControl(item);
}

}  // namespace

namespace {

TEST_F(DesktopSelection, CtrlDClearsTheSelectionOnlyWhileTheEditorIsShown) {
    CControl& a = Make("button", "a", {0, 0, 50, 50});
    auto key = MakeEvent<CKeyboardEvent>(EV_THIS_CONTROL_KEY_PRESS, &desktop, &desktop);
    key.key = 4;
    desktop.SelectControl(&a, true);
    // Without an editor form the key is ignored, and a minimized editor counts as not shown. The
    // selection is cleared once the minimized flag is gone.
    desktop.OnKeyPress(&key);
    EXPECT_THAT(Selected(), ElementsAre("a"));

    desktop.ui_editor = CreateControl("CUIEditorForm", &desktop);
    ASSERT_TRUE(desktop.ui_editor);
    desktop.ui_editor->state_flags.Set(ControlState::minimized);
    desktop.OnKeyPress(&key);
    EXPECT_THAT(Selected(), ElementsAre("a"));
    desktop.ui_editor->state_flags.Clear(ControlState::minimized);
    desktop.OnKeyPress(&key);
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_EQ(desktop.selection_rects.Count(), 0);
}

TEST_F(DesktopSelection, OnlyTheShownFormFramesItsSelectedControls) {
    CControl& a = Make("button", "a", {0, 0, 50, 50});
    const auto quadsDrawn = [this] {
        // Draws left from earlier are thrown away first, so the result counts the quads of this
        // one Draw call.
        TakeDraws();
        desktop.Draw({}, {0, 0, 640, 480}, *GetRendererWrapper());
        return TakeDraws().quads.size();
    };
    const size_t unselectedOnMenu = quadsDrawn();
    desktop.SelectControl(&a, true);
    EXPECT_GT(quadsDrawn(), unselectedOnMenu);

    // Back in the game, the menu keeps its selection for its next showing, but framing it would draw frames around
    // controls that nothing shows, over the view.
    g_pFormManager->CloseAllForms();
    // Counted while a is still selected, then compared with a draw after deselecting. Equal counts
    // mean that the selection added no frames.
    const size_t selectedInGame = quadsDrawn();
    EXPECT_THAT(Selected(), ElementsAre("a"));
    desktop.SelectControl(nullptr, true);
    EXPECT_EQ(selectedInGame, quadsDrawn());
}

}  // namespace
