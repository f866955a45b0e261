#include "host/services/scene/Particles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Rates whose products with the emit time are seldom whole; the particles outlive the test, as nothing ages them.
constexpr host::Emitter kEmitters[] = {{.rate = 7.5f}, {.rate = 41.0f}, {.rate = 0.0f}};
constexpr host::ParticleStyle kLooping{.emitters = kEmitters, .loops = true};

int g_placementsAsked = 0;

XMatrix CountedPlacement(const void*) {
    ++g_placementsAsked;
    return {};
}

/// How many particles of a rate fall due between two emit times: those whose times, one per 1 / rate, it passes.
float DueBetween(float before, float after, float rate) {
    return std::ceil(after * rate) - std::ceil(before * rate);
}

// A system finds the steps that have nothing due without rounding the time of every emitter; a mark left behind or
// moved too far would add particles in a step that has none due, or hold back those that are.
TEST(ParticleSystem, ALoopingSystemEmitsWhatItsRatesGiveAndAsksForItsPlaceOnlyWhenOneIsDue) {
    std::vector<float> uneven;
    for (int step = 0; step < 400; ++step)
        uneven.push_back(step % 7 == 0 ? 0.11f : 0.0009f * static_cast<float>(step % 5));
    struct Run {
        const char* name;
        std::vector<float> steps;
        float emission;
    };
    const Run runs[] = {
        {"frames of 1/60", std::vector<float>(600, 1.0f / 60.0f), 1.0f},
        {"uneven, some empty", uneven, 1.0f},
        {"at half emission", std::vector<float>(600, 1.0f / 60.0f), 0.5f},
        {"steps far shorter than either interval", std::vector<float>(3000, 0.0007f), 1.0f},
        {"no emission", std::vector<float>(100, 0.1f), 0.0f},
    };
    for (const Run& run : runs) {
        host::ParticleSystem system(kLooping, 7);
        system.controls.emission = run.emission;
        g_placementsAsked = 0;
        float time = 0.0f;
        float expected = 0.0f;
        int expectedAsks = 0;
        for (const float step : run.steps) {
            const float before = time;
            if (step > 0.0f) time += step * run.emission;
            float due = 0.0f;
            for (const host::Emitter& emitter : kEmitters) due += DueBetween(before, time, emitter.rate);
            expected += due;
            expectedAsks += due > 0.0f ? 1 : 0;
            system.Emit(step, {CountedPlacement, nullptr});
        }
        EXPECT_EQ(static_cast<float>(system.GetParticles().size()), expected) << run.name;
        EXPECT_EQ(g_placementsAsked, expectedAsks) << run.name;
    }
}

}  // namespace
