#pragma once

/// A part of an image, in fractions of its height and width.
struct TTexRect {
    constexpr bool operator==(const TTexRect&) const = default;

    float top = 0.0f;
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
};

inline constexpr TTexRect kWholeImage{.bottom = 1.0f, .right = 1.0f};
