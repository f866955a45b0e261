/*
 * Converts directions to angles in double precision, rounding to float at the end, and turns
 * vectors by way of a quaternion.
 */
#include "base/XVec3.h"

#include "base/XEuler.h"
#include "base/XQuat.h"

namespace {

float PreciseDegrees(double radians) {
    return static_cast<float>(radians * 180.0 * (1.0f / kPi));
}

}  // namespace

XEuler XVec3::ToEuler() const {
    if (x == 0.0f && y == 0.0f) return {.yaw = 0.0f, .pitch = GetYaw(), .roll = 0.0f};
    const double groundLength = std::sqrt(Square<double>(x) + Square<double>(z));
    return {.yaw = PreciseDegrees(std::atan2(double{y}, groundLength)), .pitch = GetYaw(), .roll = 0.0f};
}

float XVec3::GetYaw() const {
    // Along +z the formula below would give -90, the same heading as this 270. The zero vector
    // takes the 90.
    if (x == 0.0f && y == 0.0f) return z > 0.0f ? 270.0f : 90.0f;
    return PreciseDegrees(std::atan2(double{x}, double{z}) - kHalfPi);
}

XVec3 XVec3::RotateAroundAxis(const XVec3& axis, const XVec3& vector, float degrees) {
    const XQuat turn = XQuat::FromAxisAngle(axis.Normalized(), degrees);
    // The conjugate undoes the turn only for a unit quaternion, hence the normalized axis above.
    const XQuat turned = turn * XQuat{vector.x, vector.y, vector.z, 0.0f} * turn.Conjugate();
    return {turned.x, turned.y, turned.z};
}
