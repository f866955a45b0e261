#include "cl/effects/kit/Bouncing.h"

#include "base/Random.h"
#include "cl/effects/kit/Timing.h"
#include "cl/effects/kit/World.h"

bool SettlesOnFloor(const XVec3& velocity) {
    constexpr float kLongFrame = 0.05f;  // the next bounce would be over before it is seen
    constexpr float kLeastFall = 100.0f;
    constexpr float kSlowSpeed = 1000.0f;

    if (EffectFrameStep() > kLongFrame || std::abs(velocity.y) < kLeastFall) return true;
    return velocity.LengthSquared() < Square(kSlowSpeed) && RandomFloat() > 0.7f;
}

namespace {

constexpr float kBounceLoss = 1.2f;  // keeps a fifth of the speed along the normal

}  // namespace

void BounceStep(XVec3& position, XVec3& velocity, const XVec3& normal) {
    velocity = Rebound(velocity, normal, kBounceLoss);
    position += normal * kPushOut;
}

void BounceStepOffScaledNormal(XVec3& position, XVec3& velocity, const XVec3& normal) {
    velocity = ReboundOffScaledNormal(velocity, normal, kBounceLoss);
    position += normal * kPushOut;
}
