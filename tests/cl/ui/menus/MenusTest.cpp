#include <chrono>
#include <cstring>
#include <filesystem>
#include <typeinfo>

#include "base/Format.h"
#include "cl/core/Variables.h"
#include "cl/core/console/Console.h"
#include "cl/ui/menus/CFormBriefing.h"
#include "cl/ui/menus/CFormMapBrowser.h"
#include "cl/ui/menus/CFormNetworkBrowser.h"
#include "cl/ui/menus/CFormSkills.h"
#include "cl/ui/menus/CLoadGame.h"
#include "cl/ui/menus/COptionsPlayer.h"
#include "cl/ui/menus/ContentMenus.h"
#include "cl/ui/menus/SmallMenus.h"
#include "engine/IEngineCvars.h"
#include "engine/ILocBook.h"
#include "engine/XMapInfo.h"
#include "platform/FileSystem.h"
#include "tests/cl/ui/FormRig.h"

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

namespace {

class Menus : public FormTest {
protected:
    /// Returns the console lines of the first activation.
    template <class Menu>
    std::vector<std::string> Open(std::string_view sections) {
        const std::string name = Format("menu%d", m_nOpened++);
        WriteFile(Format("ui/%s.form", name), Format("form {\nfont plain { file \"font/test\" }\n%s\n}\n", sections));
        form = &manager->AddForm(CreateMenu<Menu>(name.c_str()));
        manager->ActivateForm(name.c_str());
        return TakeCommands();
    }

    /// Leaves the form for the one before it, and comes back. Returns the console lines of both.
    std::vector<std::string> Reopen() {
        const std::string name = form->name.c_str();
        manager->ActivateForm(nullptr);
        manager->ActivateForm(name.c_str());
        return TakeCommands();
    }

    /// The console lines that the command sends.
    std::vector<std::string> Run(EEventCommand id) {
        EXPECT_EQ(form->ExecuteCommand({.id = id}), CommandResult::Next);
        return TakeCommands();
    }

    void SetText(const char* control, const char* text) {
        form->FindElementProperty(control, "text", Lookup::Reported)->SetAnsi(text);
    }

    std::string Cell(const char* list, int row, int column = 0) {
        Control(list).OnEvent({.id = ControlEventId::SelectRow, .arg1 = row, .arg2 = column});
        return Value(list, "data_selected");
    }

private:
    int m_nOpened = 0;
};

TEST_F(Menus, BonusPointsAreSharedOutEvenly) {
    const struct {
        int points;
        std::vector<int> rooms;
        std::vector<int> given;
        int left;
    } rows[] = {
        {12, {100, 100, 100, 100, 100}, {3, 3, 2, 2, 2}, 0},
        {10, {1, 100, 100, 100, 100}, {1, 3, 2, 2, 2}, 0},
        {3, {100, 100, 100, 100, 100}, {1, 1, 1, 0, 0}, 0},
        {10, {100, 100, 100}, {4, 3, 3}, 0},
        {10, {1, 2}, {1, 2}, 7},
        // A bar filled past its top has a room below 0. Its share, taken by the missing bars in the first pass, comes
        // back to be shared again; the point left over stays, since only a bar that is there takes one.
        {-10, {-7}, {-7}, 1},
    };
    const char* const bars[] = {"health_progress", "energy_progress", "shield_progress", "emotion_time_progress",
                                "accuracy_progress"};
    for (const auto& row : rows) {
        std::string script = Format("text bonus_points { text \"%d\" }\n", row.points);
        for (size_t i = 0; i < row.rooms.size(); ++i) {
            script += Format("progress_bar %s { cur_value 0 max_value %d }\n", bars[i], row.rooms[i]);
        }
        Open<CFormSkills>(script);
        Run(EEventCommand::AutobalanceClicked);
        for (size_t i = 0; i < row.rooms.size(); ++i) EXPECT_EQ(std::stoi(Value(bars[i], "cur_value")), row.given[i]);
        EXPECT_EQ(std::stoi(Value("bonus_points", "text")), row.left);
    }
}

TEST_F(Menus, SkillsAreSentAndTheFormClosesSixUpdatesLater) {
    game.playerStamp = 100;
    Open<CFormSkills>(R"(text bonus_points { text "2" } progress_bar health_progress { cur_value 3 }
                         progress_bar energy_progress { cur_value 9 max_value 80 }
                         progress_bar shield_progress { max_value 0 })");
    form->ApplyFormData();
    // The value is 1 / max_value times cur_value: 9 / 80 would be sent as 0.112.
    EXPECT_THAT(TakeCommands(), ElementsAre("set_rpg_value 1 health 0.030", "set_rpg_value 1 energy 0.113",
                                            "set_rpg_value 1 ##points 2"));
    game.playerStamp = 105;
    Frame();
    EXPECT_NE(CurrentName(), "");
    game.playerStamp = 106;
    Frame();
    EXPECT_EQ(CurrentName(), "");
}

TEST_F(Menus, TheSkillsShowABackgroundPictureOnlyFromInsideTheGame) {
    Open<CFormSkills>("background_shader \"C:/outside/bkg\"\nsprite background { }");
    EXPECT_THAT(TakeLog(),
                Contains(R"(ui/menu0.form, line 3: "C:/outside/bkg" lies outside the game's folder and is not used)"));
    EXPECT_NE(Value("background", "image"), "C:/outside/bkg");
    Open<CFormSkills>("background_shader \"textures/ui/bkg\"\nsprite background { }");
    EXPECT_EQ(Value("background", "image"), "textures/ui/bkg");
}

// Left armed when a script closes the form after applying, the close would shut the form again in the first frame
// after it reopens.
TEST_F(Menus, AFormOfSkillsThatWasClosedBeforeItsCloseCameOpensAfresh) {
    game.playerStamp = 100;
    Open<CFormSkills>("text bonus_points { text \"2\" }");
    form->ApplyFormData();
    manager->ActivateForm(nullptr);
    game.playerStamp = 110;
    Reopen();
    Frame();
    EXPECT_EQ(CurrentName(), form->name.c_str());
}

TEST_F(Menus, TheMainMenusArrowKeysMoveTheMusicVolumeByHalfItsRangeASecond) {
    const struct {
        float volume;
        Key key;
        float expected;
    } rows[] = {{0.9f, Key::Up, 1.0f}, {0.1f, Key::Down, 0.0f}, {0.5f, Key::Up, 0.75f}, {0.5f, Key::Down, 0.25f}};
    Open<CFormMainMenu>("");
    for (const auto& row : rows) {
        gm->pCvars->SetFloat("snd_music_vol", row.volume);
        PressKey(row.key);
        Frame(500);
        ReleaseKey(row.key);
        Frame(0);
        EXPECT_FLOAT_EQ(gm->pCvars->GetFloat("snd_music_vol"), row.expected) << row.volume;
    }
}

TEST_F(Menus, TheMissionStatusSaysHowTheLevelEnded) {
    WriteFile("test.book",
              "Sys_MissionCompleted \"won\"\nSys_MissionCompleted_Help \"won help\"\n"
              "Sys_MissionFailed \"lost\"\nSys_MissionFailed_Help \"lost help\"\n"
              "Sys_MissionStatusUnknown \"unknown\"\nSys_MissionStatusUnknown_Help \"unknown help\"\n"
              "reason_key \"why\"\n");
    ASSERT_TRUE(gm->LOC_GetBook()->LoadBook("test.book", BookScope::Level));
    std::strcpy(sv_level_comp_reason->text, "reason_key");
    Open<CFormMissionStatus>("text status { } text misc { } text notes { }");
    for (const auto& [result, title] :
         {std::pair{5, "lost"}, {3, "lost"}, {4, "won"}, {0, "unknown"}, {1, "unknown"}}) {
        sv_levelresult->SetInt(result);
        Reopen();
        EXPECT_EQ(Value("status", "text"), title) << result;
        EXPECT_EQ(Value("misc", "text"), std::string(title) + " help") << result;
        EXPECT_EQ(Value("notes", "text"), "why") << result;
    }
}

TEST_F(Menus, AnOptionsPageKeepsWhatWasChangedButNotApplied) {
    Open<CFormOptions>("text field { text \"script\" }");
    SetText("field", "changed");
    Reopen();
    EXPECT_EQ(Value("field", "text"), "changed");
}

TEST_F(Menus, OnlyAPlainAddressIsConnectedTo) {
    net_hostport->SetInt(27000);
    Open<CFormNetworkBrowser>("text ip { }");
    const std::pair<const char*, std::vector<std::string>> rows[] = {{"10.0.0.1", {"connect 10.0.0.1:27000"}},
                                                                     {"10.0.0.1:5000", {"connect 10.0.0.1:5000"}},
                                                                     {"a;exit", {}},
                                                                     {"", {}}};
    for (const auto& [address, lines] : rows) {
        SetText("ip", address);
        EXPECT_THAT(Run(EEventCommand::Connect), ElementsAreArray(lines)) << address;
    }
}

TEST_F(Menus, AServerIsListedOnceWhateverItsRecordHolds) {
    Open<CFormNetworkBrowser>("icon_skip_text \"__\" scrollbox serverlist { cols 4 } text ip { }");
    const XServerInfo server{.name = "Club",
                             .address = "host:1",
                             .mapTitle = "Yard",
                             .mapName = "../secret",
                             .players = 3,
                             .maxPlayers = 8,
                             .gameRules = "ctf",
                             .flags = ServerFlag::Password | ServerFlag::Dedicated};
    XServerInfo garbage;
    std::memset(static_cast<void*>(&garbage), 'x', sizeof garbage);
    for (const void* record : std::initializer_list<const void*>{&server, &server, nullptr, &garbage}) {
        form->OnServerInfo(record);
    }

    EXPECT_EQ(Value("serverlist", "permanent_rows"), "2");
    EXPECT_EQ(Value("ip", "text"), "host");
    const char* const cells[] = {"____Club", "Yard", "3 / 8", "ctf"};
    for (int column = 0; column < 4; ++column) EXPECT_EQ(Cell("serverlist", 0, column), cells[column]);
    // A map name from the network is no way out of "areas/".
    EXPECT_THAT(gameSide.mapsAsked, testing::Not(Contains("areas/../secret")));
}

TEST_F(Menus, AServersModeIsShownByTheInterfacesTextOfItWhereThereIsOne) {
    WriteFile("test.book", "ui_mp_ctf \"Capture\"\nui_mp_ \"Some mode\"\n");
    ASSERT_TRUE(gm->LOC_GetBook()->LoadBook("test.book", BookScope::Interface));
    Open<CFormNetworkBrowser>("scrollbox serverlist { cols 4 }");
    const std::string longName(121, 'x');
    const std::pair<std::string, const char*> rows[] = {{"ctf", "Capture"}, {"dm", "dm"}, {longName, "Some mode"}};
    for (const auto& [mode, cell] : rows) {
        const XServerInfo server{.address = XString(mode.c_str()), .gameRules = XString(mode.c_str())};
        form->OnServerInfo(&server);
    }
    for (int row = 0; row < 3; ++row) EXPECT_EQ(Cell("serverlist", row, 3), rows[row].second) << row;
}

TEST_F(Menus, TheSelectedServersMapIsShownWhereThereIsAPictureForIt) {
    gameSide.maps["areas/yard"] = {.picture = "pics/yard", .description = "yard_desc"};
    WriteFile("test.book", "yard_desc \"Walls\"\n");
    ASSERT_TRUE(gm->LOC_GetBook()->LoadBook("test.book", BookScope::Level));
    const XServerInfo server{.address = "host:1", .mapName = "yard"};

    Open<CFormNetworkBrowser>("scrollbox serverlist { cols 4 } sprite mapshot { } text mades { text \"old\" }");
    form->OnServerInfo(&server);
    EXPECT_EQ(Value("mapshot", "image"), "pics/yard_small");
    EXPECT_EQ(Value("mades", "text"), "Walls");
    Run(EEventCommand::Rescan);
    EXPECT_EQ(Value("mapshot", "image"), "");
    EXPECT_EQ(Value("mapshot", "color_image"), "0x00000000");
    EXPECT_EQ(Value("mades", "text"), "");

    // Without a picture, the description is left as it was.
    Open<CFormNetworkBrowser>("scrollbox serverlist { cols 4 } text mades { text \"old\" }");
    EXPECT_EQ(Value("mades", "text"), "old");

    // The map's column asks for its path as far as a name holds it, its details as far as a path does.
    for (const size_t length : {125, 253}) {
        const std::string name(length, 'm');
        const XServerInfo far{.address = "far:1", .mapName = name.c_str()};
        Open<CFormNetworkBrowser>("scrollbox serverlist { cols 4 } sprite mapshot { }");
        gameSide.mapsAsked.clear();
        form->OnServerInfo(&far);
        EXPECT_THAT(gameSide.mapsAsked, Contains(("areas/" + name).substr(0, 127))) << length;
        EXPECT_THAT(gameSide.mapsAsked, Contains(length < 253 ? "areas/" + name : "areas/")) << length;
    }
}

TEST_F(Menus, TheServerIconsAreLoadedOnceTheScriptHasLoadedItsOwnTextures) {
    using testing::StartsWith;
    const auto interfaceTextures = [&] { return TakeCalls("LoadTexture(\"textures/ui/"); };
    WriteFile("ui/icons.form", "form { sprite back { image \"textures/ui/back\" } }");
    TakeCalls();
    const std::unique_ptr<CForm> browser = CreateMenu<CFormNetworkBrowser>("icons");
    const auto loaded = interfaceTextures();
    ASSERT_GE(loaded.size(), 3u);
    EXPECT_THAT(loaded.front(), StartsWith("LoadTexture(\"textures/ui/back\""));
    EXPECT_THAT(std::vector(loaded.end() - 2, loaded.end()),
                ElementsAre(StartsWith("LoadTexture(\"textures/ui/pass_icon.xrs\""),
                            StartsWith("LoadTexture(\"textures/ui/dedicated_icon.xrs\"")));
    // A copy of the class, which reads no script, has its icons too.
    const auto copy = browser->CreateInstance();
    EXPECT_THAT(interfaceTextures(), ElementsAre(StartsWith("LoadTexture(\"textures/ui/pass_icon.xrs\""),
                                                 StartsWith("LoadTexture(\"textures/ui/dedicated_icon.xrs\"")));
}

TEST_F(Menus, AMapsSmallPictureIsItsPictureFollowedBySmallWhereThatFitsInAPath) {
    const XServerInfo server{.address = "host:1", .mapName = "yard"};
    for (const size_t length : {252, 253}) {
        const std::string picture(length, 'p');
        gameSide.maps["areas/yard"] = {.picture = picture.c_str()};
        TakeCalls();
        Open<CFormNetworkBrowser>("scrollbox serverlist { cols 4 } sprite mapshot { }");
        form->OnServerInfo(&server);
        const std::string shown = length < 253 ? picture + "_small" : picture;
        EXPECT_THAT(TakeCalls(Format("LoadTexture(\"%s\"", shown.c_str())), testing::SizeIs(1)) << length;
    }
}

// With no server listed there is no selected row to look for, so only the lookups of the list's filling and of the
// picture report their missing controls, once for each of the activation's two rebuilds.
TEST_F(Menus, AServerBrowserWithoutItsControlsReportsEachLookupThatNeedsOne) {
    TakeLog();
    Open<CFormNetworkBrowser>("");
    const auto missing = [&](const char* control) {
        return Format("Warning : control '%s' has not been found in form '%s'", control, form->name.c_str());
    };
    EXPECT_THAT(TakeLog(),
                ElementsAre(missing("serverlist"), missing("mapshot"), missing("serverlist"), missing("mapshot")));
}

// A rules name goes into a console line, and one with a ";" in it would add a command of its own.
TEST_F(Menus, GameModesAreListedByNameAndTheChosenOneIsSwitchedTo) {
    gameSide.rulesFiles = {{"b", {"b", "Bee"}}, {"a", {"a", "Ay"}}, {"bad", {"x;quit", "Bad"}}};
    for (const char* file : {"game_rules/b.rules", "game_rules/a.rules", "game_rules/bad.rules"}) WriteFile(file, "");

    EXPECT_THAT(Open<CFormNetworkBrowser>("scrollbox serverlist { cols 4 } scrollbox mode_scrollbox { cols 1 }"),
                Contains("changemode a"));
    EXPECT_EQ(Value("mode_scrollbox", "permanent_rows"), "2");
    EXPECT_EQ(Cell("mode_scrollbox", 0), "Ay");
    EXPECT_EQ(Cell("mode_scrollbox", 1), "Bee");

    // The folder is read once; the next activation switches to the mode chosen before.
    gameSide.rulesFiles["c"] = {"c", "Sea"};
    WriteFile("game_rules/c.rules", "");
    const auto lines = Reopen();
    EXPECT_THAT(lines, Contains("changemode b"));
    EXPECT_THAT(lines, testing::Not(Contains("changemode a")));
    EXPECT_EQ(Value("mode_scrollbox", "permanent_rows"), "2");
}

TEST_F(Menus, AnEmptySaveFolderLeavesThePictureAndTheTitleAsTheyWere) {
    Open<CLoadGame>("sprite mapshot { image \"textures/ui/old\" } text mades { text \"old\" } scrollbox maplist { }");
    Frame(700);
    EXPECT_EQ(Value("mapshot", "image"), "textures/ui/old");
    EXPECT_EQ(Value("mades", "text"), "old");
}

// With nothing listed there is no selection to show, so the missing list is reported once, by the filling alone.
TEST_F(Menus, AnEmptySaveListReportsAMissingListOncePerFilling) {
    Open<CLoadGame>("sprite mapshot { image \"textures/ui/old\" }");
    const std::string missingList =
        Format("Warning : control 'maplist' has not been found in form '%s'", form->name.c_str());
    TakeLog();
    Frame(700);
    EXPECT_THAT(TakeLog(), ElementsAre(missingList));
    EXPECT_THAT(Run(EEventCommand::RefreshList), IsEmpty());
    EXPECT_THAT(TakeLog(), ElementsAre(missingList));
    EXPECT_EQ(Value("mapshot", "image"), "textures/ui/old");
}

// Taken in the folder's order and sorted afterwards, the 64 listed would be any 64, and the newest save could be left
// out.
TEST_F(Menus, OfMoreThan64SavesTheNewest64AreListedNewestFirst) {
    gameSide.readsSaves = true;
    const auto start = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (int save = 0; save < 65; ++save) {
        const std::string path = Format("saves/s%02d.jsv", save);
        WriteFile(path, "");
        std::filesystem::last_write_time(path, start + std::chrono::seconds((save * 37) % 65));
    }
    Open<CLoadGame>("scrollbox maplist { cols 1 }");
    Frame(700);
    EXPECT_EQ(Value("maplist", "permanent_rows"), "64");
    // The save written at second 64 of the hour comes first, and the one of second 0 is left out.
    EXPECT_EQ(Cell("maplist", 0, 0), "s07");
    for (int row = 0; row < 64; ++row) EXPECT_NE(Cell("maplist", row, 0), "s00") << row;
}

TEST_F(Menus, ASaveShowsItsPictureAndTheTitleOfItsMap) {
    const std::string saveName(130, 's');
    gameSide.readsSaves = true;
    gameSide.saveMap = std::string(125, 'm').c_str();
    // The path of the map's description is cut to 127 characters.
    gameSide.maps["areas/" + std::string(121, 'm')] = {.title = "Long way"};
    WriteFile("saves/" + saveName + ".jsv", "");
    WriteFile("saves/" + saveName + ".tga", "");

    Open<CLoadGame>("scrollbox maplist { cols 1 } sprite mapshot { } text mades { }");
    EXPECT_EQ(Value("maplist", "permanent_rows"), "0");
    Frame(700);
    EXPECT_EQ(Value("maplist", "permanent_rows"), "1");
    EXPECT_EQ(Value("mades", "text"), "Long way");
    EXPECT_EQ(Value("mapshot", "image"), ("saves/" + saveName + ".tga").substr(0, 127));

    manager->ActivateForm(nullptr);
    EXPECT_EQ(Value("mapshot", "image"), "");
}

// The head of a save names its map, whose description the engine reads: one outside the game's folder is not asked for.
TEST_F(Menus, ASaveWhoseMapLiesOutsideTheGameIsListedWithoutItsMap) {
    gameSide.readsSaves = true;
    gameSide.saveMap = "../../outside";
    WriteFile("saves/odd.jsv", "");
    Open<CLoadGame>("scrollbox maplist { cols 1 } text mades { }");
    TakeLog();
    Frame(700);
    EXPECT_EQ(Value("maplist", "permanent_rows"), "1");
    EXPECT_THAT(gameSide.mapsAsked, testing::IsEmpty());
    EXPECT_THAT(TakeLog(), Contains(testing::EndsWith(
                               R"(saves/odd.jsv: "../../outside" lies outside the game's folder and is not used)")));
}

// A typed save name goes into "load (%s)" or "save (%s)" and into the paths of four files: it must neither end its
// command nor add to it, nor name a file outside the save folder.
TEST_F(Menus, ASaveNameNeverLeavesItsCommandOrItsFolder) {
    WriteFile("other.jsv", "");
    WriteFile("saves/mine.jsv", "");
    Open<CLoadGame>("text map_savename { } scrollbox maplist { }");
    for (const char* name : {"../other", "a) exit (", "a;exit", "a\"b", "c:d"}) {
        SetText("map_savename", name);
        EXPECT_THAT(Run(EEventCommand::Save), IsEmpty()) << name;
        EXPECT_THAT(Run(EEventCommand::LoadAndRun), IsEmpty()) << name;
        Run(EEventCommand::DeleteSave);
    }
    EXPECT_TRUE(platform::Exists("other.jsv"));
    EXPECT_NE(CurrentName(), "");

    SetText("map_savename", "mine");
    Run(EEventCommand::DeleteSave);
    EXPECT_FALSE(platform::Exists("saves/mine.jsv"));
    SetText("map_savename", "mine (2)");
    EXPECT_THAT(Run(EEventCommand::Save), ElementsAre("save (mine (2))"));
    EXPECT_EQ(CurrentName(), "");
}

// A text of more than 512 lines is shown up to the list's capacity: a count above it would make the list refuse to
// rebuild, and keep showing what it showed before.
TEST_F(Menus, AMessageIsShownLineByLineUpToTheListsCapacity) {
    std::string many;
    for (int line = 0; line < 600; ++line) many += "x\\n";
    WriteFile("test.book", Format("short \"A\\nB\\n\\nC\\n\"\nlong \"%s\"\n", many));
    ASSERT_TRUE(gm->LOC_GetBook()->LoadBook("test.book", BookScope::Level));

    Open<CFormMonitor>("monitor_msg \"short\" scrollbox content { }");
    EXPECT_EQ(Value("content", "rows_used"), "4");
    EXPECT_EQ(Cell("content", 2), "");
    EXPECT_EQ(Cell("content", 3), "C");
    Open<CFormMonitor>("monitor_msg \"long\" scrollbox content { }");
    EXPECT_EQ(Value("content", "permanent_rows"), "512");
    EXPECT_EQ(Cell("content", 0), "x");
}

// A line is kept up to 1024 characters, and each character taken from there on is reported, in the lines beyond the
// list's capacity too; a row shows the first 127.
TEST_F(Menus, EachCharacterOfAMessagesLineFromThe1024thOnIsReported) {
    const std::string longLine(1026, 'y');
    std::string beyond;
    for (int line = 0; line < 600; ++line) beyond += "x\\n";
    WriteFile("test.book", Format("first \"%s\\nz\"\nlast \"%s%s\"\n", longLine, beyond, longLine));
    ASSERT_TRUE(gm->LOC_GetBook()->LoadBook("test.book", BookScope::Level));
    const auto reports = [this](const char* key) {
        return std::ranges::count(TakeLog(), Format("Too long line (> 1024 chars) in diary entry '%s'", key));
    };

    Open<CFormMonitor>("monitor_msg \"first\" scrollbox content { }");
    EXPECT_EQ(reports("first"), 3);
    EXPECT_EQ(Cell("content", 0), std::string(127, 'y'));
    EXPECT_EQ(Cell("content", 1), "z");
    Open<CFormMonitor>("monitor_msg \"last\" scrollbox content { }");
    EXPECT_EQ(reports("last"), 3);
}

// The diary opens at a new latest entry of the game once, and otherwise stays on the entry the player paged to.
TEST_F(Menus, TheDiaryOpensAtEachNewLatestEntryOnceAndPagesOnlyToEntriesTheBookHas) {
    WriteFile("test.book",
              "empty_diary \"none\"\ne0 \"zero\" diary\ne1 \"one\" diary\ne2 \"two\" diary\n"
              "e3 \"three\" diary\ne4 \"four\" diary\n");
    ASSERT_TRUE(gm->LOC_GetBook()->LoadBook("test.book", BookScope::Level));
    Open<CFormDiary>("scrollbox content { }");
    EXPECT_EQ(Cell("content", 0), "none");
    Run(EEventCommand::NextEntry);
    EXPECT_EQ(Cell("content", 0), "none");

    game.diaryEntry = 3;
    Reopen();
    EXPECT_EQ(Cell("content", 0), "three");
    Run(EEventCommand::PrevEntry);
    Run(EEventCommand::PrevEntry);
    EXPECT_EQ(Cell("content", 0), "one");
    Reopen();
    EXPECT_EQ(Cell("content", 0), "one");

    game.diaryEntry = 4;
    Reopen();
    EXPECT_EQ(Cell("content", 0), "four");
    Run(EEventCommand::NextEntry);
    EXPECT_EQ(Cell("content", 0), "four");
}

TEST_F(Menus, ATooltipShowsItsItemsPictureAndDescription) {
    WriteFile("test.book", "knife_desc \"Sharp\"\n");
    ASSERT_TRUE(gm->LOC_GetBook()->LoadBook("test.book", BookScope::Level));
    Open<CFormTooltip>("tooltip_item \"knife\" scrollbox content { } sprite tooltip_pic { }");
    EXPECT_EQ(Value("tooltip_pic", "image"), "textures/ui/knife_pic");
    EXPECT_EQ(Cell("content", 0), "Sharp");

    // The picture is named after the item's name in the code page, as its description is.
    Open<CFormTooltip>("tooltip_item \"\xe2\x82\xac\xe5\x88\x80\" sprite tooltip_pic { }");
    EXPECT_EQ(std::u16string_view(form->FindElementProperty("tooltip_pic", "image", Lookup::Quiet)->GetText()),
              u"textures/ui/\u20ac?_pic");

    // The name must not lead the picture out of the game's folder; the description is the book's, and still shows.
    WriteFile("test.book", "../../outside/x_desc \"Far\"\n");
    ASSERT_TRUE(gm->LOC_GetBook()->LoadBook("test.book", BookScope::Level));
    Open<CFormTooltip>("scrollbox content { }\nsprite tooltip_pic { }\ntooltip_item \"../../outside/x\"");
    EXPECT_THAT(TakeLog(),
                Contains("ui/menu2.form, line 5: \"textures/ui/../../outside/x_pic\" lies outside the game's "
                         "folder and is not used"));
    EXPECT_NE(Value("tooltip_pic", "image"), "textures/ui/../../outside/x_pic");
    EXPECT_EQ(Cell("content", 0), "Far");
}

TEST_F(Menus, AMenuWithoutANameReadsNoScriptAndEachMakesMoreOfItsOwnClass) {
    using Maker = std::unique_ptr<CForm> (*)(const char*);
    for (const Maker make : std::initializer_list<Maker>{
             CreateMenu<CFormBriefing>, CreateMenu<CFormConnected>, CreateMenu<CFormConnecting>, CreateMenu<CFormDiary>,
             CreateMenu<CFormInGameMenu>, CreateMenu<CLoadGame>, CreateMenu<CFormMainMenu>, CreateMenu<CFormMapBrowser>,
             CreateMenu<CFormMissionStatus>, CreateMenu<CFormMonitor>, CreateMenu<CFormNetworkBrowser>,
             CreateMenu<CFormOptions>, CreateMenu<COptionsPlayer>, CreateMenu<CFormSkills>, CreateMenu<CFormTooltip>,
             CreateMenu<CFormTutorial>}) {
        TakeLog();
        const std::unique_ptr<CForm> nameless = make(nullptr);
        const std::unique_ptr<CForm> instance = nameless->CreateInstance();
        const CForm& made = *nameless;
        const CForm& copy = *instance;
        EXPECT_EQ(typeid(copy), typeid(made)) << typeid(made).name();
        EXPECT_TRUE(made.GetControls().IsEmpty()) << typeid(made).name();
        EXPECT_THAT(TakeLog(), Not(Contains(testing::HasSubstr("Can't open UI form")))) << typeid(made).name();
    }
}

TEST_F(Menus, TheConnectedScreenShowsTheLevelsPicture) {
    Open<CFormConnected>("sprite podlozhka { }");
    EXPECT_EQ(Value("podlozhka", "image"), "areas/test/picture");

    // A control's name keeps 127 characters, and so does the name that looks it up.
    const std::string longName(130, 'p');
    Open<CFormConnected>(Format("sprite %s { }", longName));
    form->FindElementProperty(kFormElement, "map_shot", Lookup::Reported)->SetAnsi(longName);
    Reopen();
    EXPECT_EQ(Value(longName.substr(0, 127).c_str(), "image"), "areas/test/picture");
}

// The server is the one of the row clicked in the whole list, moved on by the script's offset: taken as the visible
// row, as if the list were never scrolled, it would be the wrong server once the list is.
TEST_F(Menus, AClickInAScrolledServerListTakesTheHostOfItsRow) {
    struct Row {
        int offset;
        int clickY;  ///< Each of the two visible rows is 20 high.
        const char* host;
    };
    for (const Row row : {Row{0, 30, "d"}, Row{0, 10, "c"}, Row{1, 10, "d"}}) {
        Open<CFormNetworkBrowser>(
            Format("srv_position %d scrollbox serverlist { x 0 y 0 width 400 height 40 rows 2 "
                   "cols 4 } text ip { y 300 }",
                   row.offset));
        for (const char* address : {"a:1", "b:1", "c:1", "d:1"}) {
            const XServerInfo server{.address = address};
            form->OnServerInfo(&server);
        }
        form->FindElementProperty("serverlist", "permanent_row_position", Lookup::Reported)->SetInt(2);
        Control("serverlist").SendEvent(ControlEventId::RebuildRows);
        Frame();
        Click(100, row.clickY);
        EXPECT_EQ(Value("ip", "text"), row.host) << row.offset << " " << row.clickY;
    }
}

// Placed by their index in the table, the icons of a scrolled list would stand beside the wrong servers, or below the
// list.
TEST_F(Menus, AScrolledServerListsIconsStayBesideTheirServers) {
    Open<CFormNetworkBrowser>("scrollbox serverlist { x 0 y 0 width 400 height 40 rows 2 cols 4 }");
    for (const auto& [address, locked] : {std::pair{"a:1", true}, {"b:1", false}, {"c:1", false}, {"d:1", true}}) {
        const XServerInfo server{.address = address, .flags = locked ? ServerFlag::Password : ServerFlags{}};
        form->OnServerInfo(&server);
    }
    form->FindElementProperty("serverlist", "permanent_row_position", Lookup::Reported)->SetInt(2);
    Control("serverlist").SendEvent(ControlEventId::RebuildRows);
    TakeQuads();
    Frame();
    std::vector<float> lockedRows;
    for (const auto& quad : TakeQuads()) {
        if (TextureName(quad.texture) == "textures/ui/pass_icon.xrs") lockedRows.push_back(quad.centre.y);
    }
    EXPECT_THAT(lockedRows, ElementsAre(28.0f));
}

// A folder's name goes into the console line "map %s", so one with a ";" in it is not offered.
TEST_F(Menus, TheMapsOfTheCurrentRulesAreListedFromTheFoldersThatHoldTheirOwnPws) {
    for (const char* file : {"areas/yard/yard.pws", "areas/dock/other.pws", "areas/pier/pier.pws", "areas/a;b/a;b.pws"})
        WriteFile(file, "");
    gameSide.maps["areas/yard"] = {.title = "yard_title", .description = "yard_desc", .gameRules = "dm ctf"};
    for (const char* path : {"areas/dock", "areas/a;b"}) gameSide.maps[path] = {.gameRules = "ctf"};
    gameSide.maps["areas/pier"] = {.gameRules = "dm"};
    WriteFile("test.book", "yard_title \"Yard\"\nyard_desc \"Walls\"\n");
    ASSERT_TRUE(gm->LOC_GetBook()->LoadBook("test.book", BookScope::Level));

    std::strcpy(g_game_cur_rules->text, "ctf");
    Open<CFormMapBrowser>("scrollbox maplist { cols 1 } sprite mapshot { } text mades { }");
    EXPECT_EQ(Value("maplist", "permanent_rows"), "1");
    EXPECT_EQ(Cell("maplist", 0), "Yard");
    EXPECT_EQ(Value("mapshot", "image"), "textures/ui/bkg_small");
    EXPECT_EQ(Value("mades", "text"), "Walls");
    EXPECT_THAT(Run(EEventCommand::LoadAndRun), ElementsAre("map yard"));

    for (const char* rules : {"ct", "CTF"}) {
        std::strcpy(g_game_cur_rules->text, rules);
        Run(EEventCommand::ApplyFilter);
        EXPECT_EQ(Value("maplist", "permanent_rows"), "0") << rules;
        EXPECT_EQ(Value("mapshot", "image"), "") << rules;
        EXPECT_EQ(Value("mapshot", "color_image"), "0x00000000") << rules;
        EXPECT_THAT(Run(EEventCommand::LoadAndRun), IsEmpty()) << rules;
    }
}

TEST_F(Menus, TheDescriptionFileOfAMapIsNamedByThePartsThatFitInAName) {
    // "areas/", the folder's name and "/" leave no room below 127 characters for the name again, but for ".pws".
    const std::string name(60, 'm');
    WriteFile("areas/" + name + "/.pws", "");
    gameSide.maps["areas/" + name] = {.gameRules = "ctf"};
    std::strcpy(g_game_cur_rules->text, "ctf");
    Open<CFormMapBrowser>("scrollbox maplist { cols 1 } sprite mapshot { } text mades { }");
    EXPECT_EQ(Value("maplist", "permanent_rows"), "1");
}

// Of the listing's own entries only "." is passed over: ".." is a folder like any other.
TEST_F(Menus, EveryEntryOfTheListingButTheDotIsAskedAboutAsAMap) {
    // "areas/." would find its description file in "areas/..pws", "areas/.." in "areas/../...pws".
    for (const char* file : {"areas/yard/yard.pws", "areas/..pws", "...pws"}) WriteFile(file, "");
    for (const char* path : {"areas/yard", "areas/.."}) gameSide.maps[path] = {.gameRules = "ctf"};
    std::strcpy(g_game_cur_rules->text, "ctf");
    Open<CFormMapBrowser>("scrollbox maplist { cols 1 } sprite mapshot { } text mades { }");
    EXPECT_THAT(gameSide.mapsAsked, ElementsAre("areas/..", "areas/yard"));
    EXPECT_EQ(Value("maplist", "permanent_rows"), "2");
    EXPECT_THAT(Run(EEventCommand::LoadAndRun), ElementsAre("map .."));
}

TEST_F(Menus, AMapsSmallPictureIsNamedWithTheSuffixOnlyWhereItFitsInAPath) {
    const std::string fits(252, 'p');
    const std::string full(253, 'p');
    const struct {
        std::string picture;
        std::string shown;
    } rows[] = {{fits, fits + "_small"}, {full, full}};
    WriteFile("areas/yard/yard.pws", "");
    std::strcpy(g_game_cur_rules->text, "ctf");
    for (const auto& row : rows) {
        gameSide.maps["areas/yard"] = {.picture = row.picture, .gameRules = "ctf"};
        Open<CFormMapBrowser>("scrollbox maplist { cols 1 } sprite mapshot { } text mades { }");
        const CProperty* image = form->FindElementProperty("mapshot", "image", Lookup::Reported);
        EXPECT_EQ(TextureName(image->GetInt()), row.shown) << row.picture.size();
    }
}

TEST_F(Menus, OnlyModelsThatExistAreOfferedAndTheCurrentOneIsSelected) {
    // The comment at the end is no record: taken as one, its empty folder name would be "models/", which exists.
    // A folder name too long for a name with "models/" before it is looked for whole, not as the folder "models/".
    const std::string longGone(125, 'g');
    WriteFile("models/modellist", "a \"First\" pics/a\ngone \"Gone\" pics/gone\n" + longGone +
                                      " \"Long\" pics/long\nb \"Second\" pics/b\n// end\n");
    WriteFile("models/a/model", "");
    WriteFile("models/b/model", "");
    std::strcpy(cl_usermodel->text, "b");
    Open<COptionsPlayer>("scrollbox skinlist { } sprite modelbox { }");
    EXPECT_EQ(Value("skinlist", "permanent_rows"), "2");
    EXPECT_EQ(Value("modelbox", "image"), "pics/b");

    EXPECT_EQ(Cell("skinlist", 0), "First");
    form->ApplyFormData();
    EXPECT_STREQ(cl_usermodel->text, "a");
    EXPECT_THAT(TakeCommands(), ElementsAre("update_clientinfo"));
}

// The picture is looked for before the list, and the list only when there is a model to show or to apply.
TEST_F(Menus, AModelFormWithoutItsControlsReportsEachLookForThem) {
    WriteFile("models/modellist", "a \"First\" pics/a\n");
    WriteFile("models/a/model", "");
    std::strcpy(cl_usermodel->text, "a");
    Open<COptionsPlayer>("");
    const auto missing = [&](const char* control) {
        return Format("Warning : control '%s' has not been found in form '%s'", control, form->name.c_str());
    };
    EXPECT_THAT(TakeLog(),
                ElementsAre(missing("skinlist"), missing("modelbox"), missing("skinlist"), missing("modelbox")));

    WriteFile("models/modellist", "gone \"Gone\" pics/gone\n");
    Reopen();
    EXPECT_THAT(TakeLog(), ElementsAre(missing("skinlist"), missing("modelbox")));
    form->ApplyFormData();
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

// The list is data: a model whose folder lies outside the game's folder is not offered, and one whose picture does is
// offered without it.
TEST_F(Menus, TheModelListNamesNothingOutsideTheGame) {
    WriteFile("models/modellist", "../../outside \"Away\" pics/a\nb \"Second\" ../outside/b_pic\n");
    WriteFile("models/b/model", "");
    std::strcpy(cl_usermodel->text, "b");
    Open<COptionsPlayer>("scrollbox skinlist { } sprite modelbox { }");
    EXPECT_EQ(Value("skinlist", "permanent_rows"), "1");
    EXPECT_EQ(Cell("skinlist", 0), "Second");
    EXPECT_EQ(Value("modelbox", "image"), "");
    EXPECT_THAT(TakeLog(),
                testing::IsSupersetOf({
                    R"(models/modellist, line 1: "../../outside" lies outside the game's folder and is not used)",
                    R"(models/modellist, line 2: "../outside/b_pic" lies outside the game's folder and is not used)",
                }));
}

TEST_F(Menus, AConfirmedMissionLeavesTheLevelUnlessAnotherWaits) {
    Open<CFormMissionStatus>("");
    std::strcpy(g_loadmap->text, "next");
    EXPECT_THAT(Run(EEventCommand::MissionStatusOkClick), IsEmpty());
    EXPECT_EQ(sv_levelresult->intValue, 4);
    std::strcpy(g_loadmap->text, "");
    EXPECT_THAT(Run(EEventCommand::MissionStatusOkClick), Contains("shutdown"));
    EXPECT_EQ(CurrentName(), "");
}

TEST_F(Menus, TheBriefingChangesItsHintAndWaitsForAKeyOnceLoaded) {
    cl_interval_hlp_msg->SetInt(2000);
    Open<CFormBriefing>(
        "sprite bkg { } sprite prbar { } sprite content_back { } sprite content_help_back { } "
        "text content { y 50 } text content_help { } text mapname { } text anykey { }");
    auto& briefing = static_cast<CFormBriefing&>(*form);
    briefing.BeginLoading({.picture = "shot",
                           .description = "brief",
                           .contentBack = {.left = 4, .top = 6},
                           .briefTextX = 0,
                           .briefTextY = -1,
                           .hintArguments = "full"});
    EXPECT_EQ(Value("bkg", "image"), "shot");
    EXPECT_EQ(Value("content_back", "x"), "-4");
    EXPECT_EQ(Value("content_back", "y"), "44");
    Frame(1900);
    EXPECT_EQ(Value("content_help", "text"), "hint 1");
    Frame(200);
    EXPECT_EQ(Value("content_help", "text"), "hint 2");

    briefing.ShowProgress(0.9999f);
    EXPECT_EQ(Value("prbar", "image"), "textures/ui/prbar13");
    Press(Key::Space);
    EXPECT_NE(CurrentName(), "");
    briefing.ShowProgress(1.0f);
    Frame();
    EXPECT_EQ(CurrentName(), "");
    ASSERT_EQ(game.events.size(), 1u);
    EXPECT_EQ(static_cast<int>(game.events[0].code), 192);
    EXPECT_EQ(game.events[0].param, 15);
    EXPECT_EQ(game.events[0].other, 2000 * 65536 + 5000);
}

TEST_F(Menus, TheBriefingFitsAPanelAroundEachText) {
    // Glyphs of the test font are 8 by 16: "brief" measures 40 by 16, "hint 1" 48 by 16.
    Open<CFormBriefing>(
        "sprite bkg { } text mapname { } sprite content_back { } sprite content_help_back { } "
        "text content { x 100 y 50 } text content_help { x 200 y 300 width 200 height 100 }");
    auto& briefing = static_cast<CFormBriefing&>(*form);
    const auto panel = [&](const char* name) {
        return Format("%s %s %s %s %d", Value(name, "x"), Value(name, "y"), Value(name, "width"), Value(name, "height"),
                      Control(name).properties.FindProperty("color_image")->GetInt());
    };
    XMapInfo map{.description = "brief",
                 .contentBack = {.left = 4, .right = 2, .top = 6, .bottom = 8, .color = 0x11223344},
                 .helpBack = {.left = 1, .right = 3, .top = 5, .bottom = 7, .color = 0x55667788},
                 .briefTextX = -1,
                 .briefTextY = -1,
                 .helpTextX = -1,
                 .helpTextY = -1,
                 .hintArguments = "full"};
    briefing.BeginLoading(map);
    EXPECT_EQ(Value("content", "text"), "brief");
    EXPECT_EQ(panel("content_back"), Format("96 44 46 30 %d", 0x11223344));
    // The hint panel encloses the hint as it is centred in its control.
    EXPECT_EQ(Value("content_help", "text"), "hint 1");
    EXPECT_EQ(panel("content_help_back"), Format("275 337 52 28 %d", 0x55667788));

    map.briefTextX = 0;
    map.helpTextY = 0;
    briefing.BeginLoading(map);
    EXPECT_EQ(Value("content", "x"), "0");
    EXPECT_EQ(Value("content", "y"), "50");
    EXPECT_EQ(Value("content_help", "y"), "0");

    for (const char* none : {"none", ""}) {
        map.description = none;
        briefing.BeginLoading(map);
        EXPECT_EQ(Value("content", "text"), "") << none;
        EXPECT_EQ(Control("content_back").properties.FindProperty("color_image")->GetInt(), 0) << none;
    }
    // Asked for a brief directly, as for no brief at all.
    briefing.SetBriefText("brief");
    EXPECT_EQ(panel("content_back"), Format("-4 44 46 30 %d", 0x11223344));
    briefing.SetBriefText(nullptr);
    EXPECT_EQ(Value("content", "text"), "");
    EXPECT_EQ(Control("content_back").properties.FindProperty("color_image")->GetInt(), 0);
}

TEST_F(Menus, TheBriefingWaitsForAnyKeyButTheConsoleKey) {
    Open<CFormBriefing>("sprite bkg { } text mapname { } text anykey { } sprite prbar { }");
    auto& briefing = static_cast<CFormBriefing&>(*form);
    briefing.BeginLoading({});
    briefing.ShowProgress(1.0f);
    Console console;
    g_pConsole = &console;

    Press(Key::Grave);
    EXPECT_EQ(CurrentName(), form->name.c_str());
    Release(Key::Grave);
    console.SetActive(true);
    Press(Key::Enter);
    EXPECT_EQ(CurrentName(), form->name.c_str());
    Release(Key::Enter);
    console.SetActive(false);
    // The console key beside another counts as any key.
    PressKey(Key::Grave);
    Press(Key::MouseRight);
    g_pConsole = nullptr;
    EXPECT_EQ(CurrentName(), "");
    EXPECT_EQ(game.events.size(), 1u);
}

TEST_F(Menus, TheBriefingReportsEachMissingControlAndSkipsOnlyWhatNeedsIt) {
    cl_interval_hlp_msg->SetInt(100);
    Open<CFormBriefing>("sprite bkg { } text mapname { } sprite content_help_back { }");
    auto& briefing = static_cast<CFormBriefing&>(*form);
    TakeLog();
    briefing.BeginLoading({.description = "brief", .hintArguments = "full"});
    EXPECT_THAT(
        TakeLog(),
        ElementsAre(Format("Warning : control 'content' has not been found in form '%s'", form->name.c_str()),
                    Format("Warning : control 'content_back' has not been found in form '%s'", form->name.c_str()),
                    Format("Warning : control 'content_help' has not been found in form '%s'", form->name.c_str())));
    // With its panel there, the hint is due again although it has no control to show in.
    Frame(200);
    EXPECT_THAT(TakeLog(), ElementsAre(Format("Warning : control 'content_help' has not been found in form '%s'",
                                              form->name.c_str())));
    EXPECT_EQ(game.hints, 0);
}

TEST_F(Menus, TheBriefingKeepsItsLoadingTextWhenTheMainMenuIsWantedInstead) {
    Open<CFormBriefing>("sprite bkg { } sprite prbar { } text mapname { } text anykey { }");
    auto& briefing = static_cast<CFormBriefing&>(*form);
    briefing.BeginLoading({.picture = "shot", .title = "yard", .flags = MapFlag::NoBriefing});
    EXPECT_EQ(briefing.auto_deactivate.Get(), 1);
    EXPECT_EQ(Value("mapname", "text"), "yard");

    briefing.ShowProgress(0.5f);
    EXPECT_EQ(Value("prbar", "image"), "textures/ui/prbar7");
    EXPECT_EQ(Value("anykey", "text"), "SYS_loading");
    EXPECT_EQ(briefing.load_complete.Get(), 0);

    game.mainMenuRequested = true;
    briefing.ShowProgress(1.0f);
    EXPECT_EQ(Value("prbar", "image"), "textures/ui/prbar14");
    EXPECT_EQ(Value("anykey", "text"), "SYS_loading");
    EXPECT_EQ(briefing.load_complete.Get(), 1);
}

}  // namespace
