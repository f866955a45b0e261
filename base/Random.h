#pragma once

#include <cstdint>

#include "base/XVec3.h"

// All of the module's randomness comes from one generator, so a seed reproduces a run. That makes the order of draws
// part of the behaviour, and C++ evaluates arguments and operands in no fixed order: draw into named locals or inside a
// braced list, never twice in one expression.

inline constexpr int kRandMax = 0x7fff;

/// A linear congruential generator of 15-bit numbers. Copy the module's to look ahead without drawing.
class RandomGenerator {
public:
    constexpr explicit RandomGenerator(uint32_t seed = 1) : m_nState(seed) {}

    constexpr bool operator==(const RandomGenerator&) const = default;

    /// 0..kRandMax.
    constexpr int Next() {
        m_nState = m_nState * 214013u + 2531011u;
        return static_cast<int>(m_nState >> 16) & kRandMax;
    }

    /// One of 4096 equal steps in [0, 1).
    constexpr float NextFloat() { return static_cast<float>(Next() & 0xfff) / 4096.0f; }

    /// One of 4096 equal steps in [-1, 1).
    constexpr float NextFloatSigned() { return 2.0f * NextFloat() - 1.0f; }

private:
    uint32_t m_nState;
};

/// The generator behind the functions below.
RandomGenerator& ModuleRandom();

void SeedRandom(uint32_t seed);

/// One draw: 0..kRandMax.
int Rand();

/// One draw: [0, 1).
float RandomFloat();

/// One draw: [-1, 1).
float RandomFloatSigned();

/// Three draws: a point of the cube around the origin, normalised (zero for the very centre).
XVec3 RandomUnitVector();
