// An entity's frame: where it stands and how it is posed between its two network states.

#include <algorithm>
#include <cmath>

#include "cl/core/ClientGlobals.h"
#include "cl/core/InterpolatePoint.h"
#include "cl/core/Variables.h"
#include "cl/entity/CClEnt.h"
#include "cl/entity/IEntityWorld.h"
#include "cl/entity/InterpolateAnimChannel.h"
#include "cl/entity/RagdollState.h"
#include "engine/PlayerState.h"
#include "engine/ProfileScope.h"
#include "engine/XViewer.h"

namespace {

constexpr float kMaxBlurSpeed = 1500.0f;  // units per second
constexpr float kHalfTurnsPerDegree = 1.0f / 180.0f;

/// The direction of this frame's motion, as long as the part of its (capped) speed that crosses the view.
XVec3 ViewPlaneVelocity(const XVec3& motion) {
    // Both early returns guard a division: by a frame time of zero, and by the speed of an entity
    // that has not moved.
    const float step = g_pTimer->GetFrameTime();
    if (step <= 0.0f) return {};
    XVec3 velocity = motion / step;
    const float speed = velocity.Length();
    if (speed <= 0.0f) return {};

    // Kept in step with the cap, so that velocity times this factor has length 1. At 3000 units
    // per second the velocity is halved to 1500 and the factor is 1/1500; the result is 1500 long
    // if the motion runs square across the view, and 0 if it runs straight along it.
    float toDirection = 1.0f / speed;
    if (speed > kMaxBlurSpeed) {
        velocity = velocity * (kMaxBlurSpeed / speed);
        toDirection = 1.0f / kMaxBlurSpeed;
    }
    const float* view = g_pEntityWorld->GetViewer().view.m;
    const float across = view[0] * velocity.x + view[4] * velocity.y + view[8] * velocity.z;
    const float up = view[1] * velocity.x + view[5] * velocity.y + view[9] * velocity.z;
    return velocity * toDirection * std::sqrt(across * across + up * up);
}

}  // namespace

void CClEnt::Frame() {
    // Saved before Lerp moves the entity, since the blur needs the distance between the two
    // frames.
    const XVec3 lastOrigin = m_vOrigin;
    Lerp();
    const bool blurred = current.renderFlags.Has(RenderFlag::MotionVector);
    m_vVelocity = blurred ? ViewPlaneVelocity(m_vOrigin - lastOrigin) : XVec3{};
    // ReleaseMarksIfFar counts the idle time from here.
    m_fLastFrameTime = g_pTimer->GetTime();

    // Must follow Lerp, which sets up this frame's channels and those of the frame before for the
    // commands to compare.
    if (!current.flags.Has(EntityFlag::NoAnimCommands)) ExecuteAnimCommands();
    ProcessLocalEffects();
    if (current.instance != previous.instance) ReleaseMarks();
    if (snd_on->intValue != 0 && g_video_started->intValue == 0) g_pEntityWorld->AddSound(this);
}

void CClEnt::Lerp() {
    const ProfileScope scope("Lerp");
    if (!IsActive()) return;

    // Copied before the channels are overwritten; otherwise no change of animation or passage of
    // time could be seen.
    std::ranges::copy(m_Channels, m_LastChannels);
    const float t = g_pEntityWorld->GetLerpFraction();
    const bool interpolate = !current.flags.Has(EntityFlag::NoLerp);
    if (interpolate) {
        InterpolateStates(t);
    } else {
        SnapToCurrentState(t);
    }
    if (m_pRagdoll) m_pRagdoll->ApplyRagdoll(interpolate, t);
}

void CClEnt::SnapToCurrentState(float t) {
    JumpToCurrentPlace();
    if (IsLocalPlayer()) m_vOrigin = g_pEntityWorld->GetPlayerOrigin();

    AnimChannelState& body = m_Channels[0];
    body = current.channel0;
    // The reference points move along with the jump, so TrackMotion does not count it as rolling
    // or turning once interpolation resumes.
    body.lastOrigin = m_vOrigin;
    body.travel = 0.0f;
    body.turn = body.lastTurn = m_vAngles.pitch * kHalfTurnsPerDegree;

    // A static instance keeps its second channel and rotations untouched. For others the rotations
    // are still blended, even though the place is not.
    if ((current.instance & kStaticInstanceBit) == 0) {
        m_Channels[1] = current.channel1;
        InterpolateRotations(t);
    }
}

void CClEnt::InterpolateStates(float t) {
    m_vOrigin = InterpolateOrigin(t);
    m_vAngles = m_HeadingSlerp(previous.angles, current.angles, t);
    InterpolateAnimChannel(previous.channel0, current.channel0, m_Channels[0], t);
    if (HasSecondChannel()) {
        InterpolateAnimChannel(previous.channel1, current.channel1, m_Channels[1], t);
        InterpolateRotations(t);
    }
    TrackMotion();
}

XVec3 CClEnt::InterpolateOrigin(float t) const {
    const PlayerState& player = g_pEntityWorld->GetPlayerState();
    // In a cut scene the player's own entity follows its network states like any other, instead of
    // the player's origin.
    const bool actsInCutScene = player.IsInCutScene() && GetNumber() == player.playerEntity;
    if (IsLocalPlayer() && !actsInCutScene) return g_pEntityWorld->GetPlayerOrigin();
    return InterpolatePoint(previous.origin, current.origin, t);
}

void CClEnt::InterpolateRotations(float t) {
    for (size_t i = 0; i < std::size(m_Rotations); ++i) {
        m_Rotations[i] =
            XQuat::Slerp(XQuat::FromEuler(previous.rotations[i]), XQuat::FromEuler(current.rotations[i]), t);
    }
}

/// Adds up how far the entity has rolled and turned, which the scene animates wheels and tracks by. Its heading is the
/// one that m_HeadingSlerp has just given.
void CClEnt::TrackMotion() {
    AnimChannelState& body = m_Channels[0];
    // Only motion along the heading counts, and forward motion lowers the sum: 5 units ahead take
    // 5 off, while 5 units sideways change nothing.
    body.travel -= Dot(m_vOrigin - body.lastOrigin, m_HeadingSlerp.GetForward());
    body.lastOrigin = m_vOrigin;

    const float heading = m_vAngles.pitch * kHalfTurnsPerDegree;
    // Measured in half turns: going from 90 to 99 degrees adds 0.05.
    body.turn += heading - body.lastTurn;
    body.lastTurn = heading;
}
