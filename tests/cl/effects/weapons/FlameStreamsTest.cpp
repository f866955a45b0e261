#include "cl/effects/weapons/FlameStreams.h"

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
    EXPECT_EQ(scene.frame.batches.size(), 1u);
    EXPECT_EQ(scene.frame.lights.size(), 1u);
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
