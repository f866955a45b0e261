#pragma once

#include <cmath>
#include <type_traits>

#include "base/Math.h"

struct XEuler;

/// A point or direction in the world, where +y is up.
struct XVec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    /// A vector no longer than this has no direction.
    static constexpr float kMinLength = 1e-6f;

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr bool operator==(const XVec3&) const = default;

    constexpr XVec3 operator-() const { return {-x, -y, -z}; }
    constexpr XVec3 operator+(const XVec3& other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr XVec3 operator-(const XVec3& other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr XVec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr XVec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend constexpr XVec3 operator*(float factor, const XVec3& vector) { return vector * factor; }

    constexpr XVec3& operator+=(const XVec3& other) { return *this = *this + other; }
    constexpr XVec3& operator-=(const XVec3& other) { return *this = *this - other; }
    constexpr XVec3& operator*=(float factor) { return *this = *this * factor; }
    constexpr XVec3& operator/=(float divisor) { return *this = *this / divisor; }

    constexpr bool IsZero() const { return x == 0.0f && y == 0.0f && z == 0.0f; }
    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// The unit vector of this direction; zero when the length is not above kMinLength.
    [[nodiscard]] XVec3 Normalized() const {
        const float length = Length();
        return length > kMinLength ? *this * (1.0f / length) : XVec3{};
    }
    /// As Normalized, but divided by the length rather than multiplied by its inverse, which can differ in the last
    /// bit.
    [[nodiscard]] XVec3 DividedByLength() const {
        const float length = Length();
        return length > kMinLength ? *this / length : XVec3{};
    }

    /// The angles whose forward axis points this way, without roll. `pitch` lies in -270..90, or is 270 along +z.
    XEuler ToEuler() const;

    /// The left-right angle of this direction in degrees: the `pitch` of ToEuler.
    float GetYaw() const;

    /// `vector` turned about `axis` by the right-hand rule. The axis need not be a unit vector.
    static XVec3 RotateAroundAxis(const XVec3& axis, const XVec3& vector, float degrees);
};

// Passed by value to the engine, as three words on the stack: GCC would pass a class that is not trivially copyable by
// a hidden reference instead.
static_assert(sizeof(XVec3) == 12 && std::is_trivially_copyable_v<XVec3>);

inline constexpr XVec3 kZeroVector{};
inline constexpr XVec3 kWorldUp{0.0f, 1.0f, 0.0f};

constexpr float Dot(const XVec3& a, const XVec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr XVec3 Cross(const XVec3& a, const XVec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The product component by component.
constexpr XVec3 Scale(const XVec3& a, const XVec3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

constexpr XVec3 Lerp(const XVec3& from, const XVec3& to, float t) {
    return from + (to - from) * t;
}

constexpr float DistanceSquared(const XVec3& a, const XVec3& b) {
    return (a - b).LengthSquared();
}
inline float Distance(const XVec3& a, const XVec3& b) {
    return (a - b).Length();
}
