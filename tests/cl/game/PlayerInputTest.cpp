/*
 * Checks how held buttons, mouse travel and the server's state become the command sent for a
 * frame. Send hands the shared state to the game as the newest one, and Next feeds the mouse, asks
 * for one command and notes which earlier command was reported as acknowledged. Changes to the
 * state take effect only after a Send. Look angles, the run toggle and the numbering of commands
 * live in the game and carry over from one Next to the next.
 */
#include "cl/hud/instruments/CHUDWpnSlots.h"
#include "tests/cl/game/GameFixture.h"

namespace {

class Input : public LevelTest {
protected:
    Input() {
        for (const char* gain : {"cl_mouse_sensitivity", "cl_mouse_lr", "cl_mouse_ud"})
            gm->pCvars->SetFloat(gain, 1.0f);
        gm->pCvars->SetFloat("cl_mouse_smooth", 0.0f);
        Send();
    }

    void Send() { game.SetPlayerState(0, &state); }

    UserCommand Next(int mouseX = 0, int mouseY = 0) {
        engine.input.MoveMouse(mouseX, mouseY);
        engine.input.Update();
        UserCommand command;
        acknowledged = game.ProcessInput(&command);
        return command;
    }

    // With -1 no command counts as acknowledged, and the energy is there because running stops
    // without it.
    PlayerState state{.fov = 90.0f, .ackCommand = -1, .energy = 1.0f};
    const UserCommand* acknowledged = nullptr;
};

TEST_F(Input, ButtonsBecomeMoves) {
    using enum InputButton;
    // Opposite moves cancel out, and ducking halves 3000 to 1500.
    const std::pair<InputButtons, float> cases[] = {
        {Forward, 3000.0f}, {Backward, -3000.0f}, {Forward | Backward, 0.0f}, {Forward | Duck, 1500.0f}};
    for (const auto& [held, forward] : cases) {
        game.m_Input.ButtonBits = held;
        EXPECT_EQ(Next().forward, forward);
    }
    gm->PauseGame();
    EXPECT_TRUE(Next().buttons.IsEmpty());
}

TEST_F(Input, RunningLastsAsLongAsTheToggleAndTheEnergy) {
    for (const bool toggle : {true, false, true}) {
        game.m_Input.m_bRunToggle = toggle;
        EXPECT_EQ(Next().buttons.Has(InputButton::Run), toggle);
    }
    state.energy = 0.0f;
    Send();
    EXPECT_TRUE(Next().buttons.IsEmpty());
    // Running out of energy also clears the toggle, so the run does not start again by itself.
    EXPECT_FALSE(game.m_Input.m_bRunToggle);
}

// The stand-in host asks for the command before the frame in which the HUD takes the click.
TEST_F(Input, AClickThatPicksAWeaponSlotIsNoShot) {
    HUD()->GetWeaponSlots().SetVisible(true);
    game.m_Input.ButtonBits = InputButton::Attack1 | InputButton::Forward;
    EXPECT_EQ(Next().buttons, InputButton::Forward);
    EXPECT_FALSE(HUD()->GetWeaponSlots().IsVisible());
}

TEST_F(Input, TheLookIsSmoothedLimitedAndCorrected) {
    gm->pCvars->SetFloat("cl_mouse_smooth", 0.5f);
    // A smoothing of 0.5 lets half of the 40 through. Half of the 1000 below is still far past the
    // limit of 89.99.
    EXPECT_NEAR(Next(40, 0).lookLR, 20.0f, 0.001f);
    EXPECT_EQ(Next(0, 1000).lookUD, 89.99f);

    state.flags = PlayerFlag::SetViewAngles;
    state.viewAngles = {.yaw = 10.0f, .pitch = 70.0f};
    Send();
    // The first Send sets the look to 70, and this one adds 70 more, which makes 140. Pitch is the
    // angle that feeds lookLR.
    state.flags.Set(PlayerFlag::AddViewAngles);
    Send();
    EXPECT_EQ(Next().lookLR, 140.0f);
    // The angles are cleared once they are taken over, so they are not applied again.
    EXPECT_EQ(game.m_CurState.viewAngles, XEuler{});

    state = {.limitsOn = true, .lrMax = 30, .lrMin = -30, .udMax = 5, .udMin = -5};
    Send();
    EXPECT_EQ(Next().lookLR, 30.0f);
    EXPECT_EQ(Next().lookUD, 5.0f);
}

TEST_F(Input, AnAcknowledgedCommandIsFoundUntilItIsOverwritten) {
    state.ackCommand = 5;
    Send();
    Next();
    EXPECT_EQ(acknowledged, nullptr);

    state.ackCommand = 0;
    Send();
    // Together with the Next above this makes 64 commands, numbered 0 to 63, and number 0 is still
    // kept. One more takes its place, and the lookup gives null again.
    for (int command = 1; command < 64; ++command) Next();
    ASSERT_NE(acknowledged, nullptr);
    EXPECT_EQ(acknowledged->sequence, 0);
    Next();
    EXPECT_EQ(acknowledged, nullptr);
}

TEST_F(Input, ADemoTakesItsMovesFromThePlayersMotion) {
    gm->pCvars->SetInt("g_demomode", 1);
    state.origin = {3.0f, 9.0f, 4.0f};
    Send();
    game.m_View.m_vViewForward = {0.5f, 0.5f, 0.0f};
    // The view is flattened to (1, 0, 0) first, so the motion of (3, 9, 4) splits into 3 forward
    // and 4 to the side, and the height of 9 drops out.
    EXPECT_FLOAT_EQ(Next().forward, 3.0f);
    EXPECT_FLOAT_EQ(game.m_Input.m_DemoCommand.side, 4.0f);

    // Looking straight up leaves no horizontal direction, which has to give a move of 0 and not a
    // division by zero.
    game.m_View.m_vViewForward = kWorldUp;
    EXPECT_EQ(Next().forward, 0.0f);

    // Along the view, the forward move rounds to a little more than the whole motion.
    state.origin = {0.1f, 0.0f, 0.6f};
    Send();
    state.origin = {0.2f, 0.0f, 1.2f};
    Send();
    game.m_View.m_vViewForward = {0.1f, 0.0f, 0.6f};
    Next();
    // The slight excess must end in a side move of exactly 0, neither negative nor NaN.
    EXPECT_EQ(game.m_Input.m_DemoCommand.side, 0.0f);
}

}  // namespace
