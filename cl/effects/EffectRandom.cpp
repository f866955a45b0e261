/*
 * Builds random vectors from separate draws for their components. Braces evaluate their elements
 * left to right, which fixes the order of the draws.
 */
#include "cl/effects/EffectRandom.h"

XVec3 RandomFractionVector() {
    return {RandomFloat(), RandomFloat(), RandomFloat()};
}

XVec3 RandomCentredVector() {
    return RandomFractionVector() - XVec3{0.5f, 0.5f, 0.5f};
}

XVec3 RandomSignedVector() {
    return {RandomFloatSigned(), RandomFloatSigned(), RandomFloatSigned()};
}

XVec3 RandomDirection() {
    return RandomCentredVector().Normalized();
}

// Draws of 0.3 and -0.4 have length 0.5 and give 0.6 and -0.8.
XVec3 RandomLevelDirection() {
    return XVec3{RandomCentred(), 0.0f, RandomCentred()}.Normalized();
}

XEuler RandomAngles(float range) {
    return XEuler::FromVec3(RandomFractionVector() * range);
}

XVec3 RandomPointInBox(const XBBox& box) {
    return box.min + Scale(RandomFractionVector(), box.Size());
}
