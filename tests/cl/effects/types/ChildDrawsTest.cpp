/*
 * Predicts, field by field, what a parent effect passes to its first child of a given type, by
 * replaying the parent's random draws on a copy of the module's generator. The table test restarts
 * the manager for each row, copies the generator, spawns the parent, and hands the copy to the
 * row's function, whose result ExpectFields compares with the captured child. The column test
 * instead steps frames until a puff appears, and also checks that both generators end in the same
 * state. The copy must be taken right before the draws it stands for.
 */
#include <functional>
#include <vector>

#include "cl/effects/EffectKit.h"
#include "tests/cl/effects/EffectsRig.h"

using enum EffectId;

namespace {

// Every number that a parent draws for a child shifts what all later effects draw, so the first child's fields are
// worked out here from a copy of the generator, draw by draw in the order in which the formulas are written.
class ChildDraws : public EffectsTest {
protected:
    /// (r - 0.5, r - 0.5, r - 0.5), x first.
    static XVec3 Centred(RandomGenerator& random) {
        // One statement per draw fixes the order; drawn as operands of a single expression, the
        // three could be evaluated in another order.
        const float x = random.NextFloat() - 0.5f;
        const float y = random.NextFloat() - 0.5f;
        const float z = random.NextFloat() - 0.5f;
        return {x, y, z};
    }

    // The tolerances follow the size of the values. For m_vAux2 it amounts to equality where the
    // value is large: floats near 18000 lie about 0.002 apart, far more than 1e-5. The owner and
    // m_nParam are not compared, so a row need not state them.
    static void ExpectFields(const FxSpawnParams& drawn, const FxSpawnParams& expected, const char* what) {
        EXPECT_THAT(drawn.m_vOrigin, IsNear(expected.m_vOrigin, 0.05f)) << what;
        EXPECT_THAT(drawn.m_vDir, IsNear(expected.m_vDir, 0.05f)) << what;
        EXPECT_THAT(drawn.m_vAux, IsNear(expected.m_vAux, 1e-4f)) << what;
        EXPECT_THAT(drawn.m_vAux2, IsNear(expected.m_vAux2, 1e-5f)) << what;
        EXPECT_NEAR(drawn.m_fParam, expected.m_fParam, 1e-5f) << what;
        EXPECT_EQ(drawn.m_nVariant, expected.m_nVariant) << what;
    }

    static constexpr XVec3 kOrigin{100, 200, 300};
    static constexpr XVec3 kNormal{0, 0, 1};
};

TEST_F(ChildDraws, EachParentDrawsForItsFirstChildInTheOrderWritten) {
    const struct {
        const char* what;
        EffectId parent;
        FxSpawnParams params;
        EffectId child;
        // Takes the generator by reference and must make each draw the parent makes before and for
        // this child, including those whose result no field shows.
        std::function<FxSpawnParams(RandomGenerator&)> expect;
    } rows[] = {
        {"a spark of an explosive bullet's hit on metal: the three of a, the speed, the half-width, then the two of "
         "the streak",
         MetalHit,
         {.m_vOrigin = kOrigin, .m_vDir = kNormal, .m_nVariant = 75, .m_nParam = 300, .m_fParam = 50},
         SparkStreak,
         [](RandomGenerator& random) {
             const float ax = random.NextFloat() - 0.5f;
             // Not centred, unlike x and z, so Centred cannot be used here: a draw of 0.5 gives y
             // = 0.5 where the others give 0.
             const float ay = random.NextFloat();
             const float az = random.NextFloat() - 0.5f;
             const XVec3 a = XVec3{ax, ay, az}.Normalized();
             const float speed = 1000.0f + 5000.0f * random.NextFloat();
             // Drawn before the streak's two values although it ends up in m_fParam; moving it
             // would hand its number to the width.
             const float halfWidth = 3.0f + 5.0f * random.NextFloat();
             const float width = 15.0f + 10.0f * random.NextFloat();
             const float length = 0.02f + 0.03f * random.NextFloat();
             return FxSpawnParams{.m_vOrigin = kOrigin,
                                  .m_vDir = (a + kNormal * 0.5f) * speed,
                                  .m_vAux = {width, length, 0.2f},
                                  .m_fParam = halfWidth,
                                  .m_vAux2 = {18000, 0, 0}};
         }},
        {"a fire streak of a fuel explosion, after the fireball's turn: d, the distance, the speed, the flight, then "
         "the two of the streak",
         FuelExplosion,
         {.m_vOrigin = kOrigin, .m_vAux = {3000, 0, 10}},
         FireTrail,
         [](RandomGenerator& random) {
             // The result is thrown away, but the draw must be made: without it each value below
             // would come from the number before its own.
             random.Next();
             const float dx = 2.0f * random.NextFloat() - 1.0f;
             const float dy = 2.0f * random.NextFloat() - 1.0f;
             const float dz = 2.0f * random.NextFloat() - 1.0f;
             const XVec3 d = XVec3{dx, dy, dz}.Normalized();
             const float distance = 500.0f + 500.0f * random.NextFloat();
             const float speed = 4000.0f + 1000.0f * random.NextFloat();
             const float flight = 0.5f + 1.5f * random.NextFloat();
             const float width = 15.0f + 5.0f * random.NextFloat();
             const float tail = 0.25f + 0.05f * random.NextFloat();
             // The streak starts out along d and flies on the same way: with draws of 0.5 it
             // begins 750 from the centre and moves at 4500.
             return FxSpawnParams{.m_vOrigin = kOrigin + d * distance,
                                  .m_vDir = d * speed,
                                  .m_vAux = {width, tail, 0.5f},
                                  .m_fParam = flight};
         }},
        {"a dust quad of a heavy hit on sand: the three of A, the speed, the texture bit, then the two of the quad",
         HeavySandImpact,
         {.m_vOrigin = kOrigin, .m_vDir = kNormal},
         DustQuad,
         [](RandomGenerator& random) {
             // Kept unnormalised, because the raw vector is used three times: scaled for the
             // offset, added to the normal for the direction, and passed on as m_vAux2.
             const XVec3 a = Centred(random);
             const float speed = 2000.0f + 2000.0f * random.NextFloat();
             // Takes the lowest bit of an integer draw, giving 0 or 1; a float draw in its place
             // would not give the same choice.
             const int32_t texture = random.Next() & 1;
             const float halfWidth = 200.0f + 500.0f * random.NextFloat();
             const float growth = 3.0f + 3.0f * random.NextFloat();
             return FxSpawnParams{.m_vOrigin = kOrigin + a * 500.0f,
                                  .m_vDir = (a + kNormal).Normalized() * speed,
                                  .m_vAux = {halfWidth, growth, 1.0f},
                                  .m_nVariant = texture,
                                  .m_vAux2 = a};
         }},
        {"a dust quad of a hit on water, twice as wide and twice as long as on sand",
         SandOrWaterHit,
         {.m_vOrigin = kOrigin, .m_vDir = kNormal, .m_nVariant = 1},
         DustQuad,
         [](RandomGenerator& random) {
             const XVec3 a = Centred(random);
             const float speed = 500.0f + 500.0f * random.NextFloat();
             // The same single bit, shifted to pick texture 3 or 4 for water.
             const int32_t texture = (random.Next() & 1) + 3;
             // The doubling covers the base and the random part alike: a draw of 0.4 gives 2 × (50
             // + 50) = 200. The growth below is not doubled.
             const float halfWidth = 2.0f * (50.0f + 125.0f * random.NextFloat());
             const float growth = 4.0f + random.NextFloat();
             return FxSpawnParams{.m_vOrigin = kOrigin + a * 125.0f,
                                  .m_vDir = (a + kNormal).Normalized() * speed,
                                  .m_vAux = {halfWidth, growth, 0.3f * 2.0f},
                                  .m_nVariant = texture,
                                  .m_vAux2 = a};
         }},
    };
    for (const auto& row : rows) {
        RestartManager();
        SpyOnAllBut({row.parent});
        // Copied after the restart and before the spawn, so that it starts at the parent's very
        // first draw.
        RandomGenerator ahead = ModuleRandom();
        Spawn(row.parent, row.params);
        const auto children = TakeSpawns(row.child);
        ASSERT_FALSE(children.empty()) << row.what;
        // Later children are left out, since their draws depend on how many the earlier ones made.
        ExpectFields(children[0].params, row.expect(ahead), row.what);
    }
}

// A column sheds its first puff once its age is past 0.4: the three of u, the offset, the speed factor, then the size
// and the life.
TEST_F(ChildDraws, ADriftingColumnDrawsForEachPuffInTheOrderWritten) {
    constexpr float kRadius = 1000.0f;
    constexpr int32_t kPuffsOnly = 2;
    const XVec3 velocity{0, 0, 400};
    Spy({FlamePuff});
    const EffectNode& column =
        Spawn(DriftingSmoke,
              {.m_vOrigin = kOrigin, .m_vDir = velocity, .m_vAux = {10, 10, kRadius}, .m_nVariant = kPuffsOnly});
    // Copied after the spawn, so draws made while spawning do not count; the frames before the
    // first puff must then draw nothing, or the values below would be shifted.
    RandomGenerator ahead = ModuleRandom();
    XVec3 shedFrom;
    std::vector<Spawned> puffs;
    // The age limit ends the loop if no puff is shed, and the size check after it then fails.
    while (puffs.empty() && column.m_fAge < 1.0f) {
        // Noted before the frame runs, because the column drifts and the puff is placed around
        // where it stood before that frame's move.
        shedFrom = column.m_vOrigin;
        RunEffects(50);
        puffs = TakeSpawns();
    }
    ASSERT_EQ(puffs.size(), 1u);

    const XVec3 u = Centred(ahead).Normalized();
    // Puts the puff in the outer half of the radius: a draw of 0.5 gives 0.75, or 750 from the
    // column.
    const float offset = 0.5f + 0.5f * ahead.NextFloat();
    const float speed = 0.5f + 0.5f * ahead.NextFloat();
    const float size = (1.0f + 0.5f * ahead.NextFloat()) * kRadius;
    const float life = 1.0f + ahead.NextFloat();
    EXPECT_THAT(puffs[0].params.m_vOrigin, IsNear(shedFrom + u * kRadius * offset, 0.05f));
    EXPECT_THAT(puffs[0].params.m_vDir, IsNear(velocity * speed, 0.05f));
    EXPECT_THAT(puffs[0].params.m_vAux, IsNear({size, 500, life}, 1e-3f));
    // Equal states show that the column made exactly these seven draws; one more or one fewer
    // would shift whatever effect draws next.
    EXPECT_EQ(ModuleRandom(), ahead);
}

}  // namespace
