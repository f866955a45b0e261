/*
 * Steps a staged game frame by frame and checks the camera, the listener and the HUD that result
 * from the player's state. A test writes to the state, the input or a console variable, Step runs
 * a frame with them, and Camera() and Mix() give what reached the picture and the sound. Eye,
 * room, field of view, shake, scripted cameras, lean and bob are each set going with the rest held
 * still, so that exact numbers can be expected. State lasts from one Step to the next, and many
 * tests depend on this.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include "cl/hud/CHUD.h"
#include "cl/hud/instruments/CHUDCrosshair.h"
#include "tests/cl/game/StageFixture.h"
#include "tests/support/EngineCallRecorder.h"

namespace {

using testing::Contains;
using View = StageTest;

TEST_F(View, EachModeFacesItsOwnWay) {
    const std::pair<ViewMode, XVec3> cases[] = {
        {ViewMode::Normal, {0, 0, 1}},                                    // by the mouse
        {ViewMode::Spectator, {0, 0, -1}},                                // by the server's aim
        {ViewMode::Frozen, {0, 0, -1}},                                   // as before
        {ViewMode::Mounted, {0, 0, 1}},    {ViewMode::Crew, {-1, 0, 0}},  // toward the host
        {ViewMode::Guided, {0, 0, -1}},
    };
    game.m_Input.m_fLookLR = game.m_Input.m_fLookLRRaw = 90.0f;
    // Pitch is the turn about the vertical axis here, and it runs against the mouse's look angle:
    // 90 degrees of aim face -z, while 90 degrees of mouse face +z.
    state.aimAngles.pitch = 90.0f;
    // The host stands at x = -300 as seen from the eye at the origin, hence the direction (-1, 0,
    // 0) for Crew.
    state.hostEntity = Spawn(7, {-300, 0, 0}).GetNumber();
    // The order of the cases matters, because one game runs through them: Frozen keeps the
    // direction that Spectator left behind.
    for (const auto& [mode, forward] : cases) {
        state.m_nGameState = mode;
        Step();
        EXPECT_THAT(Mix().listenerForward, IsAbout(forward)) << static_cast<int>(mode);
        // The point looked at lies 1000 units ahead of the eye.
        EXPECT_LT(Distance(Camera().lookAt, forward * 1000.0f), 2.0f) << static_cast<int>(mode);
    }

    state.m_nGameState = ViewMode::Crew;
    // No entity 8 was spawned, so the mode has no host to look at and logs an error.
    state.hostEntity = 8;
    Step();
    EXPECT_THAT(TakeLog(), Contains("ERROR: Invalid dwHostEntity 8 for CREW mode"));
}

TEST_F(View, ModeDecidesWhetherTheHudIsDrawn) {
    // Mode 4 appears twice because it leaves the HUD as it was: hidden after mode 3, drawn after
    // mode 9.
    const std::pair<int, bool> cases[] = {{3, false}, {4, false}, {9, true},  {4, true},
                                          {6, false}, {0, true},  {11, false}};
    for (const auto& [mode, drawn] : cases) {
        state.m_nGameState = static_cast<ViewMode>(mode);
        Step();
        EXPECT_EQ(HUD()->IsDrawEnabled(), drawn) << mode;
    }
}

// Taking a device in hand hides the crosshair, but only until the next frame: the view goes by the weapon alone.
TEST_F(View, TheCrosshairGoesByTheWeaponInEveryFrame) {
    state.weaponId = TWeaponId::Luger;
    Step();
    EXPECT_TRUE(HUD()->GetCrosshair().IsVisible());

    game.m_Hud.SetControlledEntity(12);
    EXPECT_FALSE(HUD()->GetCrosshair().IsVisible());
    Step();
    EXPECT_TRUE(HUD()->GetCrosshair().IsVisible());

    state.weaponId = TWeaponId::Melee;
    Step();
    EXPECT_FALSE(HUD()->GetCrosshair().IsVisible());
}

TEST_F(View, AspectIsTheScreensWidthOverItsHeightAndOutlastsAScreenWithoutHeight) {
    ScreenInfoRecord& screen = engine.renderer.screen;
    screen.width = 1000;
    screen.height = 400;
    Step();
    EXPECT_EQ(Camera().aspect, 2.5f);

    // There is no ratio to a height of 0, so the last good one, 1000 / 400 = 2.5, stays in use.
    screen.height = 0;
    Step();
    EXPECT_EQ(Camera().aspect, 2.5f);
}

TEST_F(View, EyeIsInterpolatedExceptOnATeleport) {
    // A quarter of the way from the old state to the new one: 400 * 0.25 = 100 for the origin and
    // 800 * 0.25 = 200 for the view offset.
    game.SetLerpFactor(0.25f);
    state.origin.x = 400.0f;
    state.viewOffset.y = 800.0f;
    Step();
    EXPECT_THAT(Camera().origin, IsAbout(XVec3{100, 200, 0}));

    state.origin.x = 2000.0f;
    // NoLerp takes the new origin and view offset at full value although the factor is still 0.25.
    // The forced room goes to the camera in the same frame.
    state.flags.Set(PlayerFlag::NoLerp);
    state.forcedRoom = 2;
    Step();
    EXPECT_THAT(Camera().origin, IsAbout(XVec3{2000, 800, 0}));
    EXPECT_EQ(Camera().room, 2);
}

TEST_F(View, RoomFollowsTheEyeThenTheEntityAndOutlastsIt) {
    state.origin.x = 6000.0f;
    Step();
    EXPECT_EQ(Camera().room, 1);
    // The eye has not moved out of room 1, so the 2 shows that a room set on the entity comes
    // before the one found from the eye.
    game.GetPlayerEntity()->current.room = 2;
    Step();
    EXPECT_EQ(Camera().room, 2);
    // Without the entity the last room is kept. Going by the eye again would give 1.
    game.RemoveEntity(kPlayer);
    Step();
    EXPECT_EQ(game.m_RoomSound.m_nCurrentRoom, 2);
}

TEST_F(View, OnlyANetworkPlayerMayWidenAnUnzoomedView) {
    const struct {
        int gameMode, wished;
        // A wish of 110 is ignored in single player, widens 90 to 110 in a network game and leaves
        // a zoomed 30 alone. A wish of 80 does not narrow 90.
        float state, expected;
    } cases[] = {{0, 110, 90, 90}, {1, 110, 90, 110}, {1, 110, 30, 30}, {1, 80, 90, 90}};
    for (const auto& row : cases) {
        g_gamemode->SetInt(row.gameMode);
        cl_fov->SetInt(row.wished);
        state.fov = row.state;
        Step();
        EXPECT_EQ(Camera().fov, row.expected);
        EXPECT_EQ(Camera().hudFov, row.expected / 2);
    }
}

TEST_F(View, ShakeStopsShortOfAWallAndSparesTheListener) {
    scene.level.AddBlock({{350, -1000, -1000}, {900, 1000, 1000}});
    game.m_View.m_vCameraShake[0] = {400, 0, 0};
    Step();
    // The shake would carry the eye to x = 400, beyond the wall at 350. It is stopped about 250
    // short of the wall.
    EXPECT_NEAR(Camera().origin.x, 100.0f, 2.0f);
    // The shake is cut back to what was really applied. The eye stands at the origin, so that
    // equals the camera's position.
    EXPECT_EQ(game.m_View.m_vCameraShake[0], Camera().origin);
    EXPECT_EQ(Mix().listenerPosition, XVec3{});

    // A NaN in the first shake spoils the viewer's position, so the frame is drawn from the plain
    // eye and target. The second shake is thrown away too, although its own values are good.
    game.m_View.m_vCameraShake[0] = {0, NAN, 0};
    game.m_View.m_vCameraShake[1] = {0, 0, 500};
    Step();
    EXPECT_EQ(Camera().origin, XVec3{});
    EXPECT_EQ(Camera().lookAt, game.m_View.m_vViewTarget);
    EXPECT_EQ(game.m_View.m_vCameraShake[1], XVec3{});
    EXPECT_THAT(TakeLog(), Contains("Viewer position is not valid!"));
}

TEST_F(View, FrozenScriptedCameraLeavesOnlyTheListenerMoving) {
    state.cameraActive = true;
    state.cameraOrigin = {100, 200, 300};
    state.cameraAngles = {.pitch = 30.0f, .roll = 10.0f};
    state.cameraFov = 40.0f;
    Step();
    EXPECT_TRUE(Camera().anglesSet);
    EXPECT_THAT(Camera().angles.AsVec3(), IsAbout(XVec3{0, 30, 10}));
    EXPECT_EQ(Camera().fov, 40.0f);
    // The heading has the opposite sign of the camera's pitch of 30.
    EXPECT_EQ(game.m_View.m_fHeading, -30.0f);

    cl_camera_freeze->SetInt(1);
    state.cameraOrigin.x = 900.0f;
    Step();
    // The frozen camera keeps the old x of 100, while the listener follows the script to 900.
    EXPECT_EQ(Camera().origin.x, 100.0f);
    EXPECT_EQ(Mix().listenerPosition.x, 900.0f);
}

TEST_F(View, CutSceneTakesTheCameraOfThePlayersModel) {
    state.m_nGameState = ViewMode::CutScene;
    XViewer placed;
    placed.origin = {100, 200, 300};
    placed.lookAt = {100, 200, 1300};
    scene.SetViewEntity(placed);
    Step();
    EXPECT_THAT(game.GetViewer().origin, IsAbout(placed.origin));
    EXPECT_THAT(Mix().listenerForward, IsAbout(XVec3{0, 0, 1}));
    EXPECT_THAT(Mix().listenerUp, IsAbout(kWorldUp));

    // The player's entity has no model: the scene is asked for its instance all the same.
    EngineCallRecorder recorder(*gm);
    Step();
    const std::vector<std::string> calls = recorder.Take();
    const auto viewer =
        std::ranges::find_if(calls, [](const std::string& call) { return call.starts_with("SetViewer("); });
    // Both checks must hold before the iterator is used: it needs a call to point at, and
    // std::prev needs one before it.
    ASSERT_NE(viewer, calls.end());
    ASSERT_NE(viewer, calls.begin());
    EXPECT_EQ(*std::prev(viewer), "GetInstance(-1)");
}

TEST_F(View, RiderLooksFromTheMastersEye) {
    // The tag is put on the model kept under this name, and the instance made below by the same
    // name brings it along. The eye is then the turret's origin plus the tag, (2000, 700, 0).
    scene.ObtainModel("mifs/turret").tags.push_back({"eye", {0, 700, 0}});
    CClEnt& turret = Spawn(7, {2000, 0, 0});
    turret.current.instance = scene.CreateEntityInstance("mifs/turret").handle;
    turret.current.renderFlags = RenderFlag::Visible;
    game.GetPlayerEntity()->current.master = 7;
    g_gamemode->SetInt(1);
    Step();
    EXPECT_THAT(Camera().origin, IsAbout(XVec3{2000, 700, 0}));
    EXPECT_EQ(Camera().nearDistance, 15.0f);
}

TEST_F(View, HeadLeansIntoAStrafeAndComesBackInTheAir) {
    game.m_Input.m_bRunToggle = true;
    game.m_Input.ButtonBits = InputButton::Right;
    Step(100);
    // A run leans at 20 degrees a second, so 100 ms give 2. The next 100 ms would make 4 but stop
    // at the limit of 2.5.
    EXPECT_NEAR(Camera().roll, 2.0f, 0.01f);
    Step(100);
    EXPECT_EQ(Camera().roll, 2.5f);

    // Clearing the flags takes the player off the ground. Right is still held, yet the head comes
    // back at the same rate, 2.5 to 0.5, and then stops at 0 without swinging over.
    state.flags = {};
    Step(100);
    EXPECT_NEAR(Camera().roll, 0.5f, 0.01f);
    Step(100);
    EXPECT_EQ(Camera().roll, 0.0f);
}

TEST_F(View, AToggledRunLeansOnlyWhileTheButtonsAreRead) {
    game.m_Input.m_bRunToggle = true;
    game.m_Input.ButtonBits = InputButton::Right;
    Step(200);
    ASSERT_EQ(Camera().roll, 2.5f);
    // Paused, the buttons are let go and the head comes back at the walking speed of 10 degrees a second.
    gm->PauseGame();
    Step(100);
    EXPECT_NEAR(Camera().roll, 1.5f, 0.01f);
    gm->ResumeGame();
    Step(50);
    // The toggle outlived the pause but the held button did not, so the head goes on coming back,
    // now at the running speed: 1.5 - 20 * 0.05 = 0.5.
    EXPECT_NEAR(Camera().roll, 0.5f, 0.01f);
}

TEST_F(View, HeadJigglesOnlyInARunAndHalfAsMuchInACrouch) {
    // Takes the largest roll to either side over 600 ms in steps of 10, fine enough to come within
    // the tolerance of the peak.
    const auto widestRoll = [&] {
        float widest = 0.0f;
        for (int frame = 0; frame < 60; ++frame) {
            Step(10);
            widest = Max(widest, std::abs(Camera().roll));
        }
        return widest;
    };
    game.m_Input.ButtonBits = InputButton::Forward;
    EXPECT_EQ(widestRoll(), 0.0f);
    game.m_Input.ButtonBits.Set(InputButton::Run);
    EXPECT_NEAR(widestRoll(), 0.35f, 0.001f);
    state.flags.Set(PlayerFlag::Crouched);
    EXPECT_NEAR(widestRoll(), 0.175f, 0.001f);
}

TEST_F(View, BobGrowsWithSpeedAndPace) {
    using enum InputButton;
    // The height is 30 at a walk and 100 at a run, halved by a crouch. It grows with the square of
    // the speed up to 50000: a speed of 100 gives 10000 / 50000 = 0.2, and 30 * 0.2 = 6. Without a
    // held move there is no bob, whatever the speed.
    const struct {
        InputButtons held;
        float speed;
        bool crouched;
        float height;
    } cases[] = {{Forward, 1000, false, 30},
                 {Forward | Run, 1000, false, 100},
                 {Forward | Run, 1000, true, 50},
                 {Left, 100, false, 6},
                 {{}, 1000, false, 0}};
    // The wave repeats after 600 ms, so the clock is first brought to a crest. Each row then reads
    // the trough 300 ms on and the next crest after another 300, and leaves the clock at a crest
    // for the following row.
    Step(600 - timer.GetTotalMs());
    for (const auto& row : cases) {
        game.m_Input.ButtonBits = row.held;
        state.velocity.x = row.speed;
        state.flags.Set(PlayerFlag::Crouched, row.crouched);
        Step(300);
        EXPECT_NEAR(Camera().origin.y, -row.height, 0.01f);
        Step(300);
        EXPECT_NEAR(Camera().origin.y, row.height, 0.01f);
    }
}

TEST_F(View, BelowFullSpeedTheBobTakesTheSquareOfTheSpeedTimesTheFloatNearestToItsInverse) {
    game.m_Input.ButtonBits = InputButton::Forward;
    state.velocity.x = 100.0f;
    // h cos(w 2 / 0.6) |v|^2 k, with w = fmod(T, 360) pi in double, pi the double 3.1415927, and k the float nearest
    // to 1 / 50000. Late in the first 360 seconds pi as the float would move the wave by some 1e-4.
    for (const uint32_t milliseconds : {310u, 200000u}) {
        Step(milliseconds);
        const double w = std::fmod(static_cast<double>(g_pTimer->GetTime()), 360.0) * 3.1415927;
        const float wave = static_cast<float>(std::cos(w * (2.0 / 0.6f)));
        // The comparison is exact, so the factors stand in this order and the inverse is a float:
        // dividing by 50000 or grouping them otherwise could change the last bit. The 10000 is the
        // speed of 100 squared.
        EXPECT_EQ(Camera().origin.y, 30.0f * wave * 10000.0f * (1.0f / 50000.0f)) << milliseconds;
    }
}

}  // namespace
