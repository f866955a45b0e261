#pragma once

#include <array>
#include <bit>
#include <cstdint>

inline constexpr float kPi = 3.1415927f;
inline constexpr float kTwoPi = 2.0f * kPi;
inline constexpr float kHalfPi = 0.5f * kPi;
inline constexpr float kRadiansPerDegree = 0.017453292f;

constexpr float ToRadians(float degrees) {
    return degrees * kRadiansPerDegree;
}
constexpr float ToDegrees(float radians) {
    return radians * 180.0f * (1.0f / kPi);
}

/// Float to integer, toward zero. Unlike a cast it is defined for every input: values beyond the range saturate and
/// NaN gives 0.
constexpr int32_t Truncate(double value) {
    if (value >= INT32_MAX) return INT32_MAX;
    if (value <= INT32_MIN) return INT32_MIN;
    return value == value ? static_cast<int32_t>(value) : 0;
}

/// Truncate for counter readings and other 64-bit results.
constexpr int64_t Truncate64(double value) {
    constexpr double kLimit = 0x1p63;
    if (value >= kLimit) return INT64_MAX;
    if (value <= -kLimit) return INT64_MIN;
    return value == value ? static_cast<int64_t>(value) : 0;
}

// Min, Max and Clamp work by value and spare a header <algorithm>.

template <class T>
constexpr T Min(T a, T b) {
    return b < a ? b : a;
}

template <class T>
constexpr T Max(T a, T b) {
    return a < b ? b : a;
}

/// Limits a value to low..high. Crossed limits are allowed: `low` wins.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return Max(Min(value, high), low);
}

/// Limits a fraction to 0..1.
constexpr float Saturate(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T Square(T value) {
    return value * value;
}

/// `from` at t = 0 and `to` at t = 1; t is not limited.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

/// Unlike `==`, which holds -0 and 0 equal and NaN unequal to itself, for values of floats without padding that a
/// result is worked out from: inputs that differ only so can give results that differ.
template <class T>
bool AreSameBits(const T& a, const T& b) {
    using Words = std::array<uint32_t, sizeof(T) / sizeof(uint32_t)>;
    static_assert(sizeof(T) == sizeof(Words), "a value of floats has no bytes beside its words");
    return std::bit_cast<Words>(a) == std::bit_cast<Words>(b);
}
