/*
 * Checks how key events turn into key state and game commands. Press and Release leave an event
 * waiting and Update takes it in, so state and commands are read after an Update; the rig's
 * PressKey and ReleaseKey need no further one. Other tests cover who may take a key before the
 * game does: a temporary binding, the interface, the escape hook or capture mode. The last ones
 * compare the host's bindings with the script of the controls page, read by regular expressions,
 * and check the names of keys.
 */
#include <map>
#include <regex>

#include "host/services/KeyNames.h"
#include "tests/support/EngineRig.h"
#include "tests/support/GameData.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HostInput : public EngineTest {
protected:
    // Returns the commands of press and release together. Commands still waiting from earlier keys
    // would come back with them, so a test that has pressed something before takes those first.
    Lines Tap(Key key) {
        PressKey(key);
        ReleaseKey(key);
        return TakeCommands();
    }

    host::Input& input = engine.input;
};

TEST_F(HostInput, TheShortestPressLastsAFrame) {
    input.Press(Key::W);
    input.Release(Key::W);
    // Nothing has been taken in yet: state changes in Update.
    EXPECT_FALSE(input.IsKeyDown(Key::W));
    input.Update();
    // Both events were waiting, but the release is held over to the next update. Code that polls
    // once a frame would otherwise miss so short a press.
    EXPECT_TRUE(input.IsKeyDown(Key::W) && input.WasKeyPressed(Key::W) && input.AnyInput());
    input.Update();
    EXPECT_FALSE(input.AnyInput());
    EXPECT_THAT(TakeCommands(), ElementsAre("forward_on", "forward_off"));

    PressKey(Key::W);
    // A second press without a release between them, as key repeat sends, is not a new press.
    PressKey(Key::W);
    EXPECT_FALSE(input.WasKeyPressed(Key::W));
    // Unknown and a number as high as 4000 simply read as up.
    EXPECT_FALSE(input.IsKeyDown(Key::Unknown) || input.IsKeyDown(Key{4000}));
}

TEST_F(HostInput, AFrameTakesEveryKeyThatCameInOrderAndTheReleasesOfTapsFollow) {
    for (const Key key : {Key::A, Key::S, Key::D}) {
        input.Press(key);
        input.Release(key);
    }
    // With this, three taps and a press share one frame. All four keys go down in the next update
    // in the order they came, and just the releases of the taps wait.
    input.Press(Key::W);
    input.Update();
    EXPECT_THAT(TakeCommands(), ElementsAre("left_on", "backward_on", "right_on", "forward_on"));
    EXPECT_TRUE(input.WasKeyPressed(Key::A) && input.WasKeyPressed(Key::D) && input.IsKeyDown(Key::W));

    // A key's own order holds: its next press waits behind its release.
    input.Press(Key::A);
    input.Update();
    EXPECT_THAT(TakeCommands(), ElementsAre("left_off", "backward_off", "right_off"));
    EXPECT_FALSE(input.IsKeyDown(Key::A) || input.IsKeyDown(Key::S) || input.IsKeyDown(Key::D));
    input.Update();
    EXPECT_THAT(TakeCommands(), ElementsAre("left_on"));
    // W has had no release, so it is still down two updates later, but it counted as pressed only
    // in the update that took it in.
    EXPECT_TRUE(input.IsKeyDown(Key::W) && !input.WasKeyPressed(Key::W));
}

TEST_F(HostInput, KeysBoundOverTheInterfaceAreNoInputToIt) {
    // The two bindings differ in their last argument alone, which lets a binding work over the
    // interface. It is what keeps F5 out of AnyInput while F6 counts.
    input.BindKey(KeyEdge::Down, Key::F5, "screenshot", false, true);
    input.BindKey(KeyEdge::Down, Key::F6, "screenshot", false, false);
    for (const auto& [key, isInput] : {std::pair{Key::F12, false},
                                       {Key::Grave, false},
                                       {Key::F5, false},
                                       {Key::F6, true},
                                       {Key::W, true},
                                       {Key::F9, true}}) {
        PressKey(key);
        EXPECT_EQ(input.AnyInput(), isInput) << host::NameOfKey(key);
        // A key that is no input must not hide one that is: with W down as well, there is input
        // again.
        PressKey(Key::W);
        EXPECT_TRUE(input.AnyInput()) << host::NameOfKey(key);
        ReleaseKey(Key::W);
        ReleaseKey(key);
    }
}

TEST_F(HostInput, EscapeIsTheMenuKeyUnlessSomethingTakesItFirst) {
    EXPECT_THAT(Tap(Key::Escape), ElementsAre("togglemenu"));
    int heard = 0;
    for (const bool taken : {true, false}) {
        // The comma counts the call and then gives the answer. Two taps end in a count of 2, so
        // the hook is asked once for a tap and not again for its release.
        input.takesEscape = [&heard, taken] { return ++heard, taken; };
        EXPECT_THAT(Tap(Key::Escape), taken ? Lines{} : Lines{"togglemenu"}) << taken;
    }
    EXPECT_EQ(heard, 2);
}

TEST_F(HostInput, TheWheelIsAKeyForOneFrame) {
    input.TurnWheel(-2);
    input.Update();
    EXPECT_TRUE(input.IsKeyDown(Key{251}));
    // The turn is read here at 120 a step, so -2 gives -240. One update later both the amount and
    // the key are gone.
    EXPECT_EQ(input.GetCursorPos(), -240);
    input.Update();
    EXPECT_FALSE(input.IsKeyDown(Key{251}));
    EXPECT_EQ(input.GetCursorPos(), 0);
}

TEST_F(HostInput, ATemporaryBindingHidesTheLastingOne) {
    // bind makes the lasting binding and sbind the temporary one. sbind without a command takes
    // away its own alone, and the lasting one shows again.
    engine.commands.Run("bind 1 echo (a b)");
    engine.commands.Run("sbind +DIK_1 (actionmenu 1)");
    EXPECT_THAT(Tap(Key::Digit1), ElementsAre("actionmenu 1"));
    engine.commands.Run("sbind +DIK_1");
    EXPECT_THAT(Tap(Key::Digit1), ElementsAre("echo (a b)"));

    EXPECT_EQ(input.FindKeyForCommand("echo (a b)"), Key::Digit1);
    input.UnbindCommand("echo (a b)");
    EXPECT_THAT(Tap(Key::Digit1), IsEmpty());
}

TEST_F(HostInput, TheInterfaceKeepsKeysFromTheGameButLetsHeldOnesGo) {
    PressKey(Key::W);
    input.isInterfaceActive = [] { return true; };
    // W went down before the interface took over. Its release still has to run forward_off, or the
    // command would stay on; a press that begins now runs nothing.
    ReleaseKey(Key::W);
    EXPECT_THAT(TakeCommands(), ElementsAre("forward_on", "forward_off"));
    EXPECT_THAT(Tap(Key::W), IsEmpty());
    EXPECT_THAT(Tap(Key::Grave), ElementsAre("console_showhide"));
    EXPECT_THAT(Tap(Key::Escape), ElementsAre("togglemenu"));
}

TEST_F(HostInput, CaptureTakesTheNextKeyAndRunsNothing) {
    // Held since before the capture, so it must not be taken for the chosen key, as with a click
    // that starts the capture.
    PressKey(Key::MouseLeft);
    input.SetCaptureMode(true);
    input.Update();
    Key key = Key::None;
    EXPECT_FALSE(input.GetCapturedKey(key));

    // Drops whatever the mouse button ran, which Tap would otherwise return as its own.
    TakeCommands();
    EXPECT_THAT(Tap(Key::Escape), IsEmpty());
    // The first key is kept: W comes later and does not replace Escape.
    EXPECT_THAT(Tap(Key::W), IsEmpty());
    EXPECT_TRUE(input.GetCapturedKey(key));
    EXPECT_EQ(key, Key::Escape);
}

TEST_F(HostInput, AVideoGivesTheKeysBackWhenItEndsOrIsStopped) {
    for (const bool stopped : {false, true}) {
        // Capture is turned on by hand and is still on 1000 ms into the video. 3000 ms later it
        // has to be off, whether the video ran out or was stopped, or W would not reach the game
        // in the last check.
        input.SetCaptureMode(true);
        gm->pRenderer->VideoOp33("video/introv.ogg", "video/intros.ogg");
        AdvanceTime(1000);
        EXPECT_TRUE(input.IsCaptureMode()) << stopped;
        if (stopped) gm->pRenderer->StopVideo();
        AdvanceTime(3000);
        EXPECT_FALSE(input.IsCaptureMode()) << stopped;
        EXPECT_THAT(Tap(Key::W), ElementsAre("forward_on", "forward_off")) << stopped;
    }
}

/// What a key slot of a form script binds: its command going down, its default key and where the command runs.
struct KeySlot {
    std::string defaultKey;
    bool inConsole = false;
};

// Maps the command of each key_pair block to its slot. A body runs to the first closing brace, so
// nested braces would cut it short. A block without a command or a default key is passed over, and
// of two blocks with the same command the later one stays.
std::map<std::string, KeySlot> ReadKeySlots(const std::string& form) {
    static const std::regex kSlot(R"(key_pair\s+\w+\s*\{([^}]*)\})");
    static const std::regex kCommand(R"re(action_on_down\s+"([^"]*)")re");
    static const std::regex kDefault(R"re(default_binding\s+"([^"]*)")re");
    // Just true or 1 matches; a slot with another value, or without the line, counts as not
    // running in the console.
    static const std::regex kInConsole(R"(exec_in_console\s+(true|1))");
    std::map<std::string, KeySlot> slots;
    for (auto slot = std::sregex_iterator(form.begin(), form.end(), kSlot); slot != std::sregex_iterator(); ++slot) {
        const std::string body = (*slot)[1];
        std::smatch command;
        std::smatch defaultKey;
        if (!std::regex_search(body, command, kCommand) || !std::regex_search(body, defaultKey, kDefault)) continue;
        slots[command[1]] = {defaultKey[1], std::regex_search(body, kInConsole)};
    }
    return slots;
}

// Each key that the host binds at start can be chosen again in "Options" > "Controls", whose "Defaults" brings it back:
// the page has a slot for its command, with that key as the default, which runs where the host's binding runs.
TEST_F(HostInput, TheControlsPageOffersEveryKeyThatTheHostBinds) {
    CopyGameData("ui/options_controls.form");
    const std::map<std::string, KeySlot> slots = ReadKeySlots(ReadFile("ui/options_controls.form").value_or(""));
    int bound = 0;
    for (int32_t number = 1; number < kKeyCount; ++number) {
        const Key key{number};
        const host::Bindings::Binding* binding = input.bindings.Find(key, KeyEdge::Down);
        if (!binding) continue;
        ++bound;
        const auto slot = slots.find(binding->command);
        ASSERT_NE(slot, slots.end()) << binding->command;
        EXPECT_EQ(host::KeyOfName(slot->second.defaultKey), key) << binding->command;
        EXPECT_EQ(slot->second.inConsole, binding->inConsole) << binding->command;
    }
    // The loop has found a slot for each bound key, and two keys can't share one, as it has a
    // single default. Equal counts therefore mean that no slot is left over without a binding.
    EXPECT_EQ(slots.size(), bound);
}

TEST(HostKeyNames, BothNamesLeadBackToTheKey) {
    for (int32_t number = 0; number < kKeyCount; ++number) {
        const Key key{number};
        // A number without a name gives an empty text, which has to lead to Unknown rather than to
        // some key.
        const Key expected = host::NameOfKey(key).empty() ? Key::Unknown : key;
        EXPECT_EQ(host::KeyOfName(host::NameOfKey(key)), expected) << number;
        EXPECT_EQ(host::KeyOfName(host::ScriptNameOfKey(key)), expected) << number;
    }
    // Script names are found in lower case too.
    EXPECT_EQ(host::KeyOfName("dik_return"), Key{28});
}

}  // namespace
