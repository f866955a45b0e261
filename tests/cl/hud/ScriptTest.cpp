/*
 * Feeds small HUD scripts to the loader and checks the log lines, the indices that names get and
 * the quads that a frame draws. A typical test lets Load build the elements, changes them through
 * HUD(), and has Draw run a frame and return its quads. Screen, timer and world belong to the test
 * side, so a test sets them after loading to steer the result.
 */
#include "cl/hud/instruments/CHUDCrosshair.h"
#include "tests/cl/hud/HudFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(HudTest, AnyErrorLeavesTheHudEmpty) {
    const std::pair<const char*, const char*> kCases[] = {
        {R"(text { xpos 1 })", "NecessaryFieldNotLoaded; keyword name"},
        {R"(text { name "t" isvisible True })", "BadBoolValue"},
        {R"(text { name "t" verticalalign "middle" })", "CustomError; keyword Incorrect vertical align value"},
        {R"(text { name "t" horizontalalign "top" })", "CustomError; keyword Incorrect horizontal align value"},
        {R"(sprite { name "s" })", "CustomError; keyword Incorrect current shader"},
        {R"(game_item { name "i" rendermask 2 })", "UnknowKeyWord"},
        {R"(progress_bar { name "b" color 2 })", "UnknowKeyWord"},
        {R"(help { name "h" widescreen false })", "UnknowKeyWord"},
        {R"(dial { name "d" })", "BadArrayItemName"},
    };
    // The valid sprite stands before the faulty entry, so its missing index shows that an error
    // also drops what was already read.
    for (const auto& [entry, error] : kCases) {
        EXPECT_THAT(TryLoad(Sprite("good") + entry),
                    ElementsAre(testing::StartsWith(std::string("Parse HUD script error, type ") + error)));
        EXPECT_EQ(Index("good"), kNoElement) << entry;
    }
}

TEST_F(HudTest, EntriesWithoutRoomAreSkippedAndTheRestLoads) {
    std::string slots =
        R"(scheme { name "scheme" shader "x" } crosshair { name "first" } crosshair { name "second" } )";
    // There are 128 indices. "first" takes 0, so text i gets 2i + 1 and item i gets 2i + 2: "t63"
    // lands on 127, the last one, and "i63" would need 128.
    for (int i = 0; i < 65; ++i) slots += Format(R"(text { name "t%d" } game_item { name "i%d" } )", i, i);
    Load(slots + Sprite("last"));

    for (const char* name : {"scheme", "second", "t64", "i63", "last"}) EXPECT_EQ(Index(name), kNoElement) << name;
    EXPECT_EQ(Index("t63"), 127);
    EXPECT_THAT(Pictures(Draw()), ElementsAre("white", "white", "white", "white", "last"));
}

// Each element takes the next index under the empty name as it is made. While an unnamed one holds an index, those
// made after it take theirs when they are first asked for.
TEST_F(HudTest, ElementsMadeAfterAnUnnamedOneTakeTheirIndicesWhenAsked) {
    Load(Sprite("a") + Sprite("b"), R"(groups { { hud_slots { { "a" } } }
                                              { groupe_name "g" hud_slots { { "b" } } }
                                              { groupe_name "h" hud_slots { { "a" } } } })");
    EXPECT_EQ(Index(""), 2);
    EXPECT_FALSE(HUD()->IsElementValid(3));
    // The order of these rows matters, because asking hands out the index. "h" is asked for first
    // and gets 3, although "g" stands before it in the script.
    const std::pair<const char*, int> kAsked[] = {{"h", 3}, {"g", 4}, {"h", 3}, {"a", 0}, {"nobody", kNoElement}};
    for (const auto& [name, index] : kAsked) EXPECT_EQ(Index(name), index) << name;
}

TEST_F(HudTest, OperationsRefuseBadIndicesAndOtherKinds) {
    Load(Sprite("s") + R"(text { name "t" })");
    for (const int index : {-1, 2, 128}) EXPECT_FALSE(HUD()->SetElementPosX(index, 1.0f)) << index;
    EXPECT_FALSE(HUD()->SetTextf(Index("s"), u"%d", 1));
    EXPECT_FALSE(HUD()->SetSpriteSizeX(Index("t"), 1.0f));
    EXPECT_FALSE(HUD()->SetProgressWidth(Index("s"), 1.0f));
    EXPECT_FALSE(HUD()->SetSpriteShader(Index("s"), 1));
    EXPECT_FALSE(HUD()->SetSpriteShaderByName(Index("s"), ""));
}

TEST_F(HudTest, OnlyTheCornersFollowAWideScreen) {
    Load(Sprite("a", "xpos 600 ypos 20") + Sprite("b", "xpos 40 ypos 460") + Sprite("c", "xpos 600 ypos 320") +
         Sprite("d", "xpos 400 ypos 20") + Sprite("e", "xpos 600 ypos 20 widescreen false"));
    engine.renderer.screen.virtualWidth = 853;
    // The move is (853 - 640) / 2 = 106.5 outwards. "c" stays because of its height, "d" because
    // of its x, and "e" because its script opts out.
    EXPECT_THAT(Draw(), ElementsAre(IsAt(706.5, 20), IsAt(-66.5, 460), IsAt(600, 320), IsAt(400, 20), IsAt(600, 20)));
}

// The bands are y below 160 and y above 320; in them, x above 400 moves right and x below 240
// moves left. The width is asked for once y is in a band, so x 400 costs a query without moving. A
// linked element is judged by its place after the link: xpos 10 counts as right-hand and ends at
// 10 + 706.5 + 106.5 = 823.
TEST_F(HudTest, OnlyTheTopAndBottomBandsAskForTheScreenWidth) {
    struct Case {
        const char* keywords;
        float x;
        int64_t queries;
    };
    // On a screen 853 wide the corners move out by 106.5. An element linked to a corner one adds its move to its own.
    const Case kCases[] = {
        {"xpos 600 ypos 20", 706.5f, 1},
        {"xpos 600 ypos 159", 706.5f, 1},
        {"xpos 600 ypos 160", 600, 0},
        {"xpos 600 ypos 320", 600, 0},
        {"xpos 600 ypos 321", 706.5f, 1},
        {"xpos 401 ypos 20", 507.5f, 1},
        {"xpos 400 ypos 20", 400, 1},
        {"xpos 320 ypos 460", 320, 1},
        {"xpos 240 ypos 460", 240, 1},
        {"xpos 239 ypos 460", 132.5f, 1},
        {"xpos 600 ypos 20 widescreen false", 600, 0},
        {R"(xpos 10 linkedto "corner")", 823, 2},
        {R"(xpos 10 ypos 220 linkedto "corner")", 716.5f, 1},
        {R"(xpos 10 linkedto "corner" widescreen false)", 716.5f, 1},
    };
    for (const Case& row : kCases) {
        Load(Sprite("corner", "xpos 600 ypos 20") + Sprite("e", row.keywords));
        engine.renderer.screen.virtualWidth = 853;
        const int64_t before = engine.renderer.screenQueries;
        EXPECT_FLOAT_EQ(HUD()->FindElement("e")->GetX(), row.x) << row.keywords;
        EXPECT_EQ(engine.renderer.screenQueries - before, row.queries) << row.keywords;
    }
}

TEST_F(HudTest, ALinkedCornerElementRoundsItsPlaceOnlyWhereItIsDrawn) {
    Load(Sprite("corner", "xpos 600 ypos 20") + Sprite("e", R"(linkedto "corner")"));
    engine.renderer.screen.virtualWidth = 853;
    // 240 + 5 / 65536 + 706.5 + 106.5 lies just past half a step of a float above 1053. Rounded after each sum, it
    // would fall to 1053 itself.
    HUD()->FindElement("e")->position.x = 240.0f + 5.0f / 65536;
    const Quads quads = Draw();
    ASSERT_EQ(quads.size(), 2u);
    // Floats of this size lie 8/65536 apart, so a surplus of 5/65536 rounds up a whole step.
    // Rounding at 946.5 first would keep 4/65536, a tie that then falls to the even value 1053.
    EXPECT_EQ(quads[1].centre.x, 1053.0f + 1.0f / 8192);
}

TEST_F(HudTest, LinksChainButCloseNoRing) {
    // The links of "c" back to "a" and to itself would close a ring and are dropped. So "a" adds
    // up to 1 + 10 + 100 = 111 in place and in width, while "c" stays at 100.
    Load(Sprite("a", R"(xpos 1 sizex 1 linkedto "b" visibleby "b" sizeby "b")") +
         Sprite("b", R"(xpos 10 sizex 10 linkedto "c" visibleby "c" sizeby "c")") +
         Sprite("c", R"(xpos 100 sizex 100 linkedto "a" visibleby "c" sizeby "a")"));
    const Quads quads = Draw();
    EXPECT_THAT(quads, ElementsAre(IsAt(111, 0), IsAt(110, 0), IsAt(100, 0)));
    EXPECT_EQ(quads[0].size.x, 111.0f);

    HUD()->GetElement(Index("c"))->SetVisible(false);
    EXPECT_THAT(Draw(), IsEmpty());
    HUD()->DestroyElement(HUD()->FindElement("c"));
    EXPECT_THAT(Draw(), ElementsAre(IsAt(11, 0), IsAt(10, 0)));
    EXPECT_FALSE(HUD()->IsElementValid(2));
}

TEST_F(HudTest, AnElementHiddenWhileMaskedStaysHidden) {
    Load(Sprite("s"));
    HUD()->SetRenderMask(HudView::Scope);
    HUD()->SetElementVisible(Index("s"), false);
    // This frame runs under the other view while the change is still fresh; the change must not be
    // lost in it.
    Draw();
    HUD()->SetRenderMask(HudView::Normal);
    EXPECT_THAT(Draw(), IsEmpty());
}

TEST_F(HudTest, GroupsPassChangesOnEvenWhenTheyNameEachOther) {
    Load(Sprite("a") + Sprite("b") + Sprite("c") + Sprite("d"),
         R"(groups { { groupe_name "g" hud_slots { { "a, nobody" } { "h b" } } }
                     { groupe_name "h" hud_slots { { hud_slots "g c" } } } })");
    // "g" reaches "c" through "h", which names "g" again, so the change has to stop there instead
    // of circling. The unknown "nobody" is passed over.
    HUD()->SetElementVisible(Index("g"), false);
    EXPECT_THAT(Pictures(Draw()), ElementsAre("d"));
}

TEST_F(HudTest, StaysAwayForHalfASecondAfterScenesAndCredits) {
    Load(Sprite("s", "rendermask H21"));
    world.holdTime = timer.GetTime();
    EXPECT_THAT(Draw(490), IsEmpty());
    // Switching to the video view brings the sprite back, whereas the credits below hide it in
    // that view too.
    HUD()->SetRenderMask(HudView::Video);
    EXPECT_EQ(Draw().size(), 1u);

    world.creditsEnd = timer.GetTime();
    EXPECT_THAT(Draw(490), IsEmpty());
    EXPECT_EQ(Draw(20).size(), 1u);
    world.finalCredits = true;
    EXPECT_THAT(Draw(), IsEmpty());
}

TEST_F(HudTest, WorksWithoutAWorld) {
    Load(R"(compas { name "c" } wpn_slots { name "w" } crosshair { name "x" } damage_detector { name "d" }
            aim_scale { name "a" } game_item { name "item_slot_0" })");
    g_pHudWorld = nullptr;
    HUD()->GetCrosshair().SetBlocked(true);
    HUD()->SelectNextWeapon();
    HUD()->UpdateItemSlots();
    EXPECT_THAT(Pictures(Draw(20)), testing::Contains("compas"));
}
