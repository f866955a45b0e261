/*
 * Checks the client module through the table of entry points that a host calls, before start-up,
 * during it, in use and at shutdown. The fixture loads the module without starting it, so a test
 * that needs a running client calls Client_Init itself. Order is checked through the recorded
 * engine calls, filtered down to the ones that matter. Tests that shut down themselves clear
 * pConsole, which keeps the fixture from doing it again.
 */
#include <cstring>

#include "cl/core/FontSlots.h"
#include "cl/core/Variables.h"
#include "engine/IConsole.h"
#include "tests/cl/ClientRig.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using EntriesTest = LoadedClientTest;

TEST(Version, NamesTheModuleAndIsCutToFit) {
    const std::string version = GetKavloClientVersion("x");
    EXPECT_THAT(version, testing::StartsWith("client module 'x' version 3.0.136 timestamp ("));
    EXPECT_THAT(version, testing::EndsWith(") [Intel Compiler #700]"));
    EXPECT_EQ(version.size(), 88u);
    // A long name is cut at 259 characters, so the closing bracket and what follows are lost too.
    EXPECT_EQ(std::string(GetKavloClientVersion(std::string(200, 'x').c_str())).size(), 259u);
}

TEST_F(EntriesTest, ResourcesPassBeforeStartUpAndAreTracedForDevelopers) {
    // Without g_developer the call leaves no log line; the same call is traced once the variable
    // is set.
    client.Client_RemoveSound(3);
    EXPECT_THAT(TakeLog(), IsEmpty());

    engine.cvars.SetInt("g_developer", 1);
    client.Client_PrecacheModel("crate", 26);
    client.Client_PrecacheSound("thud", 26);
    // The percent sign must come out as it went in: text from the host is data and not a format,
    // and reading it as one would look for an argument that does not exist.
    client.Client_ConfigString(1, "100%s");
    client.Client_RemoveSound(3);
    // The same number 26 is traced in hexadecimal for a model, 0x0000001A, and in decimal for a
    // sound.
    EXPECT_THAT(TakeLog(host::LogChannel::Trace), ElementsAre("precachemodel 0x0000001A crate", "precachesound 26 thud",
                                                              "configstring '100%s'", "removesound 3"));
    EXPECT_THAT(TakeCalls("Precache"), ElementsAre("PrecacheModel(\"crate\", 26)", "PrecacheSound(\"thud\", 26)"));
}

TEST_F(EntriesTest, InputAndBreaksAreSafeBeforeStartUp) {
    client.Client_CharInput('a');
    client.Client_LuaBreak(1, "init.lua");
    EXPECT_FALSE(client.Client_IsUIActive());
    // The interface editor's variable alone makes the interface count as active, with no console
    // created yet.
    cl_show_ui_editor->SetInt(1);
    EXPECT_TRUE(client.Client_IsUIActive());
}

TEST_F(EntriesTest, StartUpLogsItsStepsInOrderAndSetsUpAudio) {
    // The two volumes differ so that swapping sound and stream would show, and they are set before
    // start-up because Client_Init passes them on.
    engine.cvars.SetFloat("cl_vol_snd", 0.25f);
    engine.cvars.SetFloat("cl_vol_stream", 0.5f);
    client.Client_Init();
    Lines calls = TakeCalls();
    EXPECT_THAT(calls, testing::Contains("SetVolumes(0.25, 0.5)"));

    Lines expected;
    for (const char* step :
         {"allocate cl tag", "create timer", "create console", "create HUD", "gm->pInitMain()",
          "Input_RegisterCustomKeys()", "Cmd_RegisterClientCommands()", "create XCLScreen",
          "console->Create( NULL, NULL )", "create XCLFXManager", "create CFormManager", "HUD()->Initialize()",
          "CreateMapView", "init AUDIO", "create CClEntManager", "CEvent::InitializeTypes", "Initialize_Quib"}) {
        expected.push_back(std::string("LogCheckpoint(\"after ") + step + "\")");
    }
    // Some steps log steps of their own.
    std::erase_if(calls, [&](const std::string& call) { return std::ranges::count(expected, call) == 0; });
    // The filter drops foreign calls but keeps repeats and order, so a step that is missing,
    // doubled or out of place fails here.
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(TakeLog().back(), "Client initialized");
}

TEST_F(EntriesTest, ShutdownStopsTheGameModuleAfterTheSoundAndBeforeTheMapView) {
    client.Client_Init();
    TakeCalls();
    TakeLog();
    client.Client_Shutdown();
    client.pConsole = nullptr;

    Lines calls = TakeCalls();
    // Reduces the trace to three marks: the sound, the game module, and the texture whose release
    // stands for the map view.
    std::erase_if(calls, [](const std::string& call) {
        return call != "SoundShutdown()" && call != "ShutdownMain()" &&
               call.find("textures/system/shade") == std::string::npos;
    });
    EXPECT_THAT(calls, ElementsAre("SoundShutdown()", "ShutdownMain()", testing::HasSubstr("ReleaseTexture")));
    EXPECT_EQ(TakeLog().back(), "Client deinitialized");
}

TEST_F(EntriesTest, ShutdownDeletesTheGamesFontsBeforeItReleasesTheGamesTextures) {
    client.Client_Init();
    std::vector<bool> fontsGone;
    // The listener runs at the moment of the release, which is when the font slots must already be
    // gone; looking after the shutdown could not tell which went first. The single expected value
    // also requires that the texture is released exactly once.
    engine.trace.listener = [&](const std::string& call) {
        if (call.starts_with("ReleaseTexture(\"textures/sfx/fade\"")) fontsGone.push_back(g_pFontSlots == nullptr);
    };
    client.Client_Shutdown();
    client.pConsole = nullptr;
    EXPECT_THAT(fontsGone, ElementsAre(true));
}

// A host unloads the module after Client_Shutdown, so nothing that it keeps may point into it any longer.
TEST_F(EntriesTest, ShutdownTakesTheToolkitsTypesBackFromTheHostsWindow) {
    client.Client_Init();
    // Shows that start-up did set the pointer, without which the null after shutdown would prove
    // nothing.
    EXPECT_NE(engine.windowInfo.typeBuilder, nullptr);
    client.Client_Shutdown();
    client.pConsole = nullptr;
    EXPECT_EQ(engine.windowInfo.typeBuilder, nullptr);
}

TEST_F(EntriesTest, TypingReachesTheOpenConsoleUnlessAKeyIsBeingCaptured) {
    client.Client_Init();
    // The console is still closed, so this character must not turn up in the line below.
    client.Client_CharInput('a');
    client.pConsole->SetActive(true);
    EXPECT_TRUE(client.Client_IsUIActive());
    engine.input.SetCaptureMode(true);
    client.Client_CharInput('b');
    engine.input.SetCaptureMode(false);
    // 0x100 + 'c' arrives as 'c', so the bits above the low byte are dropped, while 0xc6 must pass
    // unharmed as a character above ASCII. The carriage return, 0x0d, enters the line.
    for (const int character : {0x100 + 'c', 0xc6, 0x0d}) client.Client_CharInput(character);

    // Drops the commands issued so far, so that the check sees those of the next frame, in which
    // the entered line is run.
    TakeCommands();
    RunFrame();
    EXPECT_THAT(TakeCommands(), ElementsAre("changemode single", "c\xc6"));  // the first is the main menu's
}

TEST_F(EntriesTest, EveryEntryOfTheClientTableIsFilled) {
    // Slots 5 to 24 are the entry points, one pointer each.
    for (size_t slot = 5; slot <= 24; ++slot) {
        // Reads the table by position, as a host built against the same layout does, so an entry
        // left empty shows whatever its field is called. The copy through memcpy avoids casting a
        // function pointer.
        void* entry = nullptr;
        std::memcpy(&entry, reinterpret_cast<const char*>(&client) + slot * sizeof(void*), sizeof entry);
        EXPECT_NE(entry, nullptr) << "slot " << slot;
    }
}

TEST_F(EntriesTest, StartUpRegistersTheCommandsInTheirOrderWithTheirFlags) {
    // The flags are spelled out here as numbers, so a change to the client's own constants cannot
    // pass unnoticed.
    constexpr int kDeveloper = 0x800;
    constexpr int kInternal = 8;
    const char* const buttons[] = {"forward",    "backward", "left",      "right",   "rotateleft", "rotateright",
                                   "rotatedown", "rotateup", "attack1",   "attack2", "attack3",    "attack4",
                                   "reload",     "duck",     "jump",      "use",     "run",        "zoom",
                                   "push",       "leanleft", "leanright", "statis"};
    std::vector<std::pair<std::string, int>> commands;
    // The 22 buttons are registered with all their "_on" commands first and then all the "_off"
    // ones, which makes 44. The playerlist pair follows on its own and so stays out of the list
    // above.
    for (const char* edge : {"_on", "_off"}) {
        for (const char* button : buttons) commands.emplace_back(std::string(button) + edge, 0);
    }
    commands.emplace_back("playerlist_on", 0);
    commands.emplace_back("playerlist_off", 0);
    for (const char* name : {"compasscale_on", "compasscale_off", "console_showhide", "screenshot", "apply_volume",
                             "name", "model", "actionmenu", "menu", "playerstate", "togglemenu", "activate"}) {
        commands.emplace_back(name, 0);
    }
    commands.emplace_back("test_diary", kDeveloper);
    for (const char* name : {"selectweapon", "selectnextweapon", "selectprevweapon", "showconsolehistory", "objectives",
                             "toggle_mapview"}) {
        commands.emplace_back(name, 0);
    }
    for (const char* name : {"fltent", "propent", "lua_debugger"}) commands.emplace_back(name, kDeveloper);
    for (const char* name : {"startcredits", "stopcredits", "flashwhite", "fx_snow", "fx_rain", "fx_dust"}) {
        commands.emplace_back(name, kInternal);
    }
    commands.emplace_back("reload_obstacles", kDeveloper);
    commands.emplace_back("ui_checkdevicesettings", kInternal);
    commands.emplace_back("show_tutorial", kInternal);
    commands.emplace_back("change_grenade", 0);
    commands.emplace_back("toggle_run", 0);
    // Guards the list itself: 46 button commands, then 12, 1, 6, 3, 6 and 5 more. The test of
    // commands after shutdown expects the same total, so a new command changes both.
    ASSERT_EQ(commands.size(), 79u);

    Lines expected;
    for (const auto& [name, flags] : commands) {
        expected.push_back("AddCommand(\"" + name + "\", " + std::to_string(flags) + ")");
    }
    client.Client_Init();
    EXPECT_EQ(TakeCalls("AddCommand"), expected);
}

}  // namespace
