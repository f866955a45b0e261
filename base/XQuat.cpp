#include "base/XQuat.h"

#include "base/XEuler.h"

namespace {

/// Beyond this cosine the arc's sine is too small to divide by, and the chord is as good as the arc.
constexpr float kNearlyEqualCosine = 0.9999f;

XQuat Blend(const XQuat& a, float weightA, const XQuat& b, float weightB) {
    return {a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
            a.w * weightA + b.w * weightB};
}

}  // namespace

XQuat XQuat::FromAxisAngle(const XVec3& axis, float degrees) {
    const float half = degrees * kPi * (1.0f / 180.0f) * 0.5f;
    const XVec3 vector = axis * std::sin(half);
    return {vector.x, vector.y, vector.z, std::cos(half)};
}

XQuat XQuat::FromEuler(const XEuler& angles) {
    return FromAxisAngle({1.0f, 0.0f, 0.0f}, -angles.roll) * FromAxisAngle({0.0f, 0.0f, 1.0f}, -angles.yaw) *
           FromAxisAngle({0.0f, 1.0f, 0.0f}, -angles.pitch);
}

XQuat XQuat::Slerp(const XQuat& from, const XQuat& to, float t) {
    // q and -q are the same orientation: head for whichever is nearer.
    const float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    const float sign = dot < 0.0f ? -1.0f : 1.0f;
    const float cosine = dot * sign;
    if (cosine > kNearlyEqualCosine) return Blend(from, 1.0f - t, to, sign * t);

    const float arc = std::acos(cosine);
    const float sine = std::sin(arc);
    return Blend(from, std::sin((1.0f - t) * arc) / sine, to, sign * std::sin(t * arc) / sine);
}
