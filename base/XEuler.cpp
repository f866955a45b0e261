#include "base/XEuler.h"

#include "base/XMatrix.h"
#include "base/XQuat.h"

namespace {

/// With the cosine of the elevation at or below this, turning and rolling can no longer be told apart.
constexpr float kVerticalCosine = 0.001f;

struct SinCos {
    explicit SinCos(float degrees) : sin(std::sin(ToRadians(degrees))), cos(std::cos(ToRadians(degrees))) {}
    float sin;
    float cos;
};

}  // namespace

void XEuler::ToAxes(XVec3* first, XVec3* second, XVec3* third) const {
    const SinCos y(yaw);
    const SinCos p(pitch);
    if (first) *first = {y.cos * p.cos, y.sin, -y.cos * p.sin};
    if (!second && !third) return;

    const SinCos r(roll);
    if (second) *second = {r.sin * p.sin - y.sin * r.cos * p.cos, y.cos * r.cos, r.sin * p.cos + y.sin * r.cos * p.sin};
    if (third) *third = {y.sin * r.sin * p.cos + r.cos * p.sin, -y.cos * r.sin, r.cos * p.cos - y.sin * r.sin * p.sin};
}

XVec3 XEuler::ToForward() const {
    XVec3 axis;
    ToAxes(&axis, nullptr, nullptr);
    return axis;
}

XVec3 XEuler::ToSide() const {
    XVec3 axis;
    ToAxes(nullptr, &axis, nullptr);
    return axis;
}

XVec3 XEuler::ToUp() const {
    XVec3 axis;
    ToAxes(nullptr, nullptr, &axis);
    return axis;
}

XEuler XEuler::FromMatrix(const XMatrix& matrix) {
    return FromMatrix3(matrix.ToMatrix3());
}

XEuler XEuler::FromMatrix3(const XMatrix3& matrix) {
    const auto& [first, second, third] = matrix.rows;
    const float elevation = std::asin(Clamp(first.y, -1.0f, 1.0f));
    if (std::abs(std::cos(elevation)) <= kVerticalCosine) {
        return {.yaw = ToDegrees(elevation), .pitch = ToDegrees(std::atan2(third.x, third.z)), .roll = 0.0f};
    }
    return {.yaw = ToDegrees(elevation),
            .pitch = -ToDegrees(std::atan2(first.z, first.x)),
            .roll = -ToDegrees(std::atan2(third.y, second.y))};
}

XEuler XEuler::FromQuat(const XQuat& unit) {
    return FromMatrix3(XMatrix3::FromQuat(unit));
}

XEuler XEuler::Slerp(const XEuler& from, const XEuler& to, float t) {
    // Most things keep their heading from one state to the next. Angles that are the same to the bit give the same
    // quaternion, which is worked out once then.
    const XQuat start = XQuat::FromEuler(from);
    const XQuat end = AreSameBits(from, to) ? start : XQuat::FromEuler(to);
    return FromQuat(XQuat::Slerp(start, end, t));
}
