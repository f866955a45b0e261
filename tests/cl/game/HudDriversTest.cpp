/*
 * Feeds player states to the game and checks what the HUD drivers make of them: texts, bars,
 * icons, view masks, fades, objectives, entity frames and the weapon selector. The fixture loads a
 * small HUD script, and Show runs a game frame and then draws the HUD, so elements are read after
 * both. Fades and the death screen are drawn directly after moving the clock with RunFrame,
 * without a whole game frame. Expected values often sit on both sides of a limit, so the exact
 * milliseconds and counts matter.
 */
#include "cl/game/hud/DeathScreen.h"
#include "cl/game/hud/HudUpdate.h"
#include "tests/cl/game/StageFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Holds the few elements that the tests look at and leaves out others, such as select_melee, which
// the game then reports as missing. The four shaders of helcd are the icons 0 to 3. The transition
// of zoom_crb slides it from x 0 to 50 within 0.1 s whenever it becomes visible.
constexpr const char* kScript = R"(slots {
    text { name "ammo" } text { name "ammo_clip" } text { name "mission_timer" } text { name "obj_slot" color H80102030 }
    progress_bar { name "health" sizex 200 }
    sprite { name "helcd" rendermask 0 shaders { { name "full" file "a" } { name "half" file "b" }
                                                 { name "low" file "c" } { name "dead" file "d" } } }
    sprite { name "select_luger" shaders { { file "luger" } } }
    sprite { name "select_mp40" shaders { { file "mp40" } } }
    sprite { name "weapon_selector" shaders { { file "frame" } } }
    sprite { name "zoom_crb" rendermask 2 shaders { { file "scope" } } transitions { { name "shown" duration 0.1
        actions { { type "commonposx" fromcurrent false value1 "0" value2 "50" } } events { { event "beforechangevisible" } } } } }
    progress_bar { name "psychic_energy_check" sizex 200 }
})";

class HudDriversTest : public StageTest {
protected:
    HudDriversTest() {
        // The script has to be on disk before the HUD initializes, and the controls can be looked
        // up only after that.
        WriteFile("ui/main.hud", kScript);
        HUD()->Initialize();
        game.FindHudControls();
        game.m_Fade.FadeInLevel(0);
        // Leaves the clock below one second, which the test without a task relies on.
        Play(600);
    }

    void Show(uint32_t milliseconds = 20) {
        Step(milliseconds);
        HUD()->Draw();
        // Throws away the quads of this frame, so a later TakeQuads returns just what was drawn
        // since.
        TakeQuads();
    }

    static int Index(const char* name) { return HUD()->GetElementIndex(name); }
    static std::u16string Text(const char* name) { return HUD()->GetElementText(Index(name)); }

    /// The grey levels drawn after this time.
    std::vector<int> FadeAfter(uint32_t milliseconds) {
        RunFrame(milliseconds);
        TakeQuads();
        game.m_Fade.DrawFade();
        std::vector<int> levels;
        for (const host::DrawnQuad& quad : TakeQuads()) levels.push_back(RedOf(quad.color));
        return levels;
    }
};

}  // namespace

TEST_F(HudDriversTest, ShowsAmmunition) {
    struct Case {
        int32_t inWeapon, total;
        bool armed;
        std::u16string clip, all;
    };
    // A clip of 120 is shown as 99, while the total is not cut. Without the active flag both read
    // 0. A clip of -1 puts the total in the clip's place, even when not active, and a total of -1
    // leaves both empty.
    for (const Case& row : {Case{120, 150, true, u"99", u"150"},
                            {8, 40, false, u"0", u"0"},
                            {-1, 30, false, u"30", u""},
                            {8, -1, true, u"", u""}}) {
        state.weaponInstance = kNoHandle;
        state.ammoInWeapon = row.inWeapon;
        state.ammoTotal = row.total;
        state.cameraActive = row.armed;
        Show();
        EXPECT_EQ(Text("ammo_clip"), row.clip);
        EXPECT_EQ(Text("ammo"), row.all);
    }
}

TEST_F(HudDriversTest, ShowsHealthAndTheMissionTimer) {
    state.maxHealth = 150;
    // The icon index goes up by one with each health value, so 76 and 75 lie on either side of a
    // change.
    for (int icon = 0; const int32_t health : {76, 75, 25, 5}) {
        state.health = health;
        Show();
        EXPECT_EQ(HUD()->GetSpriteCurrent(Index("helcd")), icon++);
    }
    // The script's 200 grows by half for a maximum of 150. The health of 5 left by the loop does
    // not shrink it.
    EXPECT_EQ(HUD()->GetElementSize(Index("health"))->x, 300.0f);

    game.m_Hud.m_nMissionTimerFlags = MissionTimerFlag::Shown;
    // The fraction is dropped: 125 s are 2 minutes and 5 seconds.
    game.m_Hud.m_fMissionTime = 125.9f;
    Show();
    EXPECT_EQ(Text("mission_timer"), u"02:05");
}

TEST_F(HudDriversTest, ChoosesTheRenderMask) {
    state.m_nGameState = ViewMode::CutScene;
    Step();
    state.m_nGameState = ViewMode::Normal;
    state.weaponId = TWeaponId::Svt40;
    state.fov = 20.0f;
    // The cut scene's mask outlives the cut scene for a while: it still holds after 190 ms and is
    // gone one frame later.
    Step(190);
    EXPECT_EQ(HUD()->GetRenderMask(), HudView::CutScene);
    Step();
    EXPECT_EQ(HUD()->GetRenderMask(), HudView::Scope);
    // From here each new condition is added to the earlier ones, which shows the precedence:
    // berserk covers the scope, and a video covers both.
    effects.EnableScreenMode(ScreenMode::Berserk);
    Step();
    EXPECT_EQ(HUD()->GetRenderMask(), HudView::Berserk);
    g_video_started->SetInt(1);
    Step();
    EXPECT_EQ(HUD()->GetRenderMask(), HudView::Video);
}

TEST_F(HudDriversTest, WhileZoomedEachStateHidesAndShowsTheScopeOverlayAgain) {
    state.weaponId = TWeaponId::K98Sniper;
    state.fov = 20.0f;
    // Twenty frames of 20 ms are 400 ms, four times the slide. An overlay shown once would rest at
    // x 50 by now.
    for (int frame = 0; frame < 20; ++frame) Show();
    // Far longer than the slide lasts, but the latest state has started it once more.
    EXPECT_LT(HUD()->GetElementPos(Index("zoom_crb"))->x, 50.0f);
}

TEST_F(HudDriversTest, ABarWhoseMeasureTheScriptLacksHasNoWidth) {
    // The bar's own 200 from the script does not remain as a fallback; the width becomes 0.
    state.maxEnergy = 50.0f;
    Show();
    EXPECT_EQ(HUD()->GetElementSize(Index("psychic_energy_check"))->x, 0.0f);
}

TEST_F(HudDriversTest, TheShieldChangesColourAsItWears) {
    gm->pScene->SetEffectMode(SceneEffectMode::Shield);
    // A shield equal to the threshold already counts as worn. At 10 of 20 the red part is 58 + 130
    // * 0.25 = 90, or 0x5a, a quarter of the way between the end colours, which fits the square of
    // one half. A threshold of 0 and a negative shield both give the lowest colour instead of a
    // division by zero or a value out of range.
    const std::tuple<int32_t, int32_t, uint32_t> kCases[] = {
        {21, 20, 0xffffffff}, {20, 20, 0xffbcd8ff}, {10, 20, 0xff5ac3fd}, {0, 0, 0x3abcfd}, {-90, 20, 0x3abcfd}};
    for (const auto& [shield, threshold, color] : kCases) {
        state.shield = shield;
        state.psychicThreshold = threshold;
        Step();
        // Alpha is compared just for shields above 3; below that it is masked out.
        EXPECT_EQ(*gm->pScene->GetEffectColorSlot() & (shield > 3 ? 0xffffffff : 0xffffff), color) << shield;
    }
}

TEST_F(HudDriversTest, TheObjectiveStaysAndThenFades) {
    game.m_Hud.m_CurrentTask = "task";
    // Stays for 2000 ms and fades for 1000. The colour is still opaque at exactly 2000, alpha is
    // 127 after half the fade, and one millisecond past the end the element is hidden.
    game.m_Objectives.ShowObjectives(2000, 1000);
    Show(2000);
    EXPECT_EQ(HUD()->GetElementColor(Index("obj_slot")), 0xff102030);
    Show(500);
    EXPECT_EQ(HUD()->GetElementColor(Index("obj_slot")), 0x7f102030u);
    Show(501);
    EXPECT_FALSE(HUD()->IsElementVisible(Index("obj_slot")));

    cl_use_hud_objectives->SetInt(0);
    gm->pCvars->SetString("game_objectives", "a b");
    // Bit 0 marks the first name, a, as accomplished, so it is drawn in another colour than b.
    // Both are at half alpha, 500 ms into the fade.
    game_objectives_acmpl->SetInt(1);
    game.m_Input.ButtonBits = InputButton::PlayerList;
    game.m_Objectives.UpdateObjectivesDisplay();
    RunFrame(500);
    game.m_Objectives.DrawObjectives();
    EXPECT_THAT(TakeTexts(),
                testing::IsSupersetOf({DrawnText{"objective_header", {50, 200}, 0x7fc0c0c0},
                                       DrawnText{"a", {50, 240}, 0x7f004000}, DrawnText{"b", {50, 280}, 0x7f00c0c0}}));
}

TEST_F(HudDriversTest, WithoutATaskTheFirstSecondShowsNoObjective) {
    // Later than this the test would pass without meeting the case it is about.
    ASSERT_LT(g_pTimer->GetTotalMs(), 1000u);
    Show();
    EXPECT_FALSE(HUD()->IsElementVisible(Index("obj_slot")));
}

TEST_F(HudDriversTest, FadesRunHoldAndEnd) {
    // Each half of the value is 0x3e8, 1000 ms: one for the fade, one for the hold. The hold
    // begins at 1001 ms, where the fade was seen to end.
    game.m_Fade.OnFadeEvent({.param = 6, .other = 0x03e803e8});
    EXPECT_THAT(FadeAfter(500), ElementsAre(128));
    EXPECT_THAT(FadeAfter(501), ElementsAre(0));
    // A frame without any time passing lets the game notice the finished fade and switch the HUD
    // off.
    Step(0);
    EXPECT_FALSE(HUD()->IsDrawEnabled());
    EXPECT_THAT(FadeAfter(990), ElementsAre(0));
    // The hold has run out by now, but its last frame is still drawn; the next draws nothing.
    EXPECT_THAT(FadeAfter(20), ElementsAre(0));
    EXPECT_THAT(FadeAfter(1), IsEmpty());

    game.m_Fade.OnFadeEvent({.param = 3, .other = 0});
    EXPECT_THAT(FadeAfter(0), ElementsAre(255));
    FadeAfter(1);
    game.m_Fade.FadeInLevel(5000);
    // Halfway through, the level is 255 * 0.5 * 0.5 = 63, so this fade follows a square and not a
    // straight line.
    EXPECT_THAT(FadeAfter(2500), ElementsAre(63));
    EXPECT_THAT(FadeAfter(2500), IsEmpty());
}

TEST_F(HudDriversTest, TheDeathScreenIsOpaqueAfterFiveSeconds) {
    EXPECT_EQ(game.GetTimeSinceDeath(), 0u);
    state.m_nGameState = ViewMode::Dying;
    Play(100);
    game.m_Level.m_hScreenshot.Load("picture");
    const auto alphasAt = [&](uint32_t sinceDeath) {
        // Moves the clock by the difference to the wanted time. The times must not decrease
        // between calls, because the unsigned subtraction would wrap round.
        RunFrame(sinceDeath - game.m_DeathCam.GetElapsedMs());
        TakeQuads();
        DrawScreenImage(game);
        std::vector<int> alphas;
        for (const host::DrawnQuad& quad : TakeQuads()) alphas.push_back(AlphaOf(quad.color));
        return alphas;
    };
    EXPECT_THAT(alphasAt(4500), IsEmpty());
    EXPECT_EQ(game.GetTimeSinceDeath(), 4500u);
    EXPECT_THAT(alphasAt(4550), ElementsAre(74, 25));
    // A negative fade time puts the opacity above 1 from the death on.
    cl_death_screen_fade_time->SetFloat(-0.5f);
    EXPECT_THAT(alphasAt(4600), ElementsAre(0, 255));
    // With no fade time the picture goes from absent to opaque at 5000 ms, with no step between.
    cl_death_screen_fade_time->SetFloat(0.0f);
    EXPECT_THAT(alphasAt(4999), IsEmpty());
    EXPECT_THAT(alphasAt(5000), ElementsAre(0, 255));
}

TEST_F(HudDriversTest, FramesFlaggedEntitiesThatAreInView) {
    for (int32_t number = 10; number < 12; ++number) {
        CClEnt& entity = Spawn(number, {number == 10 ? 12500.0f : -2000.0f, 0.0f, 0.0f});
        entity.current.flags = EntityFlag::HelpFrame;
        entity.current.box = {{-100.0f, -100.0f, -100.0f}, {100.0f, 100.0f, 100.0f}};
        // All three states are set alike, so that interpolation between them cannot bring back the
        // values from Spawn.
        entity.hostState = entity.previous = entity.current;
    }
    Play(400);
    TakeQuads();
    Step();
    const std::vector<host::DrawnQuad> lines = TakeQuads();
    // Four lines are one frame: entity 10 lies ahead, entity 11 behind the eye.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NEAR(lines[0].centre.x, 320.0f, 0.5f);
    EXPECT_EQ(lines[0].color, 0x8fffff00);

    game.GetEntity(10)->current.flags = {};
    Play(520);
    TakeQuads();
    Step();
    EXPECT_THAT(TakeQuads(), IsEmpty());
}

TEST_F(HudDriversTest, TheSelectorStacksTheWeaponsHeld) {
    state.weaponsWithAmmo = WeaponBit(TWeaponId::Luger);
    // A weapon without ammunition is stacked as well, 32 units below the first. The selector's
    // frame sits 4 units above the weapon in use.
    state.weaponsWithoutAmmo = WeaponBit(TWeaponId::Mp40);
    state.weaponId = TWeaponId::Luger;
    cl_permanent_selector->SetInt(1);
    Show();
    EXPECT_EQ(HUD()->GetElementPos(Index("select_luger")), (XVec2{52, 373}));
    EXPECT_EQ(HUD()->GetElementPos(Index("select_mp40")), (XVec2{52, 405}));
    EXPECT_EQ(HUD()->GetElementPos(Index("weapon_selector")), (XVec2{52, 369}));
    EXPECT_THAT(TakeLog(), testing::Contains("No slot 'select_melee'"));

    cl_permanent_selector->SetInt(0);
    // The choice is one without ammunition, and confirming it still sends the command with that
    // weapon's number.
    game.m_WeaponSelector.m_nSelectedWeapon = TWeaponId::Mp40;
    TakeCommands();
    game.m_WeaponSelector.ConfirmWeaponSelection();
    EXPECT_THAT(TakeCommands(), ElementsAre("selwpn 15"));
    Show();
    EXPECT_FALSE(HUD()->IsElementVisible(Index("select_mp40")));
}

TEST_F(HudDriversTest, TheCrosshairGivesWayToSights) {
    // The limits are inclusive: at a field of view of 50 for the K98 and 25 for the Mp40 the
    // crosshair is hidden, and one degree wider it is back. The melee weapon has none even at 90.
    const std::tuple<TWeaponId, float, bool> kCases[] = {{TWeaponId::Melee, 90.0f, false},
                                                         {TWeaponId::K98, 50.0f, false},
                                                         {TWeaponId::K98, 51.0f, true},
                                                         {TWeaponId::Mp40, 25.0f, false},
                                                         {TWeaponId::Mp40, 26.0f, true}};
    for (const auto& [weapon, fov, shown] : kCases)
        EXPECT_EQ(IsCrosshairShown({.weaponId = weapon, .fov = fov}), shown) << fov;
}
