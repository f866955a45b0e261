/*
 * Checks electric arcs from their layout to their last frame, along with the weapon, discharge and
 * blast effects that go with them. A test spawns something, lets frames run, and then reads the
 * arcs back from the pool, or the quads, sprites, lights and engine calls that came of it. The
 * pool, the random generator and the timer belong to the running module, so exact checks copy the
 * generator before a spawn and read the timer before another frame moves it.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cl/effects/weapons/ElectricArcs.h"
#include "tests/cl/effects/weapons/WeaponRig.h"
#include "tests/support/EngineCallRecorder.h"

namespace {

class ArcsTest : public WeaponEffectsTest {
protected:
    static const FxPool<ElectricArc>& Arcs() { return g_pCLFX->GetArcs().GetPool(); }
    // The ends lie 31 gaps of 100 apart along z, so point i of a straight arc stands at z = 100 i
    // and point 31 is the end itself.
    static constexpr ArcShape kShape{.start = {5000, 1000, 0}, .end = {5000, 1000, 3100}};
};

TEST_F(ArcsTest, RunsStraightOrBendsTowardsTheControlPoint) {
    SpawnElectricArc(1.0f, kShape);
    ElectricArc& arc = *Arcs().Head();
    EXPECT_THAT(arc.m_Points[10].m_vPos, IsNear({5000, 1000, 1000}));
    EXPECT_THAT(arc.m_Points[0].m_vJitter, IsNear({}));

    // The control is halfway along in z, which leaves point 10 at 1000, and 961 = 31 x 31 off the
    // line in y, so the bend there is the whole number 961 x 420 / 961 = 420.
    arc.LayoutArc({.start = kShape.start, .end = kShape.end, .control = XVec3{5000, 1961, 1550}});
    EXPECT_THAT(arc.m_Points[10].m_vPos, IsNear({5000, 1420, 1000}));  // 2 t (1 - t) = 420 / 961
}

TEST_F(ArcsTest, BothEndsStayFastenedThoughTheEnvelopeLeavesAFifthOfTheSwingAtTheLast) {
    // The copy has to be taken before the spawn, since it replays the draws that the spawn makes.
    RandomGenerator ahead = ModuleRandom();
    SpawnElectricArc(1.0f, kShape);
    const ElectricArc& arc = *Arcs().Head();
    EXPECT_THAT(arc.m_Points[0].m_vJitter, IsNear({}));
    // The sine of 3.14 is about 0.0016 and its fourth root about 0.2, so the envelope alone would
    // not bring this point to rest.
    EXPECT_THAT(arc.m_Points[ElectricArc::kPointCount - 1].m_vJitter, IsNear({}));
    EXPECT_GT(arc.m_Points[1].m_vJitter.Length(), 100.0f);
    EXPECT_GT(arc.m_Points[ElectricArc::kPointCount - 2].m_vJitter.Length(), 10.0f);

    // After the seed, each point draws the three numbers of its offset and then one noise for each axis of its swing,
    // the last one too. The half turn is read at run time, so that the sines are taken as the module takes them and
    // the floats compare bit for bit: the offset is o x 100 x sin(a), in that order.
    ahead.Next();
    const volatile float halfTurn = 3.14f;
    constexpr int kPoints = ElectricArc::kPointCount;
    for (int point = 0; point < kPoints; ++point) {
        XVec3 offset;
        for (int axis = 0; axis < 3; ++axis) offset[axis] = 2.0f * ahead.NextFloat() - 1.0f;
        // The offset's angle is divided by 32 and the envelope's by 31: at the last point they are
        // 3.04 and 3.14.
        const float a = static_cast<float>(point) * halfTurn / kPoints;
        const float waves[] = {std::sin(1.5f * a), std::cos(2.0f * a), std::sin(2.5f * a)};
        XVec3 swing;
        for (int axis = 0; axis < 3; ++axis) {
            swing[axis] = (waves[axis] * 0.85f + ahead.NextFloat() * 0.15f) * 400.0f;
        }
        // The ends are skipped only after their six draws. Skipped earlier, they would leave the
        // copy out of step for the points that follow.
        if (point == 0 || point == kPoints - 1) continue;

        swing += offset * 100.0f * std::sin(a);
        const float envelope = std::pow(std::sin(halfTurn * static_cast<float>(point) / (kPoints - 1)), 0.25f);
        EXPECT_EQ(arc.m_Points[point].m_vJitter, swing * envelope) << point;
    }
    // Equal generators show that the spawn drew the seed and 32 x 6 numbers, no more and no fewer.
    EXPECT_EQ(ModuleRandom(), ahead);
}

TEST_F(ArcsTest, DrawsFourLayersThatFadeAndEndsWithItsLifetime) {
    SpawnElectricArc(1.0f, kShape);
    RunEffects(900);
    const auto& batches = scene.frame.batches;
    ASSERT_EQ(batches.size(), 4u * 31);
    const int alpha = AlphaOf(batches[0].vertices[0].color);
    EXPECT_THAT(alpha, testing::AllOf(testing::Ge(50), testing::Le(127)));
    // A layer is 31 quads, so batch 93 opens the fourth, at an eighth of the first layer's alpha,
    // rounded down.
    EXPECT_EQ(batches[93].vertices[0].color, WithAlphaByte(0x5070B0, alpha / 8));
    EXPECT_NEAR(batches[31].vertices[0].u, 31.0f / 33.0f, 1e-4f);
    EXPECT_NEAR(Distance(batches[5].vertices[1].position, batches[5].vertices[2].position), 40.0f, 0.01f);

    RunEffects(101);
    EXPECT_TRUE(Arcs().IsEmpty());
}

// u starts at 0 and goes on by 1 / 33 a quad through all four layers; a point swings to m_vPos + m_vJitter x w x
// amplitude, and its edge lies normalise((previous - eye) x (Q - eye)) x 20 x width to each side.
TEST_F(ArcsTest, EachLayerGoesOnInTheTextureAndEachPointSwingsFactorByFactor) {
    constexpr float kAmplitude = 1.3f;
    constexpr float kWidth = 0.7f;
    SpawnElectricArc(1.0f, {.start = kShape.start, .end = kShape.end, .amplitude = kAmplitude, .width = kWidth});
    RunEffects(300);
    const ElectricArc& arc = *Arcs().Head();
    const auto& batches = scene.frame.batches;
    ASSERT_EQ(batches.size(), 4u * 31);

    // The sum is built up by repeated addition because the comparison is exact: i / 33 worked out
    // directly could differ in the last bits.
    float u = 0.0f;
    for (size_t batch = 0; batch < batches.size(); ++batch) {
        EXPECT_EQ(batches[batch].vertices[0].u, u) << batch;
        u += 1.0f / 33.0f;
        EXPECT_EQ(batches[batch].vertices[1].u, u) << batch;
    }

    const float phase = gm->pTimer->GetTime() - arc.m_fStartTime + arc.m_fSeed * 0.01f;
    const auto swung = [&](int i) {
        const auto along = static_cast<float>(i);
        // The factor stays between -0.6 and 1.6 around a mean of 0.5, so a point can also swing to
        // the far side of its place.
        const float w = std::sin(5.7f * along + 77.0f * phase) * 0.1f + std::sin(3.0f * phase + 0.2f * along) * 0.5f +
                        std::cos(5.0f * phase + 0.2f * along) * 0.5f + 0.5f;
        return arc.m_Points[i].m_vPos + arc.m_Points[i].m_vJitter * w * kAmplitude;
    };
    // Quad i - 1 joins points i - 1 and i, and its vertex 1 lies at point i. The loop covers quads
    // 1 to 29 of the first layer, without the first and last.
    for (int i = 2; i < 31; ++i) {
        const XVec3 previous = swung(i - 1);
        const XVec3 point = swung(i);
        const XVec3 side = Cross(previous - EyeOrigin(), point - EyeOrigin()).Normalized() * 20.0f * kWidth;
        EXPECT_EQ(batches[i - 1].vertices[1].position, point + side) << i;
    }
}

// The flare's picture is there before the first quad, whatever the draws of that frame.
TEST_F(ArcsTest, TheFirstDrawLoadsTheStripAndTheFlareBeforeItsFirstQuad) {
    SpawnElectricArc(1.0f, kShape);
    // Made after the spawn, so the list holds only what the frames call.
    EngineCallRecorder recorder(*gm);
    RunEffects(10);
    const std::vector<std::string> calls = recorder.Take();
    const auto firstQuad =
        std::ranges::find_if(calls, [](const std::string& call) { return call.starts_with("DrawSpriteBatch("); });
    const std::vector<std::string> before(calls.begin(), firstQuad);
    EXPECT_THAT(before, testing::ElementsAre(R"(LoadTexture("textures/marks/etracer", 0, -1))",
                                             R"(LoadTexture("textures/sfx/lflare", 0, -1))"));

    RunEffects(10);
    for (const std::string& call : recorder.Take()) EXPECT_FALSE(call.starts_with("LoadTexture")) << call;
}

TEST_F(ArcsTest, PicturesThatTheEngineLacksAreAskedForOnce) {
    engine.renderer.textures.Refuse("textures/marks/etracer");
    engine.renderer.textures.Refuse("textures/sfx/lflare");
    SpawnElectricArc(1.0f, kShape);
    TakeCalls();
    RunEffects(10, 3);
    const Lines calls = TakeCalls();
    EXPECT_THAT(calls, testing::Contains(R"(LoadTexture("textures/marks/etracer", 0, -1))").Times(1));
    EXPECT_THAT(calls, testing::Contains(R"(LoadTexture("textures/sfx/lflare", 0, -1))").Times(1));
}

TEST_F(ArcsTest, ArcsWithNegativeLifetimesFillThePoolUntilItIsCleared) {
    // Six more than the pool holds, and a negative lifetime does not run out, so 64 are still
    // there after the 5000.
    for (int arc = 0; arc < 70; ++arc) SpawnElectricArc(-1.0f, kShape);
    RunEffects(5000);
    EXPECT_EQ(Arcs().Count(), 64);
    g_pCLFX->ClearPools();
    EXPECT_TRUE(Arcs().IsEmpty());
}

TEST_F(ArcsTest, ADischargeNeedsASurfaceThatIsNeitherTooFarNorTooNear) {
    // The floor is at y = 0. From 2000 above it and from 0.01 above it no arc comes, while from
    // 200 some do, ending on the floor.
    SpawnDischargeArcs({0, 2000, 0}, 20, 1.0f, 1000.0f, 1.0f, 1.0f);
    SpawnDischargeArcs({0, 0.01f, 0}, 20, 1.0f, 1000.0f, 1.0f, 1.0f);
    EXPECT_TRUE(Arcs().IsEmpty());

    SpawnDischargeArcs({0, 200, 0}, 20, 1.0f, 1000.0f, 1.0f, 1.0f);
    EXPECT_FALSE(Arcs().IsEmpty());
    for (const ElectricArc& arc : Arcs()) EXPECT_NEAR(arc.m_Points[31].m_vPos.y, 0.0f, 1.0f);
}

// The count comes from an event's numbers. A billion attempts, each with its traces, would hold the frame for minutes,
// and no more than the pool's 64 arcs can show.
TEST_F(ArcsTest, ADischargeMakesAFewThousandAttemptsAtMost) {
    SpawnDischargeArcs({0, 200, 0}, 1'000'000'000, 1.0f, 1000.0f, 1.0f, 1.0f);
    // The limit on attempts must also be high enough to fill the pool from this height.
    EXPECT_EQ(Arcs().Count(), ElectricArcs::kCapacity);
}

TEST_F(ArcsTest, TheElectricWeaponOwnsItsArcsButNotAfterALoad) {
    Spawn(EffectId::ElectricWeapon, {.m_pOwner = &guard});
    RunEffects(10);
    EXPECT_EQ(Arcs().Count(), 3);
    EXPECT_THAT(Arcs().Tail()->m_Points[31].m_vPos, IsNear(kMuzzle));

    SaveAndLoad();
    EXPECT_TRUE(Arcs().IsEmpty());
    // The weapon's effect outlives the load but its arcs do not. Strangers now fill the whole
    // pool, so a weapon that still held on to its old arcs would free or move some of these when
    // it runs on and ends.
    for (int arc = 0; arc < 64; ++arc) SpawnElectricArc(-1.0f, kShape);
    EXPECT_TRUE(RunUntilAllEnd());
    EXPECT_EQ(Arcs().Count(), 64);
    for (const ElectricArc& arc : Arcs()) EXPECT_EQ(arc.m_Points[0].m_vPos, kShape.start);
}

TEST_F(ArcsTest, AStrikeThrowsFiveSparksEvenWithoutAnOwner) {
    Spy({EffectId::BouncingSpark});
    Spawn(EffectId::ElectricWeapon, {.m_nVariant = 1});
    const std::vector<Spawned> sparks = TakeSpawns();
    ASSERT_EQ(sparks.size(), 5u);
    // A spark's variant is its colour, here the same as the arcs are drawn in.
    EXPECT_EQ(sparks[0].params.m_nVariant, 0x5070B0);
    EXPECT_EQ(Arcs().Count(), 1);
    RunEffects(10);
    EXPECT_TRUE(Arcs().IsEmpty());
}

TEST_F(ArcsTest, AShockBlastShowsItsRingsThenItsFlareAndThenOnlyALight) {
    Spy({EffectId::ElectricDischarge});
    EffectNode& blast = Spawn(EffectId::ShockBlast, {.m_vDir = {20000, 5, 7}});
    // The discharge receives the blast's first two numbers, and its third is set to 0.
    EXPECT_EQ(TakeSpawns().at(0).params.m_vDir, (XVec3{20000, 5, 0}));

    // Sizes are in drawing order. The light is checked at all three ages, also at 0.5 where no
    // sprite is left: its radius goes 3700, 2700, 2500.
    const std::pair<float, std::vector<float>> sizesByAge[] = {{0.2f, {4160, 700, 4000}}, {0.45f, {4000}}, {0.5f, {}}};
    for (const auto& [age, expected] : sizesByAge) {
        UpdateAtAge(blast, age);
        std::vector<float> sizes;
        for (const Sprite& sprite : TakeSprites()) sizes.push_back(std::round(sprite.size.x));
        EXPECT_EQ(sizes, expected) << age;
        EXPECT_FLOAT_EQ(scene.frame.lights.at(0).radius, 500 + 4000 * (1 - age));
    }
}

}  // namespace
