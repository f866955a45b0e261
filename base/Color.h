#pragma once

#include <cstdint>

#include "base/Math.h"

// A packed colour is a uint32_t 0xAARRGGBB, where alpha 0xff is opaque. A channel is given as an integer 0..255, of
// which only the low byte counts; ColorByte makes one from a fraction.

inline constexpr uint32_t kColorWhite = 0xffffffff;
inline constexpr uint32_t kColorBlack = 0xff000000;

constexpr int AlphaOf(uint32_t color) {
    return static_cast<uint8_t>(color >> 24);
}
constexpr int RedOf(uint32_t color) {
    return static_cast<uint8_t>(color >> 16);
}
constexpr int GreenOf(uint32_t color) {
    return static_cast<uint8_t>(color >> 8);
}
constexpr int BlueOf(uint32_t color) {
    return static_cast<uint8_t>(color);
}

constexpr uint32_t PackColor(int alpha, int red, int green, int blue) {
    const auto byte = [](int channel) -> uint32_t { return static_cast<uint8_t>(channel); };
    return byte(alpha) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
}

constexpr uint32_t PackGrey(int alpha, int level) {
    return PackColor(alpha, level, level, level);
}

/// One value in all four channels, which is how additive sprites fade.
constexpr uint32_t PackUniform(int level) {
    return PackGrey(level, level);
}

/// The channel value of a fraction, which is limited to 0..1 and truncated. NaN gives 0.
constexpr int ColorByte(float fraction) {
    // Limited first, so that the truncation needs none of Truncate's checks: effects fade thousands a frame.
    const float scaled = Saturate(fraction) * 255.0f;
    return scaled > 0.0f ? static_cast<int>(scaled) : 0;
}

/// The fraction 0..1 of a channel value.
constexpr float ColorFraction(int channel) {
    return static_cast<float>(channel) / 255.0f;
}

constexpr uint32_t PackFractions(float alpha, float red, float green, float blue) {
    return PackColor(ColorByte(alpha), ColorByte(red), ColorByte(green), ColorByte(blue));
}

/// Replaces the alpha by a channel value 0..255.
constexpr uint32_t WithAlphaByte(uint32_t color, int alpha) {
    return (color & 0x00ffffff) | PackColor(alpha, 0, 0, 0);
}

/// Replaces the alpha by a fraction 0..1.
constexpr uint32_t WithAlpha(uint32_t color, float opacity) {
    return WithAlphaByte(color, ColorByte(opacity));
}
/// An integer here is nearly always a channel value: see WithAlphaByte.
uint32_t WithAlpha(uint32_t color, int opacity) = delete;

/// A channel value times a factor, truncated and limited to 0..255. NaN gives 0.
constexpr int ScaleChannel(int channel, float factor) {
    // The limits come first, so that the truncation needs none of Truncate's checks: effects scale thousands a frame.
    const float scaled = static_cast<float>(channel) * factor;
    if (scaled >= 255.0f) return 255;
    return scaled > 0.0f ? static_cast<int>(scaled) : 0;
}

/// Multiplies the alpha and keeps the rest.
constexpr uint32_t ScaleAlpha(uint32_t color, float factor) {
    return WithAlphaByte(color, ScaleChannel(AlphaOf(color), factor));
}

/// Multiplies red, green and blue and keeps the alpha.
constexpr uint32_t ScaleRgb(uint32_t color, float factor) {
    return PackColor(AlphaOf(color), ScaleChannel(RedOf(color), factor), ScaleChannel(GreenOf(color), factor),
                     ScaleChannel(BlueOf(color), factor));
}

/// Multiplies all four channels.
constexpr uint32_t ScaleColor(uint32_t color, float factor) {
    return ScaleAlpha(ScaleRgb(color, factor), factor);
}
