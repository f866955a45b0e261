#include "cl/effects/weapons/FlameStreams.h"

#include <map>
#include <string>
#include <vector>

#include "tests/cl/effects/weapons/WeaponRig.h"
#include "tests/support/EngineCallRecorder.h"

namespace {

class FlameStreamsTest : public WeaponEffectsTest {
protected:
    FlameStream& Feed() { return *g_pCLFX->GetFlameStreams().FindOrCreateFlameStream(&guard); }
};

TEST_F(FlameStreamsTest, EmitsAParticleForEveryFiftyUnitsOfTheGap) {
    const FlameStream& stream = Feed();
    RunEffects(12);
    ASSERT_EQ(stream.m_Particles.Count(), 1);
    EXPECT_THAT(stream.m_Particles.Head()->m_vPos, IsNear(kMuzzle + XVec3{120, 0, 0}));
    EXPECT_NEAR(stream.m_Particles.Head()->m_fSpeed, 10000 - 66, 0.1f);

    EXPECT_EQ(&Feed(), &stream);
    RunEffects(12);
    EXPECT_EQ(stream.m_Particles.Count(), 3);
    EXPECT_EQ(TakeSprites().size(), 3u);
    ASSERT_EQ(scene.frame.batches.size(), 1u);
    EXPECT_EQ(scene.frame.lights.size(), 1u);

    // Previous left, current right, current left; previous left, previous right, current right. v is 0 on the left,
    // and u is the point's age plus the scroll: the newest particle comes first.
    const std::vector<MarkVertex>& quad = scene.frame.batches[0].vertices;
    ASSERT_EQ(quad.size(), 6u);
    const float v[] = {0, 1, 0, 0, 1, 1};
    const int edge[] = {0, 1, 1, 0, 0, 1};
    const float u[] = {quad[0].u, quad[1].u};
    EXPECT_LT(u[0], u[1]);
    for (size_t index = 0; index < 6; ++index) {
        EXPECT_EQ(quad[index].v, v[index]) << index;
        EXPECT_EQ(quad[index].u, u[edge[index]]) << index;
    }
    EXPECT_EQ(quad[0].position, quad[3].position);
    EXPECT_EQ(quad[1].position, quad[5].position);
}

// The particles that fill the gap take the blend of the newest one's direction and the nozzle's, made unit length, the
// first of them too: a glance off a wall leaves the newest particle's direction of any length.
TEST_F(FlameStreamsTest, NewParticlesFlyAlongUnitDirectionsWhateverTheNewestOnesLength) {
    FlameStream& stream = Feed();
    RunEffects(12);
    ASSERT_EQ(stream.m_Particles.Count(), 1);
    FlameParticle& newest = *stream.m_Particles.Head();
    newest.m_vDir = {2.0f, 0.0f, 0.0f};

    Feed();
    RunEffects(12);
    ASSERT_EQ(stream.m_Particles.Count(), 3);
    for (const FlameParticle& particle : stream.m_Particles) {
        if (&particle != &newest) {
            EXPECT_THAT(particle.m_vDir, IsNear({1, 0, 0}));
        }
    }
}

// Each particle moves by m_vDir x m_fSpeed x dt, in that order, as long as nothing is in its way.
TEST_F(FlameStreamsTest, AParticleMovesByItsDirectionTimesItsSpeedTimesTheFrameTime) {
    struct Before {
        XVec3 position;
        XVec3 direction;
        float speed;
    };
    guard.m_vAngles = {10.0f, 33.0f, 0.0f};  // so that no component of the direction is 0 or 1
    FlameStream& stream = Feed();
    RunEffects(12, 6);
    std::map<const FlameParticle*, Before> before;
    for (const FlameParticle& particle : stream.m_Particles) {
        before[&particle] = {particle.m_vPos, particle.m_vDir, particle.m_fSpeed};
    }
    ASSERT_GT(before.size(), 10u);

    Feed();
    RunEffects(12);
    const float step = gm->pTimer->GetFrameTime();
    for (const auto& [particle, was] : before) {
        ASSERT_TRUE(stream.m_Particles.IsActive(particle));
        EXPECT_EQ(particle->m_vPos, was.position + was.direction * was.speed * step);
    }
}

// The normal's share is n (v . n) k, taken in that order; what is left of a component below 0.1 is dropped.
TEST_F(FlameStreamsTest, DeflectingTakesTheNormalsShareAndThenScalesIt) {
    const struct {
        XVec3 direction;
        XVec3 normal;
    } rows[] = {{{0.9f, -0.33f, 0.1f}, {0.6f, 0.8f, 0.0f}},
                {{-0.4f, -0.9f, 0.35f}, {0.6f, 0.8f, 0.0f}},
                {{0.9f, -0.33f, 0.1f}, {0.0f, 0.6f, 0.8f}}};
    for (const auto& [direction, normal] : rows) {
        const float share = Dot(direction, normal);
        XVec3 expected;
        for (int axis = 0; axis < 3; ++axis) {
            expected[axis] = direction[axis] - normal[axis] * share * 1.3f;
            if (std::abs(expected[axis]) < 0.1f) expected[axis] = 0.0f;
        }
        EXPECT_EQ(DeflectVector(direction, normal, 1.3f), expected) << direction.x;
    }
}

// The first update loads the sprite's picture, though a stream that is no longer fed draws nothing.
TEST_F(FlameStreamsTest, TheFirstUpdateLoadsTheParticlePictureEvenWhenItDrawsNone) {
    Feed();
    EngineCallRecorder recorder(*gm);
    RunEffects(400);
    EXPECT_EQ(g_pCLFX->GetFlameStreams().Count(), 0);
    const std::vector<std::string> calls = recorder.Take();
    EXPECT_THAT(calls, testing::Contains(R"(LoadTexture("textures/sfx/fthrower", 0, -1))"));
    EXPECT_THAT(calls, testing::Not(testing::Contains(testing::StartsWith("DrawSprite("))));
}

TEST_F(FlameStreamsTest, AWallStopsTheFlame) {
    EXPECT_THAT(DeflectVector({1, -1, 0.05f}, kWorldUp, 1.3f), IsNear({1, 0.3f, 0}));

    scene.level.AddBlock({{1500, 0, -5000}, {1600, 5000, 5000}});
    const FlameStream& stream = Feed();
    RunEffects(20, 10);
    EXPECT_LT(stream.m_Particles.Tail()->m_vDir.x, 0.0f);
    for (const FlameParticle& particle : stream.m_Particles) EXPECT_LT(particle.m_vPos.x, 1500.0f);
}

TEST_F(FlameStreamsTest, StartsEmptyAfterAClearAndBurnsOutOnceNobodyFeedsIt) {
    Feed();
    RunEffects(20, 3);
    g_pCLFX->ClearPools();
    const FlameStream& stream = Feed();
    EXPECT_TRUE(stream.m_Particles.IsEmpty());

    RunEffects(20);
    EXPECT_EQ(stream.m_Particles.Count(), 1);
    RunEffects(100, 3);
    // A third of a second after the last feed, each frame begins a new generation and emits nothing.
    const int32_t generation = stream.m_nGeneration;
    const int count = stream.m_Particles.Count();
    RunEffects(20);
    EXPECT_EQ(stream.m_nGeneration, generation + 1);
    EXPECT_LE(stream.m_Particles.Count(), count);
    RunEffects(100, 22);
    EXPECT_EQ(g_pCLFX->GetFlameStreams().Count(), 0);
}

}  // namespace
