// What the effects of busy frames ask of the engine, call by call, compared with what they asked when this was written:
// a change that is only meant to make them faster must leave every call, its order and its floats as they were.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "tests/cl/effects/EffectsRig.h"
#include "tests/support/EngineCallRecorder.h"

namespace {

/// The mix of the game frame's benchmark: types that need no owner and start no others.
constexpr std::array kMix = {
    EffectId::Spark, EffectId::SurfaceDust, EffectId::DustQuad, EffectId::FlamePuff, EffectId::SparkStreak,
};
constexpr int kEffects = 400;
constexpr int kPerRow = 20;  // the effects stand in rows across the view
constexpr int kFrames = 30;  // long enough for each type to end and be replaced
constexpr uint32_t kFrameTime = 20;

/// Writes the lines to the file that KAVLO_ENGINE_CALLS names, so that two versions can be compared line by line.
void Keep(const std::vector<std::string>& calls) {
    const char* path = std::getenv("KAVLO_ENGINE_CALLS");
    if (!path) return;
    std::ofstream file(path);
    for (const std::string& call : calls) file << call << '\n';
}

class EngineCalls : public EffectsTest {
protected:
    void FillEffects() {
        for (int index = CountEffects(); index < kEffects; ++index) {
            const EffectId type = kMix[static_cast<size_t>(index) % kMix.size()];
            const int row = index / kPerRow;
            const float along = static_cast<float>(index % kPerRow);
            const float across = static_cast<float>(row);
            Spawn(type, {.m_vOrigin = {3000.0f + along * 400.0f, 500.0f, (across - 10.0f) * 300.0f},
                         .m_vDir = XVec3{0.3f, 1.0f, 0.2f}.Normalized(),
                         .m_vAux = {1.0f, 2.0f, 4.0f},
                         .m_nParam = type == EffectId::SparkStreak ? 1000 : 1,  // a spark's fade rate
                         .m_fParam = 1.0f,
                         .m_vAux2 = {0.0f, 0.0f, 1.0f}});
        }
    }
};

TEST_F(EngineCalls, OfBusyFramesAreThoseThatTheyWereWhenThisWasWritten) {
    EngineCallRecorder recorder(*gm);
    std::vector<std::string> calls;
    for (int frame = 0; frame < kFrames; ++frame) {
        FillEffects();
        RunEffects(kFrameTime);
        std::vector<std::string> made = recorder.Take();
        calls.insert(calls.end(), made.begin(), made.end());
    }
    Keep(calls);

    const CallSummary summary = Summarise(calls);
    const CallSummary expected = {.counts = {{"Command", 5280},
                                             {"CreateInstance", 160},
                                             {"DrawSprite", 2400},
                                             {"DrawSpriteBatch", 9600},
                                             {"GetInstance", 3920},
                                             {"LoadTexture", 1},
                                             {"SetTransform", 2480},
                                             {"TraceBox", 2000}},
                                  .digest = 0xc638e7723fe17e96};
    EXPECT_EQ(summary.counts, expected.counts);
    EXPECT_EQ(summary.digest, expected.digest) << std::hex << summary.digest;
}

}  // namespace
