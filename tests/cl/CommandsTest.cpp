/*
 * Runs console lines against a started client and checks what they change: button bits, the
 * player's name and model, menus, weather, pausing and device settings. Most tests send a line
 * through CallsOf, then read back the log, the commands issued or the calls made to the engine.
 * The tests of dying use a smaller stage in place of the started client, and one test runs the
 * commands after shutdown.
 */
#include "cl/Commands.h"

#include "cl/core/Variables.h"
#include "cl/game/CClEntManager.h"
#include "cl/hud/CHUD.h"
#include "tests/cl/ClientRig.h"
#include "tests/cl/game/StageFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using CommandsTest = ClientTest;

TEST_F(CommandsTest, EachButtonHoldsItsOwnBit) {
    // The order of this list is the order of the bits, lowest first: attack1 is bit 0 and attack4
    // bit 22. A new button in the middle would move the bits after it.
    const std::string byBit[] = {"attack1",    "attack2",  "reload",     "use",         "attack3",  "forward",
                                 "backward",   "left",     "right",      "duck",        "jump",     "run",
                                 "playerlist", "zoom",     "rotateleft", "rotateright", "rotateup", "rotatedown",
                                 "push",       "leanleft", "leanright",  "statis",      "attack4"};
    uint32_t held = 0;
    for (const std::string& button : byBit) {
        CallsOf(button + "_on");
        // Pressing twice shows that the command sets the bit and does not toggle it.
        CallsOf(button + "_on");
        held = held << 1 | 1;
        EXPECT_EQ(g_pGame->m_Input.ButtonBits.Bits(), held) << button;
    }
    for (const std::string& button : byBit) {
        CallsOf(button + "_off");
        // Clears the lowest bit still set, as in 7, 6, 4, 0, which matches releasing the buttons
        // in list order.
        held &= held - 1;
        EXPECT_EQ(g_pGame->m_Input.ButtonBits.Bits(), held) << button;
    }
}

/// A player who is dying alone.
class DyingCommandsTest : public StageTest {
protected:
    DyingCommandsTest() {
        // The button commands are registered here because this fixture builds on the stage and
        // does not call Client_Init.
        RegisterButtonCommands();
        state.m_nGameState = ViewMode::Dying;
        Step();
        Step();
    }

    // Presses the button, reads its bit and releases it again, so one probe leaves nothing held
    // for the next.
    bool AttackIsHeld() {
        engine.commands.Run("attack1_on");
        const bool held = game.m_Input.ButtonBits.Has(InputButton::Attack1);
        engine.commands.Run("attack1_off");
        return held;
    }
};

TEST_F(DyingCommandsTest, AnAttackIsHeldOnlyInTheFirstMomentsOfTheDeath) {
    ASSERT_FALSE(game.m_DeathCam.IsIdle());
    // Brings the time since the death to exactly 1000 ms, where an attack still counts; one more
    // millisecond ends it. Raising cl_idledeadtime to 2000 then opens the window again, so the
    // limit is read at each press.
    Step(1000 - game.m_DeathCam.GetElapsedMs());
    EXPECT_TRUE(AttackIsHeld());
    Step(1);
    EXPECT_FALSE(AttackIsHeld());
    cl_idledeadtime->SetInt(2000);
    EXPECT_TRUE(AttackIsHeld());
    cl_idledeadtime->SetInt(1000);
    g_gamemode->SetInt(1);
    EXPECT_TRUE(AttackIsHeld()) << "in a network game";
}

TEST_F(CommandsTest, NameAndModelUpdateTheClientInfo) {
    engine.commands.Add("update_clientinfo", [](CVarsContainer&) {});
    WriteFile("models/mifs/players/soldier.mif", "");
    for (const char* line : {"name", "model", "model ghost", "name Ada", "model soldier"}) CallsOf(line);

    EXPECT_THAT(TakeLog(), ElementsAre("name <player_name>", "model <mif>",
                                       "'models/mifs/players/ghost.mif' does not exist on local machine"));
    // Of the five lines, two are without a value and one names a missing model, so just the last
    // two cause an update.
    EXPECT_THAT(TakeCommands(), ElementsAre("update_clientinfo", "update_clientinfo"));
    EXPECT_STREQ(cl_username->text, "Ada");
    EXPECT_STREQ(cl_usermodel->text, "models/mifs/players/soldier.mif");
}

// Each part of the path goes in only while the whole stays below 127 characters, so a long name is left out entire.
TEST_F(CommandsTest, AModelPathTakesOnlyThePartsThatFit) {
    const std::string prefix = "models/mifs/players/";
    const std::string model = cl_usermodel->text;
    // The prefix has 20 characters and the extension 4. A name of 102 gives 126 and all fits; 103
    // would give 127, so the extension is dropped. At 107 the prefix and name alone reach 127, so
    // the name goes, and the extension fits again behind the bare prefix.
    const struct {
        size_t nameLength;
        bool keepsName;
        bool keepsExtension;
    } rows[] = {{102, true, true}, {103, true, false}, {106, true, false}, {107, false, true}, {110, false, true}};
    for (const auto& [nameLength, keepsName, keepsExtension] : rows) {
        const std::string name(nameLength, 'x');
        CallsOf("model " + name);
        const std::string path = prefix + (keepsName ? name : "") + (keepsExtension ? ".mif" : "");
        EXPECT_THAT(TakeLog(), ElementsAre("'" + path + "' does not exist on local machine")) << nameLength;
    }
    EXPECT_EQ(cl_usermodel->text, model) << "a path that is not found changes nothing";
}

TEST_F(CommandsTest, AMenuShowsItsPairsAndTheItemChosenRunsItsCommand) {
    // Counts the items through the commands the menu issues, one key binding apiece, so the result
    // is the number of pairs accepted.
    const auto showMenu = [this](const std::string& arguments) {
        CallsOf("menu " + arguments);
        return TakeCommands().size();  // a key bound for each item
    };
    const auto choose = [this](int answer) {
        CallsOf("actionmenu " + std::to_string(answer));
        return TakeCommands().at(0);
    };
    EXPECT_EQ(showMenu("A cmdA B"), 1u) << "a label without its command is left out";
    EXPECT_EQ(choose(1), "cmdA");

    // A command line carries 16 arguments, its name among them: no more than seven pairs reach the menu.
    std::string pairs;
    for (int pair = 1; pair <= 12; ++pair) pairs += " label" + std::to_string(pair) + " cmd" + std::to_string(pair);
    // The command's name and seven pairs take 15 of the 16 arguments; the last one is a label
    // whose command was cut off, which is left out as above.
    EXPECT_EQ(showMenu(pairs), 7u);
    EXPECT_EQ(choose(7), "cmd7");

    EXPECT_EQ(showMenu("A"), 0u);
    EXPECT_FALSE(HUD()->IsActionMenuOpen());

    EXPECT_EQ(showMenu("A " + std::string(200, 'c')), 1u);
    EXPECT_EQ(choose(1), std::string(127, 'c')) << "the command is kept to 127 characters";
}

// Each row starts a kind that was off, and "cl_fx_weather" shows the kinds that are on.
TEST_F(CommandsTest, AWeatherCommandWithMoreArgumentsThanItTakesSwitchesOn) {
    // The kinds add up as bits, 1 for rain, 2 for snow and 4 for dust, and stay on from row to
    // row. Rain with three values adds nothing, while a fourth switches it on and takes 6 to 7.
    // The rows therefore depend on their order.
    const struct {
        const char* line;
        int32_t kinds;
    } rows[] = {
        {"fx_rain 0 0 7", 0},  // the third value is rain's own
        {"fx_snow 0 0 7", 2},
        {"fx_dust 0 0 7", 6},
        {"fx_rain 0 0 7 9", 7},
    };
    for (const auto& [line, kinds] : rows) {
        CallsOf(line);
        EXPECT_EQ(cl_fx_weather->intValue, kinds) << line;
    }
}

using CommandsAfterShutdown = LoadedClientTest;

// The engine keeps the client's commands, and its key bindings can run them, until it unloads the module.
TEST_F(CommandsAfterShutdown, DoNothing) {
    // The names known before the client starts are the host's own; subtracting them afterwards
    // leaves the client's.
    const std::vector<std::string_view> hosts = engine.commands.GetNames();
    client.Client_Init();
    std::vector<std::string_view> clients = engine.commands.GetNames();
    std::erase_if(clients, [&](std::string_view name) { return std::ranges::count(hosts, name) != 0; });
    ASSERT_EQ(clients.size(), 79u);

    client.Client_Shutdown();
    // The fixture's destructor shuts the client down while this pointer is set, so clearing it
    // prevents a second shutdown.
    client.pConsole = nullptr;
    TakeCommands();
    for (const std::string_view name : clients) {
        // The commands run bare and with arguments, since a handler may return early without them
        // and never reach the state that is gone.
        for (const char* arguments : {"", " 1 2"}) EXPECT_TRUE(engine.commands.Run(std::string(name) + arguments));
    }
}

TEST_F(CommandsTest, AScreenshotLeavesThePauseAsItWas) {
    EXPECT_THAT(CallsOf("screenshot"),
                ElementsAre(StartsWith("PauseGame"), StartsWith("TakeScreenshot"), StartsWith("ResumeGame")));
    EXPECT_FALSE(engine.timer.IsPaused());
    // Once the game is paused, the screenshot must neither pause it again nor resume it, or it
    // would end a pause that it did not begin.
    gm->PauseGame();
    EXPECT_THAT(CallsOf("screenshot"), ElementsAre(StartsWith("TakeScreenshot")));
}

TEST_F(CommandsTest, OnlyChangedDeviceSettingsAreApplied) {
    // The argument 1 comes before the changes and 0 after them, so the second call can tell what
    // differs. CallsOf drops earlier calls first, so what SetInt itself caused does not show in
    // the result.
    const auto applyAfter = [this](std::initializer_list<CVar*> changed) {
        CallsOf("ui_checkdevicesettings 1");
        for (CVar* variable : changed) variable->SetInt(variable->intValue + 1);
        return CallsOf("ui_checkdevicesettings 0");
    };
    EXPECT_THAT(applyAfter({}), IsEmpty());
    EXPECT_THAT(applyAfter({r_gamma}), ElementsAre("ApplyGamma(5)", "ApplyGamma(2)"));
    // With a texture setting changed as well, the video settings are applied; r_gamma alone leads
    // to gamma calls and nothing more.
    EXPECT_THAT(applyAfter({r_texturesizeforlm, r_gamma}), testing::Contains(StartsWith("ApplyVideoSettings")));
    EXPECT_THAT(applyAfter({r_enablelevelbump, r_vsync}), IsEmpty());
}

}  // namespace
