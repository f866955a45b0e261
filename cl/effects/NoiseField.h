#pragma once

#include "base/XVec3.h"

/// Random values that are drawn once, so that an effect can look irregular and still hold its shape between frames.
struct NoiseField {
    static constexpr int kSize = 64;

    /// Draws every value from the module's generator.
    void Fill();

    XVec3 m_NoiseVectors[kSize][kSize];       ///< Each component in [0, 1).
    float m_NoiseScalars[kSize][kSize] = {};  ///< In [30, 110).
};
