#pragma once

#include <cstdint>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
    if (!std::is_constant_evaluated()) {
        // The four channels at once, as effects fade thousands of colours a frame. Each lane does what ScaleChannel
        // does: the maximum with 0 comes first and also turns NaN into 0, then the minimum with 255, then truncation.
        const __m128i zero = _mm_setzero_si128();
        const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(color));
        const __m128i channels = _mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero);
        const __m128 scaled = _mm_mul_ps(_mm_cvtepi32_ps(channels), _mm_set1_ps(factor));
        const __m128 limited = _mm_min_ps(_mm_max_ps(scaled, _mm_setzero_ps()), _mm_set1_ps(255.0f));
        const __m128i values = _mm_cvttps_epi32(limited);
        return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(values, zero), zero)));
    }
#endif
    return ScaleAlpha(ScaleRgb(color, factor), factor);
}
