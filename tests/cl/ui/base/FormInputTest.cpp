/*
 * Drives forms with simulated mouse and keyboard input and checks, in order, which event blocks
 * run and which sounds play. The mouse fixture gives its two controls a block for every event
 * keyword, so the list of commands is a trace of the events that the form sent. Taking the
 * commands also empties the list, so a check covers just what happened since the one before, and a
 * take without a check throws away what the setup caused.
 */
#include "base/Format.h"
#include "tests/cl/ui/FormRig.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Shows a button "a" at the left and a field "b" at the right, each of whose blocks sends its own name as a command.
class FormMouse : public FormTest {
protected:
    FormMouse() {
        std::string script = R"(
            button a { x 0 y 100 width 100 height 100 hotkey "я" sound_enable true click_sound "waves/own" }
            text b { x 200 y 100 width 100 height 100 focusable true })";
        for (const auto& [keyword, id] : GetBlockTypeKeywords()) {
            for (const char* element : {"a", "b"}) {
                // Skipping the three characters of "on_" turns on_leftclick into leftclick, so
                // that block of the button executes a.leftclick.
                script += Format("\nblock %s %s {\nexecute %s.%s\n}", keyword, element, element, keyword + 3);
            }
        }
        Show(script);
    }
};

TEST_F(FormMouse, APressEndsOnTheControlWhereItBegan) {
    MoveTo(50, 150);
    Press(Key::MouseLeft);
    // While the left button is held, leaving the control sends nothing. The release outside still
    // counts as a click on it, and the mouseout follows only with the next frame.
    MoveTo(500, 400);
    EXPECT_THAT(TakeCommands(), ElementsAre("a.mouseover", "a.leftdown"));
    Release(Key::MouseLeft);
    EXPECT_THAT(TakeCommands(), ElementsAre("a.leftup", "a.leftclick"));
    Frame();
    EXPECT_THAT(TakeCommands(), ElementsAre("a.mouseout"));
    EXPECT_THAT(TakeCalls("PlayUISound"),
                ElementsAre(R"(PlayUISound("waves/ui/hover.xsa"))", R"(PlayUISound("waves/own"))"));
}

// A form script is data: a sound that it names outside the game's folder is refused where it is read, and the
// control plays its standard sound in its place.
TEST_F(FormTest, AControlPlaysNoSoundThatItsScriptNamesOutsideTheGame) {
    Show(
        "button a { x 0 y 100 width 100 height 100 sound_enable true over_sound \"waves/own\"\n"
        "click_sound \"../outside/click.xsa\" }");
    EXPECT_THAT(TakeLog(), ElementsAre(R"(ui/test.form, line 4: "../outside/click.xsa" lies outside the game's )"
                                       R"(folder and is not used)"));
    Click(50, 150);
    EXPECT_THAT(TakeCalls("PlayUISound"),
                ElementsAre(R"(PlayUISound("waves/own"))", R"(PlayUISound("waves/ui/click.xsa"))"));
}

// Unlike the left button, the right one does not hold its control: leaving and coming back during
// the press sends mouseout and mouseover, and the release then gives neither rightup nor
// rightclick.
TEST_F(FormMouse, ARightClickMustStayOnTheControl) {
    Click(50, 150, Key::MouseRight);
    EXPECT_THAT(TakeCommands(), ElementsAre("a.mouseover", "a.rightdown", "a.rightup", "a.rightclick"));
    Press(Key::MouseRight);
    MoveTo(500, 400);
    MoveTo(50, 150);
    Release(Key::MouseRight);
    EXPECT_THAT(TakeCommands(), ElementsAre("a.rightdown", "a.mouseout", "a.mouseover"));
}

TEST_F(FormMouse, OnlyARepeatedClickCanBeginADoubleClick) {
    Lines clicks;
    // With the 60 ms of the click itself, a pause of 240 puts 300 ms between two clicks, which is
    // too long for a double click, while 239 gives 299 ms and is short enough. The second click is
    // quick too, but it stays a single one because the first click on a control only marks it as
    // clicked.
    for (const uint32_t pause : {0, 0, 0, 0, 240, 239}) {
        Frame(pause);
        Click(50, 150);  // takes 60 ms
        clicks.push_back(TakeCommands().back());
    }
    EXPECT_THAT(clicks, ElementsAre("a.leftclick", "a.leftclick", "a.doubleclick", "a.leftclick", "a.leftclick",
                                    "a.doubleclick"));
}

TEST_F(FormMouse, AFieldHoldsTheFocusUntilEnterOrAClickElsewhere) {
    Click(250, 150);
    // Enter counts as input too, hence two b.input commands for one letter, before the field
    // completes its input and gives up the focus.
    Type(u"я\r");
    EXPECT_THAT(TakeCommands(), ElementsAre("b.mouseover", "b.leftdown", "b.leftup", "b.getfocus", "b.input", "b.input",
                                            "b.inputcomplete", "b.lostfocus"));
    // x 50 hits the button and x 500 hits no control; both take the focus away.
    for (const int x : {50, 500}) {
        Click(250, 150);
        EXPECT_EQ(form->GetFocus(), &Control("b"));
        Click(x, 150);
        EXPECT_EQ(form->GetFocus(), nullptr);
    }
}

TEST_F(FormMouse, AHotkeyClicksAControlThatTakesInput) {
    // The script gives the hotkey in lower case, so this also shows that letter case does not
    // matter.
    Type(u"Я");
    EXPECT_THAT(TakeCommands(), ElementsAre("a.leftclick"));
    form->OnChar(u"");  // an empty text is no key, and so no hotkey of a control that has none
    Frame();
    EXPECT_THAT(TakeCommands(), IsEmpty());
    Control("a").active.Set(false);
    Type(u"я");
    Click(50, 150);
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(FormMouse, TheEditorCanLeaveOnlyHoveringAndAKeyCaptureNothing) {
    cl_disable_vkr_ui_execution->SetInt(1);
    Click(50, 150);
    Type(u"я");
    EXPECT_THAT(TakeCommands(), ElementsAre("a.mouseover"));
    engine.input.SetCaptureMode(true);
    MoveTo(250, 150);
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(FormMouse, AButtonHeldAcrossAChangeOfFormClicksNothing) {
    MoveTo(50, 150);
    Press(Key::MouseLeft);
    TakeCommands();
    // Activating the form again forgets the press, so the later release sends neither leftup nor
    // leftclick.
    manager->ActivateForm("test");
    Frame();
    Release(Key::MouseLeft);
    Click(500, 400);
    EXPECT_THAT(TakeCommands(), ElementsAre("a.mouseout"));
}

using FormSharedBlock = FormTest;

// $1 becomes the control that ran the block, a, while $0, $elem and a bare $ become the block's
// own element, all. An unknown $x stays as it is, and so does a$1, where the $ does not begin the
// word.
TEST_F(FormSharedBlock, LearnsWhichControlItRunsFor) {
    Show(
        "button a { x 0 y 0 width 9 height 9 default_on_leftclick \"all\" }\n"
        "block on_leftclick all {\nexecute $1 \"$0\",$elem $ $x a$1\n}");
    Click(5, 5);
    EXPECT_THAT(TakeCommands(), ElementsAre("a all all all $x a$1"));
}

}  // namespace
