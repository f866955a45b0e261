#include "cl/effects/weapons/FlameStreams.h"

#include <vector>

#include "tests/cl/effects/weapons/WeaponRig.h"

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
