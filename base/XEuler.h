#pragma once

#include "base/XVec3.h"

struct XMatrix;
struct XMatrix3;
struct XQuat;

/// An orientation as three angles in degrees: the rotation Ry(pitch) Rz(yaw) Rx(roll) of column vectors. At zero
/// angles the forward axis is +x, the second axis +y and the third +z.
///
/// Mind the names, which scripts and form files depend on: `yaw` looks up and down, `pitch` turns left and right, and
/// ToSide and ToUp are exchanged in the same way.
struct XEuler {
    float yaw = 0.0f;    ///< Up-down: positive raises the forward axis toward +y.
    float pitch = 0.0f;  ///< Left-right: positive turns the forward axis from +x toward -z.
    float roll = 0.0f;   ///< About the forward axis.

    constexpr float& operator[](int index) { return index == 0 ? yaw : index == 1 ? pitch : roll; }
    constexpr float operator[](int index) const { return index == 0 ? yaw : index == 1 ? pitch : roll; }

    constexpr bool operator==(const XEuler&) const = default;

    // Arithmetic works on each angle alone and wraps nothing.
    constexpr XEuler operator-() const { return FromVec3(-AsVec3()); }
    constexpr XEuler operator+(const XEuler& other) const { return FromVec3(AsVec3() + other.AsVec3()); }
    constexpr XEuler operator-(const XEuler& other) const { return FromVec3(AsVec3() - other.AsVec3()); }
    constexpr XEuler operator*(float factor) const { return FromVec3(AsVec3() * factor); }
    friend constexpr XEuler operator*(float factor, const XEuler& angles) { return angles * factor; }

    constexpr XEuler& operator+=(const XEuler& other) { return *this = *this + other; }
    constexpr XEuler& operator-=(const XEuler& other) { return *this = *this - other; }
    constexpr XEuler& operator*=(float factor) { return *this = *this * factor; }

    /// The same three numbers, for angles that travel in a vector field. For a direction see XVec3::ToEuler.
    static constexpr XEuler FromVec3(const XVec3& angles) { return {angles.x, angles.y, angles.z}; }
    constexpr XVec3 AsVec3() const { return {yaw, pitch, roll}; }

    /// The three axes at once; pass null for those that are not wanted.
    void ToAxes(XVec3* first, XVec3* second, XVec3* third) const;
    /// The first axis: (1, 0, 0) at zero angles.
    XVec3 ToForward() const;
    /// The second axis, which is the view's UP direction: (0, 1, 0) at zero angles.
    XVec3 ToSide() const;
    /// The third axis, which is the view's SIDEWAYS direction: (0, 0, 1) at zero angles.
    XVec3 ToUp() const;

    /// The angles of a matrix whose rows are the axes. Looking straight up or down, the roll goes into `pitch`.
    static XEuler FromMatrix(const XMatrix& matrix);
    static XEuler FromMatrix3(const XMatrix3& matrix);
    /// The angles of the rotation whose matrix XMatrix3::FromQuat makes.
    static XEuler FromQuat(const XQuat& unit);

    /// The orientation at t along the shorter arc. It may be expressed with other angle values than the inputs.
    static XEuler Slerp(const XEuler& from, const XEuler& to, float t);
};

static_assert(sizeof(XEuler) == 12);

inline constexpr XEuler kZeroAngles{};
