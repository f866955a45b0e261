/*
 * Takes one client game through the life of a level, from allocation and loading over the briefing
 * and play to saving and release. The tests call the game's own entry points in the order a host
 * would, then look at its state and at what it left behind: log lines, engine calls, console
 * commands and console variables. The Take functions hand over what was recorded and start afresh,
 * so a bare call before a step drops earlier noise. Order is much of the subject, since resources
 * come before loading and the briefing ends the loading. The last test checks the matching of a
 * map's game rules by itself.
 */
#include <set>

#include "base/Format.h"
#include "cl/core/MapRules.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"
#include "engine/CVarsContainer.h"
#include "tests/cl/game/GameFixture.h"

namespace {

using namespace testing;
using LevelLife = GameTest;

// Both calls tolerate being made at the wrong time. Freeing without resources makes no engine
// call, and a second allocation logs an error and returns without touching what is there, which is
// why entity 1 outlives it.
TEST_F(LevelLife, ResourcesAreAllocatedAndFreedOnce) {
    TakeCalls();
    game.FreeResources();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    StartLevel();
    Spawn(1);
    game.AllocResources();
    EXPECT_THAT(TakeLog(host::LogChannel::Box),
                ElementsAre("CClEntManager::AllocResources: ERROR: Resources are already allocated"));
    EXPECT_TRUE(game.EntityExists(1));

    game.FreeResources();
    EXPECT_THAT(TakeCalls(), IsSupersetOf({"ReleaseSample(\"waves/players/sfx/death\")", "ResetTag(3)"}));
    EXPECT_TRUE(game.m_Hud.m_bWeaponSlotsEnabled);
}

TEST_F(LevelLife, LoadingReadsTheLevelsBookAndDescription) {
    // The book, the picture and the flags have to be in place before StartLevel, because loading
    // is what reads them.
    WriteFile("areas/test/messages.book", "hello \"Hello\"\n");
    side.map.picture = "textures/shot";
    side.map.flags = MapFlag::NoBriefing;
    RunFrame(200);
    StartLevel();

    EXPECT_TRUE(engine.book.HasText("hello", BookScope::Level));
    EXPECT_EQ(game.m_Level.m_ScreenshotPath, "textures/shot");
    EXPECT_EQ(game.m_Level.m_nMapFlags, MapFlag::NoBriefing);
    // The end of the fade is a point in time and not a length: the 200 of the frame above plus
    // 5000.
    EXPECT_EQ(game.m_Fade.m_nFadeEnd, 5200u);
    EXPECT_FALSE(game.m_bSkipBriefing);
}

TEST_F(LevelLife, ARestoredGameSkipsBriefingAndFade) {
    // Set ahead of StartLevel, since the variable is looked at while the level loads.
    gm->pCvars->SetInt("g_loadedfromsavegame", 1);
    StartLevel();
    EXPECT_TRUE(game.m_bSkipBriefing);
    EXPECT_EQ(game.m_Fade.m_nFadeDuration, 0u);
}

// A briefing form that lacks the property is reported and waits for the player; a network game does not ask.
TEST_F(LevelLife, ABriefingWithoutItsClosingPropertyIsReportedAndWaits) {
    CFormManager forms;
    g_pFormManager = &forms;
    // The manager starts out with a briefing form of its own. It has to go so that the bare form
    // added below is the one that is found.
    forms.RemoveForm(*forms.FindForm("briefing"));
    for (const auto& [gameMode, skips, warnings] : {std::tuple{0, false, 1}, {1, true, 0}}) {
        gm->pCvars->SetInt("g_gamemode", gameMode);
        // The second round starts with the first round's resources still allocated, and allocating
        // on top of them would be refused.
        game.FreeResources();
        game.AllocResources();
        forms.AddForm(std::make_unique<CForm>("briefing"));
        game.LoadingMap("areas/test/", "areas/test/test");
        // Drops what loading logged, so the warnings counted below come from ShowBriefing alone.
        // In a network game that count is 0, which makes Contains demand that there be none.
        TakeLog();
        game.ShowBriefing();
        EXPECT_EQ(game.m_bSkipBriefing, skips) << gameMode;
        EXPECT_THAT(TakeLog(host::LogChannel::Warning),
                    Contains("CPropertyGroup::FindProperty : can't find property 'auto_deactivate'").Times(warnings))
            << gameMode;
    }
    // The global points at a local object, so it is cleared before that object goes out of scope.
    g_pFormManager = nullptr;
}

TEST_F(LevelLife, OnlyTheStartSceneRequestsTheMainMenu) {
    gm->pCvars->SetString("g_startscene", "menu");
    // The path has to equal the level's folder followed by the start scene's name: a longer name
    // or a missing folder is no match. One game runs through all three, so the false cases also
    // show that a later load takes the request back.
    for (const auto& [path, requested] : {std::pair{"areas/m/menu", true}, {"areas/m/menu2", false}, {"menu", false}}) {
        game.LoadingMap("areas/m/", path);
        EXPECT_EQ(game.IsMainMenuRequested(), requested) << path;
    }
}

TEST_F(LevelLife, DeferredActionsWaitUntilLoadingIsOver) {
    game.AllocResources();
    game.LoadingMap("areas/test/", "areas/test/test");
    game.ParseHudControlAction(HudControlAction::ActivateForm, "radio", nullptr);
    game.PrepareUpdate();
    EXPECT_EQ(game.m_DeferredActions.Count(), 1);

    // ShowBriefing ends the loading. The update before it left the action in the ring, and the one
    // after it empties the ring.
    game.ShowBriefing();
    game.PrepareUpdate();
    EXPECT_TRUE(game.m_DeferredActions.IsEmpty());
}

// A full ring gives up its oldest action, and each of the others is replayed once, in the order it came.
TEST_F(LevelLife, The33rdDeferredActionTakesTheFirstOnesPlace) {
    game.AllocResources();
    game.LoadingMap("areas/test/", "areas/test/test");
    // The ring has 32 places, so the 33rd action pushes out form1 and the oldest one left is
    // form2.
    for (int form = 1; form <= 33; ++form) {
        game.ParseHudControlAction(HudControlAction::ActivateForm, va("form%d", form), nullptr);
    }
    ASSERT_EQ(game.m_DeferredActions.Count(), 32);
    EXPECT_EQ(game.m_DeferredActions.Pop()->target, "form2");
}

TEST_F(LevelLife, SoundFollowsTheTimeScaleWhenThatChanges) {
    StartLevel();
    game.PrepareUpdate();
    engine.timer.SetTimeScale(0.5f);
    game.PrepareUpdate();
    game.PrepareUpdate();
    // Three updates make one call: the scale changes between the first and the second, and the
    // third finds it as it was.
    EXPECT_THAT(TakeCalls("SetFilter"), SizeIs(1));
    EXPECT_EQ(engine.sound.GetMix().filter, 0.5f);
}

TEST_F(LevelLife, ValidatingNeedsALevelAndRestartsTheInterpolation) {
    game.ValidateAll();
    EXPECT_THAT(TakeLog(), Contains(StartsWith("CClEntManager::ValidateAll() m_Entities = ")));

    StartLevel();
    CClEnt& entity = Spawn(1);
    // Written straight into the current state, so m_vOrigin agrees with it only once ValidateAll
    // has set the interpolation to start from there.
    entity.current.origin = {1.0f, 2.0f, 3.0f};
    game.ValidateAll();
    EXPECT_EQ(entity.m_vOrigin, entity.current.origin);
    EXPECT_THAT(TakeCalls(), Contains(HasSubstr("put_bomb")));
}

TEST_F(LevelLife, SpaceBreaksACutSceneAndGoesOnToTheNextLevel) {
    StartLevel();
    gm->pCvars->SetString("cl_nextlevel", "two");
    PressKey(Key::Space);
    game.Frame();
    EXPECT_EQ(gm->pCvars->GetInt("sv_wish_to_break_cutscene"), 0);

    // The key is pressed once, before the first frame, and still counts as down here. What differs
    // between the two frames is the mode.
    game.m_CurState.m_nGameState = ViewMode::CutScene;
    game.Frame();
    EXPECT_EQ(gm->pCvars->GetInt("sv_wish_to_break_cutscene"), 1);
    EXPECT_STREQ(gm->pCvars->GetString("g_loadmap"), "two");
    EXPECT_EQ(gm->pCvars->GetInt("sv_levelresult"), 2);
    // The name has moved to g_loadmap and is cleared here, so the same level is not asked for
    // again.
    EXPECT_STREQ(gm->pCvars->GetString("cl_nextlevel"), "");
}

// The save is held back until its notice has been on the screen. SetSaving queues the notice, a
// frame without a drawn screen sends nothing, and after MarkScreenDrawn the command goes out once,
// however many frames follow.
TEST_F(LevelLife, ASaveWaitsForTheFrameWithItsNotice) {
    StartLevel();
    game.SetSaving(true, "auto");
    ASSERT_THAT(side.queued, SizeIs(1));
    EXPECT_EQ(static_cast<int>(side.queued[0].code), 194);
    EXPECT_EQ(side.queued[0].flags.Bits(), 10u);
    EXPECT_EQ(side.queued[0].text, "SYS_game_saving");
    game.Frame();
    EXPECT_THAT(TakeCommands(), IsEmpty());

    game.m_Autosave.MarkScreenDrawn();
    game.Frame();
    game.SetSaving(false, nullptr);
    game.Frame();
    EXPECT_THAT(TakeCommands(), ElementsAre("save auto"));
}

TEST_F(LevelLife, ASavesNameCannotCarryAnotherCommand) {
    // The name becomes part of a command's text, as in "save auto", where a semicolon or a line
    // break could end one command and begin another. Such a name is refused as a whole: one
    // warning each, and no save left pending.
    for (const char* name : {"a;exit", "a\nexit", "a\rexit"}) game.SetSaving(true, name);
    EXPECT_FALSE(game.m_Autosave.IsSaveFramePending());
    EXPECT_THAT(TakeLog(host::LogChannel::Warning), SizeIs(3));
}

TEST_F(LevelLife, HintsAreDrawnByModeAndDoNotRepeat) {
    for (int hint = 1; hint <= 4; ++hint) engine.book.Add({.key = Format("hint%d", hint), .text = u"text"});
    // The book holds hints 1 to 4. "full" draws from these, "exclusive" from these without the
    // listed ones, while "direct" takes its numbers as given, even 7 and 9, which the book lacks.
    // If nothing is left to draw from, or the mode is unknown, the result is -1.
    const std::pair<const char*, std::set<int32_t>> cases[] = {{"full", {1, 2, 3, 4}},      {"direct 3 7 9", {3, 7, 9}},
                                                               {"exclusive 2", {1, 3, 4}},  {"direct 5 6", {5, 6}},
                                                               {"direct 5", {5}},           {"direct", {-1}},
                                                               {"exclusive 1 2 3 4", {-1}}, {"other", {-1}}};
    for (const auto& [arguments, expected] : cases) {
        std::set<int32_t> seen;
        int32_t last = 0;
        for (int pick = 0; pick < 100; ++pick) {
            AdvanceTime(37);
            const int32_t hint = game.m_LoadingHints.Pick("hint", CVarsContainer(arguments), BookScope::Any);
            // A hint may follow itself only where the set offers no other.
            EXPECT_TRUE(hint != last || expected.size() == 1) << arguments;
            seen.insert(last = hint);
        }
        // Equality asks for both directions: no hint from outside the set, and each hint of the
        // set seen at least once in 100 picks.
        EXPECT_EQ(seen, expected) << arguments;
    }
}

TEST(MapSupportsGameRules, MatchesWholeNames) {
    // The two spaces leave an empty word between the names, which must not make the empty rule a
    // match.
    const XMapInfo map{.gameRules = "single  team"};
    for (const char* rules : {"single", "team"}) EXPECT_TRUE(MapSupportsGameRules(map, rules)) << rules;
    for (const char* rules : {"sing", "Team", ""}) EXPECT_FALSE(MapSupportsGameRules(map, rules)) << rules;
}

}  // namespace
