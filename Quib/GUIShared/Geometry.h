#pragma once

#include <cstdint>

/// Coordinates come from form files and property editors, so any value can occur: their arithmetic wraps.
constexpr int32_t WrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int32_t WrappingSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

constexpr int64_t MakeInt64(uint32_t low, uint32_t high) {
    return static_cast<int64_t>(uint64_t{high} << 32 | low);
}

/// A position or a size in pixels; x grows to the right, y downwards.
struct TPoint2D {
    constexpr TPoint2D() = default;
    constexpr TPoint2D(int32_t newX, int32_t newY) : x(newX), y(newY) {}

    constexpr bool operator==(const TPoint2D&) const = default;

    constexpr TPoint2D& AddPoint(TPoint2D by) { return *this = {WrappingAdd(x, by.x), WrappingAdd(y, by.y)}; }
    constexpr TPoint2D& SubPoint(TPoint2D by) { return *this = {WrappingSub(x, by.x), WrappingSub(y, by.y)}; }
    constexpr TPoint2D& AddScalar(int32_t n) { return AddPoint({n, n}); }
    constexpr TPoint2D& SubScalar(int32_t n) { return SubPoint({n, n}); }

    constexpr TPoint2D operator+(TPoint2D other) const { return TPoint2D(*this).AddPoint(other); }
    constexpr TPoint2D operator-(TPoint2D other) const { return TPoint2D(*this).SubPoint(other); }
    constexpr TPoint2D operator+(int32_t n) const { return TPoint2D(*this).AddScalar(n); }
    constexpr TPoint2D operator-(int32_t n) const { return TPoint2D(*this).SubScalar(n); }

    static void Register();

    int32_t x = 0;
    int32_t y = 0;
};

/// A rectangle in pixels. Its edges are not kept in order: an operation may leave it empty or inverted.
struct TRect2D {
    constexpr TRect2D() = default;
    constexpr TRect2D(int32_t newLeft, int32_t newTop, int32_t newRight, int32_t newBottom)
        : right(newRight), left(newLeft), bottom(newBottom), top(newTop) {}

    static constexpr TRect2D FromCorners(TPoint2D topLeft, TPoint2D bottomRight) {
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }
    static constexpr TRect2D FromSize(TPoint2D topLeft, TPoint2D size) { return FromCorners(topLeft, topLeft + size); }

    constexpr bool operator==(const TRect2D&) const = default;

    constexpr int32_t Width() const { return WrappingSub(right, left); }
    constexpr int32_t Height() const { return WrappingSub(bottom, top); }
    constexpr TPoint2D GetSize() const { return {Width(), Height()}; }
    constexpr TPoint2D GetTopLeft() const { return {left, top}; }
    constexpr TPoint2D GetBottomRight() const { return {right, bottom}; }
    constexpr bool IsNotEmpty() const { return right > left && bottom > top; }

    /// All four edges count as inside.
    constexpr bool Contains(TPoint2D point) const {
        return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
    }

    /// Rectangles that do not meet give an inverted one.
    constexpr TRect2D& Intersect(const TRect2D& other) {
        if (other.left > left) left = other.left;
        if (other.top > top) top = other.top;
        if (other.right < right) right = other.right;
        if (other.bottom < bottom) bottom = other.bottom;
        return *this;
    }

    constexpr TRect2D& AddPoint(TPoint2D by) { return *this = FromCorners(GetTopLeft() + by, GetBottomRight() + by); }
    constexpr TRect2D& SubPoint(TPoint2D by) { return *this = FromCorners(GetTopLeft() - by, GetBottomRight() - by); }
    constexpr TRect2D& AddScalar(int32_t n) { return AddPoint({n, n}); }
    constexpr TRect2D& SubScalar(int32_t n) { return SubPoint({n, n}); }
    constexpr TRect2D& MoveToOrigin() { return SubPoint(GetTopLeft()); }

    constexpr TRect2D& Inflate(TPoint2D by) { return *this = FromCorners(GetTopLeft() - by, GetBottomRight() + by); }
    constexpr TRect2D& Inflate(int32_t n) { return Inflate({n, n}); }
    constexpr TRect2D& Deflate(int32_t n) { return Inflate(WrappingSub(0, n)); }

    static void Register();

    // Object text lists the edges in this order.
    int32_t right = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t top = 0;
};

/// Factors for widths and heights.
struct TScale2D {
    constexpr bool operator==(const TScale2D&) const = default;

    float x = 1.0f;
    float y = 1.0f;
};
