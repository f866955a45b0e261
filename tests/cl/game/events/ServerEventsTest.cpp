/*
 * Feeds numbered server events to a running level and checks what they leave in the log, the HUD
 * texts, the sound mix, the engine calls and the local entities. The later tests write the game to
 * an archive, change the live state or the bytes of the file, and read it back. Taking the log,
 * calls or draws empties them, so tests do it just before the step they judge. Texts and timed
 * entities move on with played frames, not with the event itself.
 */
#include <algorithm>
#include <cstring>
#include <limits>

#include "base/Color.h"
#include "base/Format.h"
#include "base/UserPath.h"
#include "cl/core/ClientGlobals.h"
#include "cl/game/events/DeathMessage.h"
#include "engine/CMedia.h"
#include "engine/CSysTimer.h"
#include "engine/GameInterface.h"
#include "engine/IEngineRenderer.h"
#include "engine/IEngineSound.h"
#include "tests/cl/game/events/EventsFixture.h"

using namespace testing;

using ServerEvents = EventsTest;

TEST_F(ServerEvents, OnlyCodesOutside73To215AreInvalid) {
    for (int32_t code = 70; code <= 218; ++code) {
        Send(code);
        const bool reported = Value(TakeLog(), Contains(HasSubstr("Invalid client FX type")));
        EXPECT_EQ(reported, code < 73 || code > 215) << code;
    }
    // Code 72 was reported above; with the game inactive the same event leaves no word in the log.
    game.m_bActive = false;
    Send(72);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// The sanitizers are the judge.
TEST_F(ServerEvents, NoFieldCanCrashTheClient) {
    const XVec3 nowhere = XVec3{1.0f, 1.0f, 1.0f} * std::numeric_limits<float>::quiet_NaN();
    for (const int32_t number : {INT32_MIN, -1, kPlayer, 3, 7, 128, INT32_MAX}) {
        for (int32_t code = 73; code <= 215; ++code) {
            ServerEventRecord event{.entity = number, .param = number, .origin = nowhere, .other = number};
            event.text.length = number;
            // The text is filled to its last character, so no terminator ends it, and its length
            // claims the row's number, negative or huge. The percent signs would show up if the
            // text were used as a format.
            std::ranges::fill(event.text.text, '%');
            Send(code, event);
            // An event may just store its values, so a frame and a HUD pass have to run before
            // they are put to use.
            Step();
            Text("dialog_slot");
        }
    }
}

TEST_F(ServerEvents, AnItemToPrecacheWithoutAnItemsTableIsReported) {
    GameInterface& side = *gm->GetGameInterface();
    IItemsTable* const table = std::exchange(side.pItemsTable, nullptr);
    Send(209, {.entity = 7});
    // Put back before anything is checked, so that the teardown runs with the table in place.
    side.pItemsTable = table;
    EXPECT_THAT(TakeLog(), ElementsAre("No itemstable manager !!"));
}

TEST_F(ServerEvents, CancellingKeepsTheOtherSpeakersInOrder) {
    Say("a", 9);
    EXPECT_EQ(DialogAfter(100), "100% A");
    // Speaker 12 has a line before and one after that of speaker 7, and one cancel removes both. B
    // is still there after 20 + 900 ms and gone after 1120, as its duration of 1 second asks; C
    // then runs out the same way.
    for (const auto& [key, speaker] : {std::pair("a", 12), {"b", 7}, {"a", 12}, {"c", 9}}) Say(key, speaker);
    Send(195, {.entity = 12, .param = 2});
    EXPECT_EQ(DialogAfter(20), "B");
    EXPECT_EQ(DialogAfter(900), "B");
    EXPECT_EQ(DialogAfter(200), "C");
    EXPECT_EQ(DialogAfter(1100), "");
}

TEST_F(ServerEvents, AnObjectiveWithTheSameTextOrNoneIsIgnored) {
    engine.book.Parse("twin \"B\"\n");
    // The key "twin" differs from "b" but has the same text, so it is the text that is compared
    // and the first key stays.
    for (const char* key : {"b", "twin", "unknown"}) Send(194, {.param = 0, .text = key});
    EXPECT_EQ(game.m_Hud.m_CurrentTask, "b");
}

TEST_F(ServerEvents, AnUnknownUseHintCanOnlyClear) {
    Send(164, {.entity = 1, .param = 1});
    // Hint 7 is unknown: with entity 1 it leaves the shown text alone, with entity 0 it still
    // clears it.
    Send(164, {.entity = 1, .param = 7});
    EXPECT_EQ(Text("technics_use"), "SYS_item_use");
    Send(164, {.entity = 0, .param = 7});
    EXPECT_EQ(Text("technics_use"), "");
}

TEST_F(ServerEvents, MarkupBecomesTheNameOfTheKey) {
    engine.book.Parse("SYS_UnknownBind \"?\"\n");
    // Each unknown bind becomes one question mark, and a markup that is not closed takes the rest
    // of the text with it. A "<" without a "$" right behind it is plain text.
    const std::pair<const char16_t*, std::string_view> cases[] = {
        {u"a <$none$><$none$> b", "a ?? b"},
        {u"< $> <", "< $> <"},
        {u"x<$open", "x?"},
        {nullptr, "(null)"},
        // A key of punctuation is named by its character, as on the keyboard.
        {u"<$toggle_mapview$> or <$console_showhide$>", "M or ~"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(WideToAnsi(game.ExpandBindMarkup(text)), expected);
}

TEST_F(ServerEvents, ADeathIsToldWithNamesAndGenders) {
    engine.book.Parse(R"(SYS_MP_deadgen_female "her"
SYS_MP_killergen_male "his"
SYS_MP_shortdeath_common "%1 > %2 %3"
SYS_MP_death_common_0 "%1 %5, %2 %6"
SYS_MP_death_MOD_FALL_selfkill_0 "%2 fell"
)",
                      BookScope::GameRules);
    const AuxRecord ann{.name = "Ann%s", .gender = "female"}, bob{.name = "Bob"};
    game.SetEntityAuxRecord(1, &ann);
    game.SetEntityAuxRecord(2, &bob);
    const auto tell = [this](int32_t killer) {
        TakeLog();
        Send(115, {.entity = 1, .param = 4, .other = killer});
        return TakeLog();
    };
    // Bob has no gender and is told as male. The "%s" in Ann's name has to come through as it is,
    // since names are not formats.
    EXPECT_THAT(tell(2), ElementsAre("Bob his, Ann%s her"));
    // No entity 999 has a record, so the dead player is named as the killer too.
    EXPECT_THAT(tell(999), ElementsAre("Ann%s her, Ann%s her"));
    gm->pCvars->SetInt("cl_onlylongdeathmessages", 0);
    // With the long form no longer alone, the short one comes first. Its %3 has nothing to stand
    // for and is left in the text.
    EXPECT_THAT(tell(1), ElementsAre("Ann%s > Ann%s %3 : Ann%s fell"));
    EXPECT_STREQ(GetModName(39), "<bad_mod>");
}

TEST_F(ServerEvents, MusicThatPlaysIsNotStartedAgain) {
    for (int i = 0; i < 2; ++i) Send(187, {.entity = 2, .text = "music/a"});
    // While the main menu is requested, even a different piece is not started, so three events
    // make one call.
    game.m_bMainMenuRequest = true;
    Send(187, {.entity = 2, .text = "music/b"});
    EXPECT_THAT(TakeCalls("PlayStream"), SizeIs(1));
}

TEST_F(ServerEvents, AVolumeOrAFilterIsItsStepsTimesAStepOf1To255) {
    // 3 / 255 is one bit below 3 times the step.
    const float fraction = 3.0f * (1.0f / 255.0f);
    Send(210, {.entity = 3});
    EXPECT_EQ(Mix().filter, fraction);

    Send(189, {.entity = 3, .param = 0, .other = engine.sound.Obtain("waves/drip")});
    ASSERT_THAT(engine.sound.GetChannels(), SizeIs(1));
    EXPECT_EQ(engine.sound.GetChannels().begin()->second.volume, fraction);
}

TEST_F(ServerEvents, ARoomSoundOutsideTheGameIsRefusedFromTheServer) {
    RoomSound& rooms = game.m_RoomSound;
    Send(213, {.param = 2, .text = "../outside/wind"});
    Send(213, {.param = 3, .text = "waves/wind"});
    EXPECT_THAT(TakeLog(), ElementsAre(R"("../outside/wind" lies outside the game's folder and is not used)"));
    EXPECT_EQ(rooms.m_Rooms[2].ambient, "");
    EXPECT_EQ(rooms.m_Rooms[3].ambient, "waves/wind");
}

// A saved game is written as the client holds it, and read as data: every name in it that leads outside the game is
// refused with the save's file, the engine never sees it, and the rest of the save is read.
TEST_F(ServerEvents, ASavedGameHandsTheEngineNoNameFromOutsideTheGame) {
    // The names are set straight in the client's state, because the event for a room sound would
    // already refuse them.
    RoomSound& rooms = game.m_RoomSound;
    rooms.m_Rooms[4] = {.track = "C:/music/hall", .ambient = "\\outside\\drips"};
    rooms.m_Rooms[5] = {.track = "music/hall"};
    gm->pSound->PlayStream("../outside/music", false);
    locals.AllocLocalEntity(LocalEntityType::FallingPuff, {}, 60.0f).texture =
        gm->pRenderer->LoadTexture("/outside/puff");
    locals.AllocLocalEntity(LocalEntityType::FallingPuff, {}, 60.0f).texture =
        gm->pRenderer->LoadTexture("textures/sfx/blood_small");
    ASSERT_TRUE(effects.SpawnEffect(EffectId::SmokePuff, EventCode::Burning, {.m_vOrigin = {100.0f, 0.0f, 0.0f}}));
    effects.GetEffects().Head()->Texture(0) = gm->pRenderer->LoadTexture("textures/../../outside/smoke");

    CMedia written;
    ASSERT_TRUE(written.OpenWrite("names", "jcl"));
    game.Archive(&written);
    written.Close();
    // Emptied so that whatever the rooms hold at the end was read from the file.
    rooms.Reset();
    TakeLog();
    // Drops the calls made while setting up, which do carry the outside names and would fail the
    // check on the load.
    TakeCalls();
    CMedia read(true);
    ASSERT_TRUE(read.OpenRead("names", "jcl"));
    game.Archive(&read);
    EXPECT_FALSE(read.HasFailed());

    const std::string save = std::string(MakeUserPath("saves/")) + "names";
    const auto refusal = [&save](const char* name) {
        return Format("%s: \"%s\" lies outside the game's folder and is not used", save, name);
    };
    EXPECT_THAT(TakeLog(),
                IsSupersetOf({refusal("C:/music/hall"), refusal("\\outside\\drips"), refusal("../outside/music"),
                              refusal("/outside/puff"), refusal("textures/../../outside/smoke")}));
    EXPECT_THAT(TakeCalls(), AllOf(Each(Not(HasSubstr("outside"))),
                                   Contains(HasSubstr("LoadTexture(\"textures/sfx/blood_small\""))));
    EXPECT_EQ(rooms.m_Rooms[4].track, "");
    EXPECT_EQ(rooms.m_Rooms[4].ambient, "");
    EXPECT_EQ(rooms.m_Rooms[5].track, "music/hall");
}

TEST_F(ServerEvents, TheHitMarkerStaysFor15Seconds) {
    gm->pCvars->SetInt("cl_debug_showhits", 1);
    for (const int32_t surface : {3, 15}) Send(73, {.param = surface, .origin = {4000.0f, 900.0f, 0.0f}});
    for (const auto& [wait, boxes] : {std::pair(14900u, 1u), {200u, 0u}}) {
        // The two waits bracket 15 seconds: the frames checked lie at about 14.92 and 15.14
        // seconds. Draws are taken before the step, so the count is that of one frame.
        Play(wait);
        TakeDraws();
        Step();
        EXPECT_EQ(TakeDraws().boxes.size(), boxes);
    }
}

TEST_F(ServerEvents, AFullPoolNeverGivesUpTheFragmentForItsOwnTrail) {
    Play(200);
    const XVec3 sky = {0.0f, 4000.0f, 3000.0f};
    const LocalEntity& fragment = locals.AllocLocalEntity(LocalEntityType::SmokingFragment, sky, 9.0f);
    // With the fragment this makes 1024 entities, a full pool in which the fragment is the oldest.
    // The puff of its trail therefore has to take the place of something else, and the count stays
    // the same.
    for (int i = 1; i < 1024; ++i) locals.AllocLocalEntity(LocalEntityType::HitMarker, sky, 9.0f);
    Step();
    EXPECT_EQ(fragment.type, LocalEntityType::SmokingFragment);
    EXPECT_EQ(locals.GetActive().Head()->type, LocalEntityType::NearCulledPuff);
    EXPECT_EQ(locals.GetActive().Count(), 1024);
}

// A puff's alpha is its full alpha times the time it has left, times the inverse of the span between its two times, in
// single precision. At these times the exact product is a whole number (96 x 0.9 / 1.2 is 72, 96 x 1.1 / 1.2 is 88),
// and the rounding of the three floats puts it just below or on it.
TEST_F(ServerEvents, APuffFadesByItsTimeLeftTimesItsInverseLifetime) {
    struct Row {
        uint32_t spawnMs;
        uint32_t waitMs;
        int alpha;
    };
    for (const auto [spawnMs, waitMs, alpha] : {Row{1101, 300, 71}, Row{1406, 100, 88}}) {
        // The rounding depends on the absolute time, so the clock is brought to the exact
        // millisecond. The difference is unsigned: a row must start after the one before has
        // ended, as 1406 does after 1101 + 300 = 1401.
        Step(spawnMs - g_pTimer->GetTotalMs());
        ASSERT_EQ(g_pTimer->GetTotalMs(), spawnMs);
        const LocalEntity* puff = locals.SpawnPuff(LocalEntityType::FallingPuff, {0.0f, 4000.0f, 3000.0f},
                                                   "textures/sfx/blood_small", 100.0f, 1.2f);
        ASSERT_NE(puff, nullptr);
        const TextureHandle texture = puff->texture;
        TakeDraws();
        Step(waitMs);
        const std::vector<host::DrawnSprite> sprites = TakeDraws().sprites;
        const auto drawn = std::ranges::find(sprites, texture, &host::DrawnSprite::texture);
        ASSERT_NE(drawn, sprites.end()) << spawnMs;
        EXPECT_EQ(AlphaOf(drawn->color), alpha) << spawnMs;
        // The first puff would live until 2301 ms and has the same texture, so the search in the
        // next row could find it instead.
        locals.ClearLocalEntities();
    }
}

class SavedGame : public EventsTest {
protected:
    // At the save, line a has been up for about 100 ms, line b waits behind it, and the puff has
    // its full 3 seconds left.
    SavedGame() {
        Say("a");
        Say("b");
        DialogAfter(100);
        Send(200, {.entity = 0x0301});
        locals.SpawnPuff(LocalEntityType::RisingPuff, {9000.0f, 0.0f, 0.0f}, "textures/sfx/white_smoke", 100.0f, 3.0f);
        Save();
    }

    // Writes over the file of the earlier save and keeps its path for the tests that change its
    // bytes. The archive is closed first, so that the file is complete when they read it.
    void Save() {
        CMedia archive;
        EXPECT_TRUE(archive.OpenWrite("test", "jcl"));
        path = archive.GetFileName("jcl");
        game.Archive(&archive);
        archive.Close();
    }

    // False means that the reading failed somewhere; what was read before that stays in the game.
    bool Load() {
        CMedia archive(true);
        EXPECT_TRUE(archive.OpenRead("test", "jcl"));
        game.Archive(&archive);
        return !archive.HasFailed();
    }

    std::string path;
};

TEST_F(SavedGame, BringsBackLinesAndLocalEntitiesWithTheTimeTheyHadLeft) {
    // Long enough for both lines and the puff to run out, so what appears after the load comes
    // from the file, and times kept as absolute would have passed.
    EXPECT_EQ(DialogAfter(5000), "");
    Send(197, {.entity = 100});
    ASSERT_TRUE(Load());
    EXPECT_EQ(game.m_Hud.m_nTorpedoState, 1);
    // Line a had 900 ms left and is still up after 800; after 1100 it is b's turn. The puff is
    // there after 2900 ms and gone after 3100, either side of its 3 seconds.
    EXPECT_EQ(DialogAfter(800), "100% A");
    EXPECT_EQ(DialogAfter(300), "B");
    Play(1800);
    EXPECT_EQ(locals.GetActive().Count(), 1);
    Play(200);
    EXPECT_EQ(locals.GetActive().Count(), 0);
}

TEST_F(SavedGame, BringsBackTheDialogAsItStoodAndTheMusicButNoFade) {
    gm->pSound->PlayStream("music/hall", true);
    game.m_Hud.m_fHudFade = 0.5f;
    Save();
    EXPECT_EQ(DialogAfter(5000), "");
    TakeCalls();
    ASSERT_TRUE(Load());
    // Read without playing a frame, so the line has to be up as soon as the load is done.
    EXPECT_EQ(Text("dialog_slot"), "100% A");
    EXPECT_EQ(game.m_Hud.m_fHudFade, 0.0f);
    EXPECT_THAT(TakeCalls("P"), IsSupersetOf({R"(PlayStream("music/hall", 0))", "PauseStream(0)"}));

    // With no music at the save, the load must not start any.
    gm->pSound->PlayStream("", false);
    Save();
    TakeCalls();
    ASSERT_TRUE(Load());
    EXPECT_THAT(TakeCalls("PlayStream"), IsEmpty());
}

TEST_F(SavedGame, KeepsATorpedoThatIsNoTube) {
    game.m_Hud.m_nTorpedoState = 7;
    Save();
    // Takes the 7 away, so that it can come back from the file alone.
    game.m_Hud.m_nTorpedoState = HudState::kNoTorpedo;
    ASSERT_TRUE(Load());
    EXPECT_EQ(game.m_Hud.m_nTorpedoState, 7);
}

TEST_F(SavedGame, TakesALocalEntityThatTheArchiveCutsShortAsFarAsItWasRead) {
    const std::string whole = ReadFile(path).value();
    const std::string_view texture = "textures/sfx/white_smoke";
    const size_t name = whole.find(texture);
    ASSERT_NE(name, std::string::npos);
    // Cuts the file right behind the texture's name: type and texture are whole, and the position
    // that follows is missing.
    WriteFile(path, whole.substr(0, name + texture.size()));
    EXPECT_FALSE(Load());
    ASSERT_EQ(locals.GetActive().Count(), 1);
    const LocalEntity& puff = *locals.GetActive().Head();
    EXPECT_EQ(puff.type, LocalEntityType::RisingPuff);
    EXPECT_EQ(TextureName(puff.texture), texture);
    EXPECT_EQ(puff.position, XVec3{}) << "what follows the name is not in the archive";
}

TEST_F(SavedGame, ReadsNoMoreLocalEntitiesThanTheArchiveHoldsWhateverItsCount) {
    // Builds an unsigned number as the archive stores it, the tag followed by the value, to find
    // it in the file and to replace it there.
    const auto word = [](ArchiveTag tag, uint32_t value) {
        std::string bytes(sizeof tag + sizeof value, '\0');
        std::memcpy(bytes.data(), &tag, sizeof tag);
        std::memcpy(bytes.data() + sizeof tag, &value, sizeof value);
        return bytes;
    };
    std::string whole = ReadFile(path).value();
    const std::string countThenType =
        word(ArchiveTag::UInt, 1) + word(ArchiveTag::UInt, static_cast<uint32_t>(LocalEntityType::RisingPuff));
    const size_t count = whole.find(countThenType);
    ASSERT_NE(count, std::string::npos);
    // The pattern must occur once, or the bytes replaced below might belong to something else.
    ASSERT_EQ(whole.rfind(countThenType), count);
    // Replaces the count alone and leaves the type behind it. A reader that went by the count
    // would go on long after the end of the file.
    WriteFile(path, whole.replace(count, sizeof(ArchiveTag) + sizeof(uint32_t), word(ArchiveTag::UInt, 0x7fffffff)));
    EXPECT_FALSE(Load());
    // The puff, and the record whose reading failed.
    EXPECT_EQ(locals.GetActive().Count(), 2);
}

TEST_F(SavedGame, SurvivesWrongWords) {
    const std::string whole = ReadFile(path).value();
    const size_t afterMostRooms = whole.size() - 1000;
    // Steps of 7 move the four bytes to every alignment, so that they hit tags, values and the
    // borders between them. The file must be longer than 1000 bytes, or the unsigned start would
    // wrap.
    for (size_t at = afterMostRooms; at + 4 <= whole.size(); at += 7) {
        // Works on a fresh copy, so that each pass has one wrong word and not those of the passes
        // before.
        WriteFile(path, std::string(whole).replace(at, 4, "\xff\xff\xff\x7f"));
        // The result is not checked, since a changed value may still read without failure; what
        // counts is that the frame after it can use the state.
        Load();
        Step();
        DialogAfter(20);
        // A torpedo that is no tube is kept as it was saved, and the readiness finds no element for it.
        Send(197, {.entity = 100});
    }
}
