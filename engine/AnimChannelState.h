#pragma once

#include <cstddef>
#include <cstdint>

#include "base/XVec3.h"

inline constexpr int32_t kNoOverlayAnim = -1;

/// One animation channel of a model. The host fills it in the network states; the client interpolates a copy and hands
/// that to the scene. Fields named "host" are only copied by the client.
struct AnimChannelState {
    uint8_t hostByte = 0;
    bool flag1 = false;  ///< Both are set before a static world instance receives the channel.
    bool flag2 = false;
    bool blending = false;      ///< A cross-blend from previousAnim is running.
    int32_t ragdollActive = 0;  ///< In a render record: 1 while the ragdoll's rotations are valid.
    int32_t hostWord0 = 0;
    int32_t anim = 0;
    float time = 0.0f;  ///< Normalised; wraps from 1 to 0.
    int32_t hostWord1 = 0;

    int32_t previousAnim = 0;
    float blendAge = 0.0f;      ///< Seconds since the blend started.
    float previousTime = 0.0f;  ///< The time of previousAnim when the blend started.
    float blendClock = 0.0f;    ///< Runs twice as fast as blendAge, and ends the blend.
    float blendExtra = 0.0f;

    XVec3 lastOrigin{};     ///< The interpolated origin of the previous frame.
    float travel = 0.0f;    ///< Decreases by the distance moved along the facing direction.
    float turn = 0.0f;      ///< The accumulated left-right turn, in half turns.
    float lastTurn = 0.0f;  ///< The left-right angle of the previous frame, in half turns.
    XVec3 ragdollRoot{};    ///< In a render record: the ragdoll's root position.
    int32_t hostWord2 = 0;

    int32_t overlayAnim = 0;  ///< Or kNoOverlayAnim.
    float overlayValue = 0.0f;
    float overlayWeight = 0.0f;
    float overlayTime = 0.0f;
};

static_assert(sizeof(AnimChannelState) == 100);
static_assert(offsetof(AnimChannelState, anim) == 12 && offsetof(AnimChannelState, previousAnim) == 24);
static_assert(offsetof(AnimChannelState, lastOrigin) == 44 && offsetof(AnimChannelState, ragdollRoot) == 68);
static_assert(offsetof(AnimChannelState, overlayAnim) == 84);
