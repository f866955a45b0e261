/*
 * Keeps one function-local generator behind all the free functions; seeding assigns over it, so
 * later draws continue from the new state.
 */
#include "base/Random.h"

RandomGenerator& ModuleRandom() {
    static constinit RandomGenerator generator;
    return generator;
}

void SeedRandom(uint32_t seed) {
    ModuleRandom() = RandomGenerator(seed);
}

int Rand() {
    return ModuleRandom().Next();
}

float RandomFloat() {
    return ModuleRandom().NextFloat();
}

float RandomFloatSigned() {
    return ModuleRandom().NextFloatSigned();
}

XVec3 RandomUnitVector() {
    // A masked draw of 0 gives 2047/2048 and 4095 gives -1.
    const auto component = [] { return static_cast<float>(2047 - (Rand() & 0xfff)) / 2048.0f; };
    return XVec3{component(), component(), component()}.DividedByLength();
}
