/*
 * Loads small HUD scripts through the HudTest fixture, runs frames with Draw, and compares the
 * quads or texts that come out with worked positions, colours and picture names. Elements are
 * addressed by index, which is 0 for the first one of a script, or by name through Index and
 * FindElement. Fades, flights and blinks are driven by the milliseconds handed to Draw or
 * DrawTexts, so the order and the sum of those calls matter. The item tests instead fill
 * gameSide.inventory and world.player, and UpdateItemSlots carries that state into the slots
 * before the next frame.
 */
#include "cl/hud/CHUDElement.h"
#include "engine/IPlayerList.h"
#include "tests/cl/hud/HudFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST_F(HudTest, TextsAlignWrapAndAreCut) {
    // Four glyphs of 8 by 16 make "abcd" 32 wide. Aligned right and bottom at (600, 240), it
    // starts at (600 - 32, 240 - 16) = (568, 224), and its centre is (584, 232). "abc def" is 56
    // wide, more than 50, so it breaks and "def" goes one glyph height lower.
    Load(R"(text { name "right" xpos 600 ypos 240 text "abcd" horizontalalign "right" verticalalign "bottom" }
            text { name "wrapped" ypos 200 width 50 text "abc def" })");
    EXPECT_THAT(DrawTexts(), ElementsAre(DrawnText{"abcd", {568, 224}, kColorWhite},
                                         testing::Field(&DrawnText::position, XVec2{0, 200}),
                                         DrawnText{"def", {0, 216}, kColorWhite}));
    EXPECT_EQ(HUD()->FindElement("right")->GetPosition(), (XVec2{584, 232}));

    // The percent signs show that the text is stored as it is and not taken for a format. Of the
    // 3000 characters 2047 are kept.
    HUD()->SetElementText(Index("right"), std::u16string(3000, u'%'));
    Draw();
    EXPECT_EQ(HUD()->GetElementText(Index("right")), std::u16string(2047, u'%'));
}

// The second shader repeats the name "n" and is refused, so "m" gets index 1 rather than 2. That
// leaves "current 2" outside the list, and the first picture is drawn.
TEST_F(HudTest, AShaderThatFailsTakesNoIndex) {
    EXPECT_THAT(
        TryLoad(
            R"(sprite { name "s" current 2 shaders { { file "a" name "n" } { file "b" name "n" } { file "c" name "m" } } })"),
        ElementsAre("HUD: adding shader error - duplicate shader name 'n'"));
    EXPECT_THAT(Pictures(Draw()), ElementsAre("a"));
    EXPECT_TRUE(HUD()->SetSpriteShaderByName(0, "m"));
    EXPECT_THAT(Pictures(Draw()), ElementsAre("c"));
    EXPECT_EQ(HUD()->GetSpriteCurrent(0), 1);
}

TEST_F(HudTest, AScriptTextIsWrappedWithItsOwnFont) {
    // In the first font "abc def" is 56 wide and would break; in the narrow one it is 28.
    WriteFile("font/narrow.jfn", TestFontBytes("glyphs", {4.0f, 16.0f}));
    // LoadScript is used here because Load would put its own fonts block in front, and this script
    // needs two fonts. Seven glyphs of 4 make 28, which fits into the width of 40.
    EXPECT_EQ(LoadScript(R"(fonts { { name "test" file "font/test" } { name "narrow" file "font/narrow" } }
                            slots { text { name "t" ypos 240 width 40 fontname "narrow" text "abc def" } })"),
              Lines());
    EXPECT_THAT(DrawTexts(), ElementsAre(DrawnText{"abc def", {0, 240}, kColorWhite}));
    EXPECT_EQ(HUD()->FindElement("t")->GetSize(), (XVec2{28, 16}));
}

TEST_F(HudTest, ASpriteLeavesItsTexturesLoaded) {
    Load(Sprite("gone") + Sprite("kept"));
    // One sprite goes by DestroyElement, the other with its whole HUD when the next Load replaces
    // it. Neither way may release the texture.
    HUD()->DestroyElement(HUD()->FindElement("gone"));
    Load(Sprite("next"));
    const Lines released = TakeCalls("ReleaseTexture");
    for (const char* name : {"gone", "kept"}) {
        EXPECT_THAT(released, Not(Contains(Format("ReleaseTexture(\"%s\")", name)))) << name;
    }
}

TEST_F(HudTest, AnAutoScaledSpriteRepeatsItsTextureOverThePixelsItCovers) {
    Load(Sprite("s", "ypos 240 sizex 30 sizey 40 autotexscale true autotexscale_w 2 drawasthermo true"));
    // The screen changes after the load, so the texture window has to follow the screen size of
    // the frame. Downwards, 40 units cover 40 * 1080 / 480 = 90 pixels, and half of that is 45.
    // Across, autotexscale_w doubles the result.
    ScreenInfoRecord& screen = engine.renderer.screen;
    screen.width = 1920;
    screen.height = 1080;
    screen.virtualWidth = 853;
    screen.virtualHeight = 480;
    const Quads quads = Draw();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].window.right, 0.5f * 30.0f * (1920.0f / 853.0f) * 2.0f);
    EXPECT_EQ(quads[0].window.bottom, 45.0f);
    EXPECT_EQ(quads[0].flags, QuadFlag::Distort);
}

TEST_F(HudTest, ABarCutsItsCapsAndStaysInsideItself) {
    Load(R"(progress_bar { name "bar" ypos 240 sizex 100 sizey 10 left_size 10 right_size 20 maxvalue 100
                           bkshader "back" prshader "mid" prshader_left "left" prshader_right "right" })");
    // Sets the value, draws a frame and lists the textured quads as name, left edge, right edge
    // and the right end of the texture window. The 0 passed as the third argument leaves the
    // maximum at 100.
    const auto describe = [&](int value) {
        HUD()->SetProgressValue(0, value, 0);
        Lines pieces;
        for (const host::DrawnQuad& quad : Draw()) {
            if (quad.texture == kNoHandle) continue;
            pieces.push_back(
                Format("%s %g-%g %g", TextureName(quad.texture), quad.Left(), quad.Right(), quad.window.right));
        }
        return pieces;
    };
    // The background's middle fills the room between caps of different widths, with neither a gap nor an overlap, and
    // the filling keeps inside the bar for values outside 0 to the maximum.
    EXPECT_THAT(describe(-5), ElementsAre("back 10-80 1"));
    // A cap that is partly filled is cut, not squeezed: 5 of the left cap's 10 units show half of
    // its texture. At 85 the right cap, which starts at 80, shows 5 of 20 units, a window of 0.25.
    EXPECT_THAT(describe(5), ElementsAre("back 10-80 1", "left 0-5 0.5"));
    EXPECT_THAT(describe(50), ElementsAre("back 10-80 1", "left 0-10 1", "mid 10-50 1"));
    EXPECT_THAT(describe(85), ElementsAre("back 10-80 1", "left 0-10 1", "mid 10-80 1", "right 80-85 0.25"));
    EXPECT_THAT(describe(500), ElementsAre("back 10-80 1", "left 0-10 1", "mid 10-80 1", "right 80-100 1"));

    // With a maximum of 0 there is no share to work out, so nothing is drawn although the value is
    // 5. Setting value and maximum to 1 fills the bar. The left cap has a size but no picture, so
    // the middle takes the full 100; the height is 0 because the script gives no sizey.
    Load(R"(progress_bar { name "bar" sizex 100 left_size 10 maxvalue 0 value 5 prshader "mid" })");
    EXPECT_THAT(Draw(), IsEmpty());
    EXPECT_TRUE(HUD()->SetProgressValue(0, 1, 1));
    EXPECT_THAT(Draw(), ElementsAre(testing::Field(&host::DrawnQuad::size, XVec2{100, 0})));
}

TEST_F(HudTest, ARowDimsItsEmptyPlacesAndFliesInABlink) {
    Load(R"(rep_sprite { name "row" xpos 100 ypos 240 sprite "s" sprite_glow "g" spritescount 2 blink_interval 8 }
            game_item { name "goal" xpos 300 ypos 200 })");
    Quads quads = Draw();
    ASSERT_THAT(quads, ElementsAre(IsAt(100, 240), IsAt(132, 240), IsAt(164, 240)));
    // Two of the three places are filled and keep full alpha. The third is empty and drawn with
    // alpha 0x40, about a quarter.
    EXPECT_EQ(quads[1].color, 0xffffffff);
    EXPECT_EQ(quads[2].color, 0x40ffffffu);

    // The target is the item's position plus the offset, (300, 200) + (0, 20) = (300, 220). After
    // 1000 ms the sprite checked is halfway down from 240 to 220, at 230. By 3000 ms the first one
    // has arrived, and after 4010 ms the plain row of three is back.
    HUD()->SetRepSpriteValues(0, 2, HUD()->FindElement("goal"), {0, 20});
    quads = Draw(1000);
    ASSERT_THAT(Pictures(quads), ElementsAre("s", "g", "g", "g", "s", "g", "g", "g"));
    EXPECT_THAT(quads[4], IsAt(236, 230));
    quads = Draw(2000);
    EXPECT_THAT(quads[0], IsAt(300, 220));
    EXPECT_EQ(AlphaOf(quads[0].color), 180);
    EXPECT_EQ(Draw(1010).size(), 3u);
}

TEST_F(HudTest, ABlinkFromBeforeTheTimerWentBackIsOver) {
    Load(R"(rep_sprite { name "row" xpos 100 ypos 240 sprite "s" spritescount 2 })");
    Draw(3000);
    // The blink starts at 3000 ms and the reset then puts the clock before that start. The elapsed
    // time is no longer meaningful, so the blink has to count as finished and the row is drawn at
    // rest.
    HUD()->SetRepSpriteValues(0, 5, nullptr, {});
    g_pTimer->Reset();  // as a saved game from earlier sets it back
    EXPECT_THAT(Draw(), ElementsAre(IsAt(100, 240), IsAt(132, 240), IsAt(164, 240)));
}

TEST_F(HudTest, HelpMessagesStackWrapAndFade) {
    Load(R"(help { name "h" ypos 200 width 60 height 100 max_messages 2 })");
    // With room for two messages the third pushes out "lost". The newest sits at the bottom, which
    // is 200 + 100 = 300: "lines" starts at 284, "new" at 268 and "old" above them at 252. "new
    // lines" is 72 wide and wraps at 60.
    for (const char16_t* text : {u"lost", u"old", u"new lines"}) HUD()->AddHelpMessage(0, text);
    EXPECT_THAT(DrawTexts(),
                ElementsAre(testing::Field(&DrawnText::position, XVec2{0, 268}),
                            DrawnText{"lines", {0, 284}, kColorWhite}, DrawnText{"old", {0, 252}, kColorWhite}));
    // After 5249 ms the messages are half faded, in the colour channels as well as in alpha.
    // Another 260 ms later they are gone.
    EXPECT_EQ(DrawTexts(5249).at(0).color, 0x7f7f7f7fu);
    EXPECT_THAT(DrawTexts(260), IsEmpty());

    // LoadScript adds no fonts block, so this help element has no font to draw with. Adding a
    // message must still work.
    LoadScript(R"(slots { help { name "h" max_messages 2 } })");
    HUD()->AddHelpMessage(0, u"no font");
    EXPECT_THAT(Draw(), IsEmpty());
}

TEST_F(HudTest, HelpMessagesKeepToTheirLimits) {
    // The text holds 2047 characters. At 2046 a wrap would fill it with its line break: that is left out, and the
    // word takes the last place instead.
    Load(R"(help { name "h" width 60 height 100 max_messages 4294967295 })");
    // The letters, the line break and the space take 2044 + 2 = 2046 places, so one place is left
    // when the second word begins. Its 20 letters are 160 wide, too much for a line of 60, which
    // is what calls for the wrap.
    const std::u16string text = std::u16string(2044, u'a') + u"\n " + std::u16string(20, u'b');
    HUD()->AddHelpMessage(0, text);
    EXPECT_EQ(Wording(DrawTexts()).back(), " b");
}

TEST_F(HudTest, ItemsTakeTheirOwnSlotOrTheNextFreeOne) {
    Load(
        R"(game_item { name "item_slot_0" } game_item { name "item_slot_2" isvisible false } game_item { name "own" })");
    const auto picture = [](const char* name) { return gm->pRenderer->LoadTexture(name); };
    // An ownedBit of -1 marks an item that is not shown, and it uses up no numbered slot: "a"
    // still gets item_slot_0. "b" then asks for item_slot_1, which the script lacks, so it is
    // reported and left out instead of moving on to item_slot_2.
    gameSide.inventory.items = {
        {.picture = picture("never"), .ownedBit = -1},
        {.picture = picture("a"),
         .alternatePicture = picture("a2"),
         .hasAlternate = true,
         .ownedBit = 1,
         .alternateBit = 135},
        {.picture = picture("b"), .ownedBit = 2},
        {.slotName = "own", .picture = picture("c"), .ownedBit = 3},
    };
    world.player.itemSlots = {0b1110};
    HUD()->UpdateItemSlots();
    EXPECT_THAT(Pictures(Draw()), ElementsAre("a", "c"));
    EXPECT_THAT(TakeLog(), ElementsAre("can't find slot \"item_slot_1\""));

    world.player.itemSlots = {0b0010};
    // Bit 135 is in byte 135 / 8 = 16 at position 7, hence 0x80. With it set, the item shows its
    // alternate picture. "c" is no longer owned, so its own slot is hidden again.
    world.player.itemSlots[16] = 0x80;
    HUD()->UpdateItemSlots();
    EXPECT_THAT(Pictures(Draw()), ElementsAre("a2"));

    world.player.itemSlots = {};
    HUD()->UpdateItemSlots();
    EXPECT_THAT(Draw(), IsEmpty());
}

// The message names the slot that the item's description gives, which a numbered slot's leaves empty. The slot shows
// all the same, and it is used up.
TEST_F(HudTest, AnItemSlotOfAnotherKindIsShownAndNamedByTheItemsDescription) {
    Load(R"(text { name "item_slot_0" isvisible false } game_item { name "item_slot_1" })" +
         Sprite("own", "isvisible false"));
    gameSide.inventory.items = {
        {.picture = gm->pRenderer->LoadTexture("a"), .ownedBit = 0},
        {.slotName = "own", .picture = gm->pRenderer->LoadTexture("b"), .ownedBit = 1},
    };
    world.player.itemSlots = {0b11};
    HUD()->UpdateItemSlots();
    EXPECT_THAT(TakeLog(), ElementsAre("invalid item slot \"\", type 1, but must be game_item",
                                       "invalid item slot \"own\", type 2, but must be game_item"));
    EXPECT_TRUE(HUD()->FindElement("item_slot_0")->IsVisible());
    EXPECT_TRUE(HUD()->FindElement("own")->IsVisible());
    EXPECT_FALSE(HUD()->FindElement("item_slot_1")->IsVisible());
}

TEST_F(HudTest, AnItemSoundsOnceWhenTakenAndOnlyTheFirst128NumberedSlotsAreCounted) {
    std::string slots;
    for (int i = 0; i < 64; ++i) slots += Format(R"(game_item { name "item_slot_%d" } )", i);
    for (int i = 64; i < 128; ++i) slots += Format(R"(text { name "item_slot_%d" } )", i);
    Load(slots + Sprite("item_slot_128"));
    gameSide.inventory.items = {
        {.picture = gm->pRenderer->LoadTexture("a"), .pickupSound = gm->pSound->LoadSample("pickup"), .ownedBit = 0}};
    world.player.itemSlots = {1};
    HUD()->UpdateItemSlots();
    EXPECT_THAT(TakeCalls("PlayLocalSample"), ElementsAre(testing::HasSubstr("pickup")));
    // The sound depends on the item being new compared with the previous player state. Making both
    // states equal stands for the next update, which must stay silent.
    world.previous = world.player;
    HUD()->UpdateItemSlots();
    EXPECT_THAT(TakeCalls("PlayLocalSample"), IsEmpty());

    // The slots after the one in use are hidden up to number 127; the one beyond that is not counted.
    EXPECT_TRUE(HUD()->FindElement("item_slot_0")->IsVisible());
    EXPECT_FALSE(HUD()->FindElement("item_slot_1")->IsVisible());
    EXPECT_FALSE(HUD()->FindElement("item_slot_127")->IsVisible());
    EXPECT_TRUE(HUD()->FindElement("item_slot_128")->IsVisible());
}
