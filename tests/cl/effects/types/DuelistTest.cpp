#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cl/effects/EffectKit.h"
#include "cl/entity/EntitySounds.h"
#include "engine/ISceneInstance.h"
#include "tests/cl/effects/EffectsRig.h"
#include "tests/support/EngineCallRecorder.h"

using testing::SizeIs;

namespace {

// Each of these effects normalises by a division by the length, which can differ in the last bit from a product with
// the inverse; so the expected values below are worked out that way, and compared exactly.

class Duelist : public EffectsTest {
protected:
    Duelist() { body.m_vAngles = {0, 37, 0}; }

    /// The tag of the body's rendered model, in the world.
    XMatrix Tag(const char* name) const {
        ISceneInstance* model = gm->pScene->GetRenderEntity(body.renderHandle);
        XMatrix matrix;
        model->GetTagMatrix(model->FindTag(name), matrix, TagSpace::World);
        return matrix;
    }

    static void ExpectVertices(const std::vector<MarkVertex>& seen, const std::vector<MarkVertex>& expected,
                               const std::string& what) {
        ASSERT_THAT(seen, SizeIs(expected.size())) << what;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(seen[i].position, expected[i].position) << what << ", vertex " << i;
            EXPECT_EQ(seen[i].color, expected[i].color) << what << ", vertex " << i;
            EXPECT_EQ(seen[i].u, expected[i].u) << what << ", vertex " << i;
            EXPECT_EQ(seen[i].v, expected[i].v) << what << ", vertex " << i;
        }
    }

    CClEnt& body = AddEntity(1, {3000, 0, 0});
};

// While the game stands still the glow is still drawn, at the phases of the age alone. The three sheets of a side
// each take the last sheet's axes and scale them anew, and the second side starts from the side-axis that the first
// one left, reversed.
TEST_F(Duelist, TheKnifeGlowsInSixSheetsReachingAlongItsTag) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr uint32_t kColor = 0x20FFFFFF;

    EffectNode& glow = Spawn(EffectId::EyeAndKnifeGlow, {.m_pOwner = &body});
    const float age = 3.3f;
    glow.m_fAge = age;
    DrawStill();

    const XMatrix tag = Tag("knifeglow");
    const XVec3 hilt = tag.GetTranslation();
    XVec3 reach = -tag.Row(0);
    XVec3 across = tag.Row(2);
    XVec3 side = -tag.Row(1);
    std::vector<std::vector<MarkVertex>> expected;
    for (int pass = 0; pass < 2; ++pass) {
        float k1 = 800.0f;
        float k2 = 50.0f;
        float k3 = 30.0f;
        if (pass == 1) side = -side;
        for (int layer = 0; layer < 3; ++layer) {
            const float phase = std::sin(1000.0f * static_cast<float>(layer));
            k3 *= 1.1f;
            k2 *= 0.95f;
            k1 *= 0.97f;
            side = Normalised(side) * k3 * (0.75f + 0.25f * std::sin(age * 0.05f * kPi + phase));
            across = Normalised(across) * k2 * (0.75f + 0.25f * std::sin(age * 0.35f * kPi + phase));
            reach = Normalised(reach) * k1;
            side = side + Normalised(reach) * 7.0f;
            const XVec3 q = hilt + side;
            const float u = age * 0.125f + phase;
            const float v = age * 0.25f + phase;
            expected.push_back({{q - across, kColor, u, v},
                                {q + across, kColor, u + 0.1f, v},
                                {q - across + reach, kColor, u, v + 0.4f},
                                {q + across + reach, kColor, u + 0.1f, v + 0.4f},
                                {q - across + reach, kColor, u, v + 0.4f},
                                {q + across, kColor, u + 0.1f, v}});
        }
    }

    const auto& batches = scene.frame.batches;
    ASSERT_THAT(batches, SizeIs(6));
    for (size_t sheet = 0; sheet < 6; ++sheet) {
        EXPECT_EQ(batches[sheet].mode, BatchMode::Plain) << sheet;
        ExpectVertices(batches[sheet].vertices, expected[sheet], "sheet " + std::to_string(sheet));
    }
}

// The glow looks up both eyes and then the body's model before it places anything, and asks the eyes whether they
// still run only at the end: the left one first, and the right one only when the left one has stopped or is gone.
TEST_F(Duelist, TheEyesAreLookedUpFirstAndAskedLast) {
    using Calls = std::vector<std::string>;
    EffectNode& glow = Spawn(EffectId::EyeAndKnifeGlow, {.m_pOwner = &body});
    const std::string left = "GetInstance(" + std::to_string(glow.m_hHandles[0]) + ")";
    const std::string right = "GetInstance(" + std::to_string(glow.m_hHandles[1]) + ")";
    const std::string model = "GetRenderEntity(" + std::to_string(body.renderHandle) + ")";
    const auto place = [](const std::string& eye) {
        return Calls{"GetTagMatrix", "SetTransform(" + eye + ")", "AddLight"};
    };
    const auto findTag = [](const std::string& in, const char* tag) { return "FindTag(" + in + ", \"" + tag + "\")"; };
    const auto ask = [](const std::string& eye) { return "Command(" + eye + ", 6, false, false, false)"; };
    const auto calls = [&](const std::string& in, const Calls& leftEye, const Calls& rightEye, const Calls& asked) {
        Calls all{left, right, model, findTag(in, "eye_left")};
        all.insert(all.end(), leftEye.begin(), leftEye.end());
        all.push_back(findTag(in, "eye_right"));
        all.insert(all.end(), rightEye.begin(), rightEye.end());
        all.insert(all.end(), {findTag(in, "knifeglow"), "GetTagMatrix"});
        all.insert(all.end(), 6, "DrawSpriteBatch");
        all.insert(all.end(), asked.begin(), asked.end());
        return all;
    };
    const auto update = [&] {
        EngineCallRecorder recorder(*gm);
        g_pCLFX->GetTypes()[EffectId::EyeAndKnifeGlow].Update(glow);
        Calls seen = recorder.Take();
        for (std::string& call : seen) {
            for (const char* name : {"GetTagMatrix", "AddLight", "DrawSpriteBatch"}) {
                if (call.starts_with(std::string(name) + "(")) call = name;
            }
            if (call.starts_with("SetTransform(")) call = call.substr(0, call.find(',')) + ")";
        }
        return seen;
    };

    // The recorder names the instances in the order in which they were first looked up.
    EXPECT_EQ(update(), calls("instance#2", place("instance#0"), place("instance#1"), {ask("instance#0")}))
        << "both run";
    scene.GetInstance(glow.m_hHandles[0])->particles.reset();
    EXPECT_EQ(update(),
              calls("instance#2", place("instance#0"), place("instance#1"), {ask("instance#0"), ask("instance#1")}))
        << "the left one has stopped";
    scene.DeleteInstance(glow.m_hHandles[0]);
    EXPECT_EQ(update(), calls("instance#1", {}, place("instance#0"), {ask("instance#0")})) << "the left one is gone";
}

// The trail runs from the dart back to where it was thrown, at most 10000 long, and 100 to each side across the
// line of sight.
TEST_F(Duelist, ADartsTrailLeadsBackToItsStartAcrossTheLineOfSight) {
    constexpr uint32_t kColor = 0xFFB07050;
    const struct {
        XVec3 dart;
        XVec3 viewer;
    } rows[] = {
        {{4567, 321, -789}, {-1234, 567, 2345}},
        {{3000, 1700, 4321}, {3333, -20, 77}},
        {{50000, 1234, 5678}, {100, 200, 300}},
        {{-9000, -3000, 7777}, {12, 9876, -543}},
    };
    Spy({EffectId::ParticleModel});
    const XVec3 start = body.m_vOrigin;
    Spawn(EffectId::DartTrail, {.m_pOwner = &body});
    for (const auto& row : rows) {
        body.m_vOrigin = row.dart;
        world.Look(row.viewer, {1, 0, 0});
        RunEffects(10);

        const XVec3& o = row.dart;
        XVec3 d = start - o;
        const XVec3 side = Normalised(Cross(d, o - row.viewer)) * 100.0f;
        if (d.LengthSquared() > 10000.0f * 10000.0f) d = Normalised(d) * 10000.0f;
        ASSERT_THAT(scene.frame.batches, SizeIs(1));
        ExpectVertices(scene.frame.batches[0].vertices,
                       {{o - side, kColor, 1, 0},
                        {o + side, kColor, 1, 1},
                        {o + d - side, kColor, 0, 0},
                        {o + d + side, kColor, 0, 1},
                        {o + d - side, kColor, 0, 0},
                        {o + side, kColor, 1, 1}},
                       "dart at " + std::to_string(o.x));
    }
}

// The manager's spare sound slot holds no sample, so a dart of variant 1 stops what its owner plays on channel 4,
// once, the first frame that it comes within 5000 of the viewer; one of variant 0 leaves the channel alone.
TEST_F(Duelist, ADartStopsItsOwnersFourthChannelOnceWhenItFirstComesNearTheViewer) {
    Spy({EffectId::ParticleModel});
    const SampleHandle speech = g_pCLFX->m_Sounds[EffectSound::GlassBreak];
    ASSERT_NE(speech, kNoHandle);
    const auto playing = [&] { return body.m_SoundSlots[kSpeechSoundSlot].sample; };
    for (const int32_t variant : {0, 1}) {
        g_pCLFX->ClearPools();
        body.m_vOrigin = {3000, 0, 0};
        world.Look({3000, 0, 5001}, {1, 0, 0});
        body.PlaySound(kSpeechSoundSlot, speech);
        ASSERT_EQ(playing(), speech);
        EffectNode& dart = Spawn(EffectId::DartTrail, {.m_pOwner = &body});
        dart.m_nVariant = variant;

        RunEffects(10);
        EXPECT_EQ(playing(), speech) << "out of earshot, variant " << variant;
        world.Look({3000, 0, 4999}, {1, 0, 0});
        RunEffects(10);
        EXPECT_EQ(playing(), variant == 1 ? kNoHandle : speech) << "in earshot, variant " << variant;

        body.PlaySound(kSpeechSoundSlot, speech);
        RunEffects(10, 3);
        EXPECT_EQ(playing(), speech) << "afterwards, variant " << variant;
        body.PlaySound(kSpeechSoundSlot, kNoHandle);
    }
}

// Five sparks a frame from the knife's tip, each from its own seven draws in the order written: the three of a, the
// speed, the flight time, the width and the length.
TEST_F(Duelist, TheKnifeTipThrowsFiveSparksAFrameFromItsDraws) {
    Spy({EffectId::SparkStreak});
    EffectNode& sparks = Spawn(EffectId::KnifeTipSparks, {.m_pOwner = &body});
    RandomGenerator draws = ModuleRandom();
    RunEffects(10);

    const XMatrix tip = Tag("knifetip");
    const std::vector<Spawned> seen = TakeSpawns();
    ASSERT_THAT(seen, SizeIs(5));
    for (size_t spark = 0; spark < seen.size(); ++spark) {
        const float ax = draws.NextFloat() - 0.5f;
        const float ay = draws.NextFloat() - 0.5f;
        const float az = draws.NextFloat() - 0.5f;
        const XVec3 dir = tip.Row(0) + Normalised({ax, ay, az}) * 0.5f;
        const float speed = 500.0f + 200.0f * draws.NextFloat();
        const float duration = 0.5f + 0.5f * draws.NextFloat();
        const float width = 2.0f + 5.0f * draws.NextFloat();
        const float length = 0.05f + 0.02f * draws.NextFloat();

        const FxSpawnParams& params = seen[spark].params;
        SCOPED_TRACE("spark " + std::to_string(spark));
        EXPECT_EQ(seen[spark].type, EffectId::SparkStreak);
        EXPECT_EQ(seen[spark].code, sparks.m_nEventCode);
        EXPECT_EQ(params.m_vOrigin, tip.GetTranslation());
        EXPECT_EQ(params.m_vDir, dir * speed);
        EXPECT_EQ(params.m_vAux, (XVec3{width, length, 0.2f}));
        EXPECT_EQ(params.m_nParam, 6000);
        EXPECT_EQ(params.m_fParam, duration);
        EXPECT_EQ(params.m_vAux2, (XVec3{1000, 0, 0}));
        EXPECT_EQ(params.m_pOwner, nullptr);
        EXPECT_EQ(params.m_nVariant, 0);
    }
}

}  // namespace
