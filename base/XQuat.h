#pragma once

struct XEuler;
struct XVec3;

/// A quaternion with the scalar part last; the identity by default.
struct XQuat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr bool operator==(const XQuat&) const = default;

    /// The Hamilton product.
    constexpr XQuat operator*(const XQuat& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }

    [[nodiscard]] constexpr XQuat Conjugate() const { return {-x, -y, -z, w}; }

    /// A turn about a unit axis by the right-hand rule.
    static XQuat FromAxisAngle(const XVec3& axis, float degrees);

    /// The conjugate of the angles' rotation, so that XMatrix3::FromQuat of it has the axes as its rows.
    static XQuat FromEuler(const XEuler& angles);

    /// Spherical interpolation of unit quaternions along the shorter arc.
    static XQuat Slerp(const XQuat& from, const XQuat& to, float t);
};

static_assert(sizeof(XQuat) == 16);
