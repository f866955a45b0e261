/*
 * Each frame's command passes through here in steps: ReadLook turns the stored look, ReadButtons
 * fills buttons and moves, AddLook and FinishCommand complete the command, and Store puts it in
 * the ring and advances the sequence. Coming back, Acknowledge notes which sequence the server has
 * reached, and CorrectLook moves the look by the server's correction. The look is kept twice, as
 * shown and as raw target, and limits and corrections must reach both copies.
 */
#include "cl/game/view/PlayerInput.h"

#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineInput.h"
#include "engine/PlayerState.h"

namespace {

constexpr float kGainPerFovDegree = 0.011111111f;  // The mouse has its set speed at 90 degrees, and slows with a zoom.
constexpr float kCrouchedSpeed = 0.5f;

/// 1, -1, or 0 when both buttons or neither are held.
float Axis(InputButtons held, InputButton positive, InputButton negative) {
    return static_cast<float>(held.Has(positive) - held.Has(negative));
}

/// Where the limits cross, the upper one wins.
void HoldWithin(float& angle, float lower, float upper) {
    angle = Min(Max(angle, lower), upper);
}

}  // namespace

PlayerInput::PlayerInput() {
    // Sequence 0 is a valid first command, so an entry that was never stored needs a value no
    // command can have.
    for (UserCommand& command : m_Commands) command.sequence = kNoCommand;
}

// The ring keeps its old entries, but Store returns none of them until Acknowledge accepts a
// sequence again.
void PlayerInput::Reset() {
    m_fLookUD = m_fLookUDRaw = m_fLookLR = m_fLookLRRaw = 0.0f;
    IgnoreButtons();
    m_nCommandCounter = 0;
    m_nAckCommand = kNoCommand;
}

bool PlayerInput::ReadLook(const PlayerState& state) {
    const int32_t mouseX = gm->pInput->GetMouseDeltaX();
    const int32_t mouseY = gm->pInput->GetMouseDeltaY();
    const float step = g_pTimer->GetFrameTime();
    const float keysX = Axis(ButtonBits, InputButton::RotateRight, InputButton::RotateLeft);
    const float keysY = Axis(ButtonBits, InputButton::RotateDown, InputButton::RotateUp);
    // Mouse deltas are distances already, while the keys give a rate, so only the keys are
    // multiplied by the frame time.
    const float dx = static_cast<float>(mouseX) + keysX * cl_rotatespeed_x->floatValue * step;
    const float dy = static_cast<float>(mouseY) + keysY * cl_rotatespeed_y->floatValue * step;

    const float gain = cl_mouse_sensitivity->floatValue * state.fov * kGainPerFovDegree;
    const float turn = cl_mouse_lr->floatValue * gain * dx;
    const float tilt = (cl_mouse_invert->intValue != 0 ? -1.0f : 1.0f) * cl_mouse_ud->floatValue * gain * dy;

    if (const float smoothing = cl_mouse_smooth->floatValue; smoothing == 0.0f) {
        m_fLookLR += turn;
        m_fLookUD += tilt;
    } else {
        m_fLookLRRaw += turn;
        m_fLookUDRaw += tilt;
        // Smoothing is the share of the old look that stays: with 0.75, a look of 0 and a raw look
        // of 10, this frame shows 2.5.
        m_fLookLR = Lerp(m_fLookLRRaw, m_fLookLR, smoothing);
        m_fLookUD = Lerp(m_fLookUDRaw, m_fLookUD, smoothing);
    }
    LimitLook(state);
    return mouseX != 0 || mouseY != 0;
}

// The raw angles are limited too. Otherwise they would run on past a limit, and the mouse would
// have to come all the way back before the look left it.
void PlayerInput::LimitLook(const PlayerState& state) {
    for (float* angle : {&m_fLookUD, &m_fLookUDRaw}) {
        if (!state.cameraActive) HoldWithin(*angle, -kMaxLookUD, kMaxLookUD);
        if (state.limitsOn) HoldWithin(*angle, static_cast<float>(state.udMin), static_cast<float>(state.udMax));
    }
    for (float* angle : {&m_fLookLR, &m_fLookLRRaw}) {
        if (state.limitsOn) HoldWithin(*angle, static_cast<float>(state.lrMin), static_cast<float>(state.lrMax));
    }
}

void PlayerInput::ReadButtons(const PlayerState& state, UserCommand& command) {
    // Without energy the toggle itself is switched off, so running does not resume by itself when
    // energy returns.
    if (state.energy <= 0.0f) {
        m_bRunToggle = false;
        ButtonBits.Clear(InputButton::Run);
    }
    // The toggle adds running to this command only. Were it set among the held buttons, turning the toggle off would
    // leave the player running until the run key was pressed and let go.
    command.buttons = ButtonBits;
    if (m_bRunToggle) command.buttons.Set(InputButton::Run);
    m_bToggleRan = m_bRunToggle;

    // The button slows the player before the server's state shows the crouch, and the flag keeps
    // the slow pace after the button is let go.
    const bool crouched = ButtonBits.Has(InputButton::Duck) || state.flags.Has(PlayerFlag::Crouched);
    const float pace = crouched ? kCrouchedSpeed : 1.0f;
    command.forward = Axis(ButtonBits, InputButton::Forward, InputButton::Backward) * cl_forwardmove->floatValue * pace;
    command.side = Axis(ButtonBits, InputButton::Right, InputButton::Left) * cl_sidemove->floatValue * pace;
    command.up = ButtonBits.Has(InputButton::Jump) ? cl_upmove->floatValue : 0.0f;
}

void PlayerInput::IgnoreButtons() {
    ButtonBits = {};
    m_bToggleRan = false;
}

void PlayerInput::AddLook(const PlayerState& state, UserCommand& command) const {
    if (state.m_nGameState == ViewMode::Intermission) {
        command.buttons = (command.buttons & InputButton::Attack1) | InputButton::PlayerList;
    } else {
        command.lookUD = m_fLookUD;
        command.lookLR = m_fLookLR;
    }
}

void PlayerInput::FinishCommand(UserCommand& command) const {
    if (m_nShowPlayerListUntil > g_pTimer->GetTotalMs()) command.buttons.Set(InputButton::PlayerList);
    // This must happen before Store advances the counter, so that a command's sequence matches its
    // slot.
    command.sequence = m_nCommandCounter;
    command.frameTime = g_pTimer->GetFrameTime();
}

UserCommand* PlayerInput::Store(const UserCommand& command, bool demo) {
    (demo ? m_DemoCommand : m_Commands[m_nCommandCounter % kCommandCount]) = command;
    // With the counter at 70, slot 6 has just been overwritten: command 6 is 64 behind and gives
    // null, while command 7 is 63 behind and is still there.
    const bool stillKept = m_nAckCommand != kNoCommand && m_nCommandCounter - m_nAckCommand < kCommandCount;
    ++m_nCommandCounter;
    return stillKept ? &m_Commands[m_nAckCommand % kCommandCount] : nullptr;
}

void PlayerInput::Acknowledge(int32_t sequence) {
    // A sequence from the future belongs to the level before a restart.
    m_nAckCommand = sequence >= 0 && sequence <= m_nCommandCounter ? sequence : kNoCommand;
}

void PlayerInput::CorrectLook(PlayerState& state) {
    if (!state.flags.HasAny(PlayerFlag::AddViewAngles | PlayerFlag::SetViewAngles)) return;
    const XEuler correction = state.viewAngles;
    // Taken out of the state so that OrientView does not add the same correction again.
    state.viewAngles = {};

    if (!state.flags.Has(PlayerFlag::AddViewAngles)) {
        if (g_developer->intValue != 0) gm->DPrintf("Setting angles LR %f UD %f", correction.pitch, correction.yaw);
        m_fLookUD = m_fLookUDRaw = m_fLookLR = m_fLookLRRaw = 0.0f;
    }
    // With the look at 30 and a correction of 10, adding gives 40, and setting gives 10 because
    // the look was zeroed first.
    m_fLookLR += correction.pitch;
    m_fLookLRRaw += correction.pitch;
    m_fLookUD += correction.yaw;
    m_fLookUDRaw += correction.yaw;
}
