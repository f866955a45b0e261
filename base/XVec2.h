/*
 * Componentwise arithmetic for screen coordinates, in which += and -= go through + and -, so a
 * change to either binary operator reaches both forms.
 */
#pragma once

/// A point or a size on the screen, where +y is down.
struct XVec2 {
    float x = 0.0f;
    float y = 0.0f;

    // The comparison is exact: 0.0f equals -0.0f, and a NaN makes a vector unequal even to itself.
    constexpr bool operator==(const XVec2&) const = default;

    constexpr XVec2 operator+(const XVec2& other) const { return {x + other.x, y + other.y}; }
    constexpr XVec2 operator-(const XVec2& other) const { return {x - other.x, y - other.y}; }
    constexpr XVec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr XVec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }

    constexpr XVec2& operator+=(const XVec2& other) { return *this = *this + other; }
    constexpr XVec2& operator-=(const XVec2& other) { return *this = *this - other; }
};
