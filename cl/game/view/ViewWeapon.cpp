/*
 * Places the held weapon and the hands in front of the camera, shifted by a sway and a bob that
 * build up while the player moves and fade at rest. AddWeapon finds the command behind the current
 * state, lets its moves update the sway and bob, and turns these into one displacement shared by
 * both models. The sway and bob last from frame to frame, and stand still while the weapon is
 * hidden or no command is found.
 */
#include "cl/game/view/ViewWeapon.h"

#include <cmath>

#include "cl/core/ClientGlobals.h"
#include "cl/core/InterpolatePoint.h"
#include "cl/core/Variables.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/entity/InterpolateAnimChannel.h"
#include "cl/game/CClEntManager.h"
#include "engine/IEngineScene.h"
#include "engine/ProfileScope.h"
#include "engine/RenderEntityRecord.h"

namespace {

constexpr float kSwaySpeed = 250.0f;  // units per second
constexpr float kMaxSway = 35.0f;
constexpr float kBobGrowth = 5.0f;  // units per second
constexpr float kMaxBobAmplitude = 15.0f;
constexpr float kRestDecay = 0.95f;  // per frame

constexpr float kZoomedFov = 60.0f;
constexpr float kZoomedSteadiness = 0.05f;
constexpr float kMaxFov = 90.0f;
constexpr float kMaxWeaponHeight = 50.0f;

bool IsWeaponShown(const CClEntManager& game) {
    const PlayerState& state = game.m_CurState;
    // A scoped weapon disappears only once the zoom is narrower than the variable's angle, so it
    // stays in view when not zoomed.
    const bool scopeIsUp = HasScope(state.weaponId) && state.fov < cl_hide_sniper_fov->floatValue;
    return !scopeIsUp && cl_drawweapon->intValue != 0 && state.drawWeapon && game.GetViewer().fov <= kMaxFov;
}

/// The command that the player's state stems from; null when there is none to go by.
const UserCommand* FindMoves(const CClEntManager& game) {
    const PlayerInput& input = game.m_Input;
    if (input.m_nAckCommand >= 0 && game.m_CurState.m_nGameState != ViewMode::Spectator) {
        return &input.GetAcknowledgedEntry();
    }
    // While nothing is acknowledged, the ring points at its last entry.
    const bool atLastEntry = &input.GetAcknowledgedEntry() == &input.m_Commands[PlayerInput::kCommandCount - 1];
    // kNoCommand is -1, and -1 & 63 is 63, hence the comparison with the last entry. On null, the
    // caller leaves sway and bob unchanged.
    return g_demomode->intValue == 1 && atLastEntry ? &input.m_DemoCommand : nullptr;
}

// Only the sign of the move counts. At 250 units a second the sway goes from 0 to its limit of 35
// in 0.14 seconds, and a reversed move starts from wherever the sway is, so there is no jump.
float Sway(float sway, float move) {
    if (move == 0.0f) return sway * kRestDecay;
    return Clamp(sway + std::copysign(kSwaySpeed, move) * g_pTimer->GetFrameTime(), -kMaxSway, kMaxSway);
}

RenderEntityRecord ViewModel(const CClEntManager& game, InstanceHandle instance, int32_t renderId) {
    return {.handle = instance,
            .renderId = renderId,
            .room = static_cast<uint16_t>(game.GetViewer().room),
            .flags = RenderFlag::Visible};
}

void AddWeaponModel(const CClEntManager& game, const WeaponDisplacement& displacement) {
    const PlayerState& previous = game.m_PrevState;
    const PlayerState& current = game.m_CurState;
    if (!gm->pScene->GetInstance(current.weaponInstance)) return;

    RenderEntityRecord record = ViewModel(game, current.weaponInstance, kViewWeaponRenderId);
    // After a weapon change the two states describe different models, and blending them would give
    // a pose that belongs to neither.
    if (current.weaponId != previous.weaponId) {
        record.origin = current.weaponOrigin;
        record.angles = current.weaponAngles;
        record.channel0 = current.weaponAnim;
    } else {
        const float t = game.m_fLerpFraction;
        record.origin = InterpolatePoint(previous.weaponOrigin, current.weaponOrigin, t);
        record.angles = XEuler::Slerp(previous.weaponAngles, current.weaponAngles, t);
        InterpolateAnimChannel(previous.weaponAnim, current.weaponAnim, record.channel0, t);
    }
    const XVec3 at = record.origin;
    const XVec3& kick = game.m_View.m_vWeaponKick;
    // The sway is subtracted, so the weapon trails behind the move: stepping right shifts it
    // towards negative x.
    record.origin = {at.x - displacement.sideSway + displacement.bob.x + kick.x, at.y + displacement.bob.y + kick.y,
                     at.z - displacement.forwardSway + kick.z};
    // The cap comes after bob and kick, so neither can lift the weapon past it: 45 + 10 + 3 ends
    // at 50.
    record.origin.y = Min(record.origin.y, kMaxWeaponHeight);
    gm->pScene->AddEntity(record);
}

void AddHands(const CClEntManager& game, const WeaponDisplacement& displacement) {
    const PlayerState& previous = game.m_PrevState;
    const PlayerState& current = game.m_CurState;
    if (!gm->pScene->GetInstance(current.handsInstance)) return;

    RenderEntityRecord record = ViewModel(game, current.handsInstance, kViewHandsRenderId);
    // The state's weapon origin is not used here; the displacement alone is the position of the
    // hands.
    record.origin = {displacement.bob.x - displacement.sideSway, displacement.bob.y, -displacement.forwardSway};
    record.channel0.anim = record.channel0.previousAnim = current.handsAnim;
    const float t = game.m_fLerpFraction;
    // Times are blended only within one animation: from 100 to 200 at a fraction of 0.25 gives
    // 125. Across a change, the old time would mean nothing in the new animation.
    record.channel0.time = current.handsAnim == previous.handsAnim
                               ? t * current.handsTime + (1.0f - t) * previous.handsTime
                               : current.handsTime;
    gm->pScene->AddEntity(record);
}

/// Two weapons give off something for as long as they are held.
void SpawnWeaponEffect(const CClEntManager& game) {
    // This runs on every frame that shows the weapon, so without the check a pause would go on
    // spawning effects.
    if (gm->IsPaused() || !g_pCLFX) return;
    const FxSpawnParams params{.m_pOwner = game.GetPlayerEntity()};
    if (game.m_CurState.weaponId == TWeaponId::Phenix) {
        g_pCLFX->SpawnEffect(EffectId::FuseSparks, EventCode::None, params);
    } else if (game.m_CurState.weaponId == TWeaponId::Panzer) {
        g_pCLFX->SpawnEffect(EffectId::LauncherBackBlast, EventCode::None, params, true);
    }
}

}  // namespace

void ViewWeapon::AddWeapon(const CClEntManager& game) {
    const ProfileScope scope("AddWeapon");
    if (!IsWeaponShown(game)) return;
    if (const UserCommand* moves = FindMoves(game)) FollowMoves(*moves);

    // Below a field of view of 60 the whole displacement shrinks to a twentieth: a full sway of 35
    // becomes 1.75.
    const WeaponDisplacement displacement =
        GetDisplacement(game.m_CurState.fov < kZoomedFov ? kZoomedSteadiness : 1.0f);
    AddWeaponModel(game, displacement);
    SpawnWeaponEffect(game);
    AddHands(game, displacement);
}

void ViewWeapon::FollowMoves(const UserCommand& moves) {
    m_fForwardSway = Sway(m_fForwardSway, moves.forward);
    m_fSideSway = Sway(m_fSideSway, moves.side);
    if (moves.forward == 0.0f && moves.side == 0.0f) {
        m_fBobAmplitude *= kRestDecay;
    } else {
        // From rest, the bob needs three seconds of movement to reach its full 15 units.
        m_fBobAmplitude = Min(m_fBobAmplitude + kBobGrowth * g_pTimer->GetFrameTime(), kMaxBobAmplitude);
    }
}

WeaponDisplacement ViewWeapon::GetDisplacement(float steadiness) const {
    // The remainder keeps the phase small enough for a float to stay precise in a long session. It
    // wraps after 360 whole turns, so the weapon does not jump.
    const float phase = kTwoPi * std::fmod(g_pTimer->GetTime(), 360.0f);  // One figure of eight a second.
    const XVec2 bob{m_fBobAmplitude * std::cos(phase), m_fBobAmplitude * std::sin(2.0f * phase)};
    return {.bob = bob * steadiness, .sideSway = m_fSideSway * steadiness, .forwardSway = m_fForwardSway * steadiness};
}
