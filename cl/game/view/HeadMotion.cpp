#include "cl/game/view/HeadMotion.h"

#include <cmath>

#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/game/view/PlayerInput.h"
#include "cl/game/view/ViewState.h"
#include "engine/PlayerState.h"

namespace {

constexpr float kMaxSwayedTilt = 89.9f;  // degrees
constexpr float kCrouchedStrength = 0.5f;
constexpr float kFullBobSpeedSquared = 50000.0f;
// The waves' phase is reckoned in double, with pi as the double 3.1415927 rather than the float.
constexpr double kWavePi = 3.1415927;
constexpr float kPerFullBobSpeedSquared = 1.0f / kFullBobSpeedSquared;

/// A wave of the jiggle, in degrees and seconds.
struct Wave {
    float amplitude;
    float period;
};
constexpr float kStridePeriod = 0.6f;
constexpr Wave kTiltWave{0.25f, 0.3f};
constexpr Wave kTurnWave{0.15f, 0.46f};
constexpr Wave kRollWave{0.35f, kStridePeriod};

/// How the head leans along one axis.
struct Slope {
    const CVar* speed;  ///< Degrees per second.
    const CVar* limit;
};

struct Gait {
    Slope forwardBack;
    Slope leftRight;
    const CVar* jiggle;
};

bool IsRunning(const PlayerInput& input) {
    return g_gamemode->intValue == 0 && input.IsRunHeld();
}

Gait ChooseGait(const PlayerInput& input) {
    if (IsRunning(input) || (g_pCLFX && g_pCLFX->GetScreenModes())) {
        return {
            {cl_run_fb_slope_mult, cl_run_fb_slope_max}, {cl_run_lr_slope_mult, cl_run_lr_slope_max}, cl_run_jiggle};
    }
    if (g_gamemode->intValue == 0) {
        return {{cl_move_fb_slope_mult, cl_move_fb_slope_max},
                {cl_move_lr_slope_mult, cl_move_lr_slope_max},
                cl_move_jiggle};
    }
    return {{cl_move_mp_fb_slope_mult, cl_move_mp_fb_slope_max},
            {cl_move_mp_lr_slope_mult, cl_move_mp_lr_slope_max},
            cl_move_jiggle};
}

float ApproachZero(float value, float step) {
    return value > 0.0f ? Max(value - step, 0.0f) : Min(value + step, 0.0f);
}

/// Leans the way of the move, or back upright when there is none.
float Lean(float angle, float move, const Slope& slope, float seconds) {
    const float step = slope.speed->floatValue * seconds;
    if (move > 0.0f) return Min(angle + step, slope.limit->floatValue);
    if (move < 0.0f) return Max(angle - step, -slope.limit->floatValue);
    return ApproachZero(angle, step);
}

/// In radians. The time is wrapped so that the waves stay smooth in a long game.
double Phase(float period) {
    return std::fmod(static_cast<double>(g_pTimer->GetTime()), 360.0) * kWavePi * (2.0 / period);
}

float Sine(const Wave& wave) {
    return wave.amplitude * static_cast<float>(std::sin(Phase(wave.period)));
}

float Cosine(const Wave& wave) {
    return wave.amplitude * static_cast<float>(std::cos(Phase(wave.period)));
}

float Strength(const PlayerState& state) {
    return state.flags.Has(PlayerFlag::Crouched) ? kCrouchedStrength : 1.0f;
}

/// The moves that the player's feet are making: none in the air.
UserCommand Footwork(const PlayerState& state, const PlayerInput& input) {
    return state.flags.Has(PlayerFlag::OnGround) ? input.GetAcknowledgedEntry() : UserCommand{};
}

}  // namespace

void HeadSway::Apply(const PlayerState& state, const PlayerInput& input, ViewState& view) {
    const float now = g_pTimer->GetTime();
    const float seconds = Max(now - m_fSwayTime, 0.0f);
    m_fSwayTime = now;

    const Gait gait = ChooseGait(input);
    const UserCommand moves = Footwork(state, input);
    m_fSwayLR = Lean(m_fSwayLR, moves.side, gait.leftRight, seconds);
    m_fSwayFB = Lean(m_fSwayFB, moves.forward, gait.forwardBack, seconds);

    view.m_Viewer.roll = m_fSwayLR;
    if (moves.forward != 0.0f && gait.jiggle->intValue != 0) {
        view.m_ViewTilt.yaw += Strength(state) * Cosine(kTiltWave);
        view.m_ViewTurn.pitch += Strength(state) * Sine(kTurnWave);
        view.m_Viewer.roll += Strength(state) * Sine(kRollWave);
    }
    view.m_ViewTilt.yaw = Clamp(view.m_ViewTilt.yaw + m_fSwayFB, -kMaxSwayedTilt, kMaxSwayedTilt);
}

float ViewBob(const PlayerState& state, const PlayerInput& input) {
    const UserCommand moves = Footwork(state, input);
    const bool walking = moves.forward != 0.0f || moves.side != 0.0f;
    if (!walking || cl_roll->intValue == 0 || state.m_nGameState == ViewMode::Spectator) return 0.0f;

    const float height = (IsRunning(input) ? cl_run_ud_delta : cl_move_ud_delta)->floatValue;
    float bob = Cosine({height, kStridePeriod}) * Strength(state);
    // Up to full height, with the square of the speed.
    const float speedSquared = state.velocity.LengthSquared();
    if (speedSquared < kFullBobSpeedSquared) bob = bob * speedSquared * kPerFullBobSpeedSquared;
    return bob;
}
