/*
 * Fills both tables cell by cell, a vector and then a scalar.
 */
#include "cl/effects/NoiseField.h"

#include "cl/effects/EffectRandom.h"

void NoiseField::Fill() {
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            m_NoiseVectors[row][column] = RandomFractionVector();
            // The second argument is the range's width, not its end.
            m_NoiseScalars[row][column] = RandomSpread(30.0f, 80.0f);
        }
    }
}
