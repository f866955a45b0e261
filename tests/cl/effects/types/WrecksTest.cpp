/*
 * Checks what a burning wreck, a destroyed vehicle and a smoke column spawn and draw, down to
 * exact float equality. The burst and the modelless blast each copy the module's random generator,
 * let the effect run, rebuild the expected children from the copy and compare the two lists
 * through ExpectSpawns. The copy must be made before the effect draws for its children, and it
 * must end in the same state as the module's generator. The other tests check single results: the
 * column's start at a model tag, the fading light, and the fields that a column keeps.
 */
#include <functional>
#include <vector>

#include "cl/effects/EffectKit.h"
#include "tests/cl/effects/EffectsRig.h"

using testing::SizeIs;
using enum EffectId;

namespace {

// The children's fields are worked out from a copy of the generator, draw by draw and operation by operation in the
// order in which their formulas are written, so that they must match to the last bit.
class Wrecks : public EffectsTest {
protected:
    Wrecks() {
        // The reference member is bound before this body runs, so the entity already exists here.
        // Its place off the origin and its turned heading make a formula that drops the origin or
        // swaps axes give other numbers.
        wreck.m_vOrigin = {1000, 50, -300};
        wreck.m_vAngles = {20, 30, 0};
    }

    /// A point of the wreck's box: O + ((r - 0.5) x size.x, (r - 0.5) x size.y, (r - 0.5) x size.z).
    XVec3 BoxPoint(RandomGenerator& random) const {
        // The offsets are centred on the entity's origin, not on the middle of its bounds: a draw
        // of 0.75 on a side of 400 lands 100 beyond the origin. Three named draws in x, y, z order
        // fix the sequence, which callers rely on.
        const XVec3 size = wreck.GetWorldBounds().Size();
        const float x = random.NextFloat() - 0.5f;
        const float y = random.NextFloat() - 0.5f;
        const float z = random.NextFloat() - 0.5f;
        return wreck.m_vOrigin + XVec3{x * size.x, y * size.y, z * size.z};
    }

    /// (r - 0.5, r - 0.5, r - 0.5) normalised.
    static XVec3 UnitRandom(RandomGenerator& random) {
        const float x = random.NextFloat() - 0.5f;
        const float y = random.NextFloat() - 0.5f;
        const float z = random.NextFloat() - 0.5f;
        return XVec3{x, y, z}.Normalized();
    }

    /// (r - 0.5, r, r - 0.5) normalised.
    static XVec3 Upward(RandomGenerator& random) {
        // Only y is left unshifted, so a draw of 0.25 gives a y of 0.25 before normalising, where
        // UnitRandom would give -0.25.
        const float x = random.NextFloat() - 0.5f;
        const float y = random.NextFloat();
        const float z = random.NextFloat() - 0.5f;
        return XVec3{x, y, z}.Normalized();
    }

    // Compares the children in spawn order. A field that an expected entry leaves out has its
    // default value there, so the effect must leave it at that value too.
    static void ExpectSpawns(const std::vector<Spawned>& seen, const std::vector<Spawned>& expected) {
        // A fatal failure leaves only this function, which is enough to keep the loop from
        // indexing past the shorter list; the calling test goes on to its generator check.
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t child = 0; child < seen.size(); ++child) {
            SCOPED_TRACE(child);
            const FxSpawnParams& got = seen[child].params;
            const FxSpawnParams& want = expected[child].params;
            EXPECT_EQ(seen[child].type, expected[child].type);
            EXPECT_EQ(seen[child].code, expected[child].code);
            EXPECT_EQ(got.m_vOrigin, want.m_vOrigin);
            EXPECT_EQ(got.m_vDir, want.m_vDir);
            EXPECT_EQ(got.m_vAux, want.m_vAux);
            EXPECT_EQ(got.m_vAux2, want.m_vAux2);
            EXPECT_EQ(got.m_pOwner, want.m_pOwner);
            EXPECT_EQ(got.m_nVariant, want.m_nVariant);
            EXPECT_EQ(got.m_nParam, want.m_nParam);
            EXPECT_EQ(got.m_fParam, want.m_fParam);
        }
    }

    CClEnt& wreck = AddEntity(1);
};

TEST_F(Wrecks, AOneBurstWreckThrowsItsPiecesAndLaysItsFlamesAStepApartAlongItsHeading) {
    constexpr EventCode kCode = EventCode::BurningWreckVariant;
    SpyOnAllBut({BurningWreck});
    g_pCLFX->SpawnEffect(BurningWreck, kCode, {.m_pOwner = &wreck, .m_nVariant = 1});
    // Copied after the spawn and before the run, so the copy starts at the draws of the burst
    // itself.
    RandomGenerator ahead = ModuleRandom();
    RunEffects(50);

    const XVec3& origin = wreck.m_vOrigin;
    const XVec3 forward = wreck.m_vAngles.ToForward();
    std::vector<Spawned> expected;
    const auto add = [&](EffectId type, const FxSpawnParams& params) { expected.push_back({type, kCode, params}); };
    ahead.NextFloat();  // the interval before the next burst

    // The deciding draw is used up either way. A rocket takes eight more: three for its place,
    // three for its direction, one for its speed and one for its variant. Taking them without a
    // rocket would shift the values of all that follows.
    if (ahead.NextFloat() > 0.85f) {
        const XVec3 start = BoxPoint(ahead);
        const XVec3 up = Upward(ahead);
        const float speed = 15000.0f + 5000.0f * ahead.NextFloat();
        const int32_t variant = ahead.Next() & 1;
        add(FireworkRocket, {.m_vOrigin = start,
                             .m_vDir = (up * 0.5f + forward) * speed,
                             .m_vAux = {0.1f, 0, 500},
                             .m_nVariant = variant});
    }
    // The count is drawn once, when the loop starts: a remainder of 2 throws two pieces, and 0
    // throws none. Each piece then takes seven draws.
    for (int piece = ahead.Next() % 3; piece > 0; --piece) {
        const XVec3 start = BoxPoint(ahead);
        const XVec3 up = Upward(ahead);
        const float speed = 1000.0f + 25000.0f * ahead.NextFloat();
        add(Debris,
            {.m_vOrigin = start, .m_vDir = (up * 0.5f + forward) * speed, .m_vAux = {0, 0, 6}, .m_nVariant = 0x10000});
    }
    {
        const XVec3 start = BoxPoint(ahead);
        const XVec3 n = UnitRandom(ahead);
        const float speed = 500.0f + 2000.0f * ahead.NextFloat();
        const float gravity = -2000.0f - 3000.0f * ahead.NextFloat();
        const float emission = 4.0f + 2.0f * ahead.NextFloat();
        add(FireDust, {.m_vOrigin = start, .m_vDir = (n * 0.5f + forward) * speed, .m_vAux = {gravity, 0, emission}});
    }
    {
        // A remainder of 1 gives k = 6 puffs. With the later draws at 0.5, l is 3000 x 0.75 / 6 =
        // 375, so the puffs lie 0 to 1875 from the origin, and a is 1.25 / 6, so the last is about
        // 2.04 times as large as the first. Dividing by k keeps the length and the growth of the
        // trail from depending much on the number of puffs.
        const int k = 5 + ahead.Next() % 6;
        const float dx = ahead.NextFloat() - 0.5f;
        const float dy = ahead.NextFloat() - 0.5f;
        const float dz = ahead.NextFloat() - 0.5f;
        const XVec3 d = (XVec3{dx, dy, dz} * 0.5f + forward).Normalized();
        const float l = 3000.0f * (0.5f + 0.5f * ahead.NextFloat()) / static_cast<float>(k);
        const float s = (0.75f + 0.25f * ahead.NextFloat()) * wreck.GetWorldBounds().Size().Length();
        const float a = (0.5f + 1.5f * ahead.NextFloat()) / static_cast<float>(k);
        const float b = 0.75f * ahead.NextFloat() / static_cast<float>(k);
        const float c = 0.75f * (1.0f + ahead.NextFloat());
        // No draws happen in here: all puffs share one set. The products keep their grouping,
        // since d * (i * l) may round differently from d * i * l and the comparison is exact.
        for (int puff = 0; puff < k; ++puff) {
            const auto i = static_cast<float>(puff);
            add(FireBurst, {.m_vOrigin = origin + d * i * l,
                            .m_vAux = {s * (1.0f + i * a), i * b, c},
                            .m_nVariant = 0x10002,
                            .m_nParam = static_cast<int32_t>(0xa0a0a0a0)});
        }
    }
    // This burst has fixed values and takes no draws, so only its place in the list matters, not
    // the generator.
    add(FireBurst, {.m_vOrigin = origin - forward * 1000.0f,
                    .m_vAux = {5000, 0, 1.0f},
                    .m_nVariant = 2,
                    .m_nParam = static_cast<int32_t>(0xffc0c0c0)});
    for (int spark = 0; spark < 3; ++spark) {
        const XVec3 start = BoxPoint(ahead);
        const XVec3 n = UnitRandom(ahead);
        const float speed = 20000.0f + 20000.0f * ahead.NextFloat();
        add(Spark, {.m_vOrigin = start,
                    .m_vDir = (n * 0.25f + forward) * speed,
                    .m_vAux = {0.03f, 0, 0.2f},
                    .m_nParam = -1,
                    .m_fParam = 20});
    }

    ExpectSpawns(TakeSpawns(), expected);
    // Catches a surplus draw after the last child, which would leave the list of children
    // unchanged.
    EXPECT_EQ(ModuleRandom(), ahead);
}

TEST_F(Wrecks, ADestroyedVehicleWithoutAModelThrowsJetsAndSparksAndLeavesItsColumnAtThreeQuartersOfItsHeight) {
    constexpr EventCode kCode = EventCode::VehicleDestroyed;
    // Without an instance there is no model to supply a smoke tag, so the column's height has to
    // come from the bounds.
    wreck.current.instance = kNoHandle;
    SpyOnAllBut({VehicleDestroyed});
    // Copied before the spawn, because this effect throws its children while it is being spawned;
    // no run follows.
    RandomGenerator ahead = ModuleRandom();
    g_pCLFX->SpawnEffect(VehicleDestroyed, kCode, {.m_pOwner = &wreck});

    const XVec3& origin = wreck.m_vOrigin;
    std::vector<Spawned> expected{{MetalExplosion, kCode, {.m_vOrigin = origin, .m_vDir = {0, 1, 0}, .m_nVariant = 1}}};
    for (int jet = 0; jet < 15; ++jet) {
        // The three draws serve twice, for the offset and for the direction, but the extra 1000 of
        // height goes into the offset alone. With all three at 0.5 the jet starts 4500 above the
        // origin and flies straight up.
        const float a = ahead.NextFloat();
        const float b = ahead.NextFloat();
        const float c = ahead.NextFloat();
        const XVec3 q{(a - 0.5f) * 3500.0f, (b + 0.5f) * 3500.0f + 1000.0f, (c - 0.5f) * 3500.0f};
        const float speed = 15000.0f + 10000.0f * ahead.NextFloat();
        const float size = 0.75f + 0.75f * ahead.NextFloat();
        const int32_t variant = 4 + ahead.Next() % 3;
        expected.push_back({TrailPiece,
                            kCode,
                            {.m_vOrigin = origin + q,
                             .m_vDir = XVec3{a - 0.5f, b + 0.5f, c - 0.5f}.Normalized() * speed,
                             .m_vAux = {1.5f, -20000, size},
                             .m_nVariant = variant}});
    }
    for (int spark = 0; spark < 45; ++spark) {
        // x and z spread to both sides while y only rises: draws of 0.75 give 1250 in x but 1875
        // in y. The direction is the normalised offset, so each streak flies away from the origin.
        const float x = 2500.0f * (2.0f * ahead.NextFloat() - 1.0f);
        const float y = 2500.0f * ahead.NextFloat();
        const float z = 2500.0f * (2.0f * ahead.NextFloat() - 1.0f);
        const XVec3 q{x, y, z};
        const float speed = 15000.0f + 7000.0f * ahead.NextFloat();
        const float width = 15.0f + 20.0f * ahead.NextFloat();
        const float length = 0.02f + 0.03f * ahead.NextFloat();
        const float fade = 0.5f + 0.2f * (2.0f * ahead.NextFloat() - 1.0f);
        // Unlike the other children here, the streaks do not carry the event code of the blast.
        expected.push_back({SparkStreak,
                            EventCode::None,
                            {.m_vOrigin = origin + q,
                             .m_vDir = q.Normalized() * speed,
                             .m_vAux = {width, length, 0.2f},
                             .m_nParam = 250,
                             .m_fParam = fade,
                             .m_vAux2 = {18000, 0, 0}}});
    }
    const XBBox box = wreck.GetWorldBounds();
    // The height is added to the origin's y, not to the bottom of the box: with y at 50 and a box
    // 2000 high, the column starts at 1550.
    expected.push_back(
        {SmokeColumn, kCode, {.m_vOrigin = {origin.x, origin.y + 0.75f * (box.max.y - box.min.y), origin.z}}});

    ExpectSpawns(TakeSpawns(), expected);
    EXPECT_EQ(ModuleRandom(), ahead);
}

TEST_F(Wrecks, ADestroyedVehiclesColumnRisesFromTheSmokeTagOfItsModel) {
    Spy({SmokeColumn});
    ISceneInstance* model = gm->pScene->GetInstance(wreck.current.instance);
    ASSERT_NE(model, nullptr);
    // Moves the model away from the entity's origin, so a column placed by the entity would miss
    // the tag. The tag's matrix must be read after this move.
    model->Place({-400, 20, 700});
    const int32_t tag = model->FindTag("tag_tank_smoke");
    ASSERT_NE(tag, kNoTag);
    XMatrix tagMatrix;
    model->GetTagMatrix(tag, tagMatrix, TagSpace::World);

    Spawn(VehicleDestroyed, {.m_pOwner = &wreck});
    const std::vector<Spawned> columns = TakeSpawns(SmokeColumn);
    ASSERT_THAT(columns, SizeIs(1));
    EXPECT_EQ(columns[0].params.m_vOrigin, tagMatrix.GetTranslation());
    EXPECT_EQ(columns[0].params.m_nVariant, 0);
}

TEST_F(Wrecks, ADestroyedVehiclesLightFadesOverHalfASecondWhileItsRadiusGrows) {
    Spy({MetalExplosion, TrailPiece, SparkStreak, SmokeColumn});
    EffectNode& blast = Spawn(VehicleDestroyed, {.m_pOwner = &wreck});
    // At the second and third age, a radius worked out downwards from 20000 would be 0.001 short.
    for (const float age : {0.0f, 0.0271999985f, 0.0332999974f, 0.1f, 0.3f, 0.45f, 0.49f}) {
        SCOPED_TRACE(age);
        // Setting the age directly gives the exact float that k is worked out from, which stepping
        // the time might not reach.
        blast.m_fAge = age;
        DrawStill();
        ASSERT_THAT(scene.frame.lights, SizeIs(1));
        const LightRecord& light = scene.frame.lights[0];
        // k goes from 0 to 1 over the half second. At an age of 0.1 it is 0.2, which gives a red
        // of 0.8 and a radius of 8000.
        const float k = 2.0f * age;
        EXPECT_EQ(light.red, 1.0f * (1.0f - k));
        EXPECT_EQ(light.green, 0.6f * (1.0f - k));
        EXPECT_EQ(light.blue, 0.3f * (1.0f - k));
        EXPECT_EQ(light.radius, 5000.0f + 15000.0f * k);
        EXPECT_EQ(light.position, wreck.m_vOrigin);
    }
    // Here k reaches 1, and no light may be added at all, not even a black one.
    blast.m_fAge = 0.5f;
    DrawStill();
    EXPECT_THAT(scene.frame.lights, testing::IsEmpty());
}

// Every field of the request has a value other than its default, so any that the column copied
// beyond its place and variant would show up in the checks for zero and null.
TEST_F(Wrecks, AColumnTakesOnlyItsPlaceAndVariantFromItsRequest) {
    const EffectNode& column = Spawn(SmokeColumn, {.m_vOrigin = {1, 2, 3},
                                                   .m_vDir = {0, 0, 1},
                                                   .m_vAux = {4, 5, 6},
                                                   .m_pOwner = &wreck,
                                                   .m_nVariant = 1,
                                                   .m_nParam = 7,
                                                   .m_fParam = 8});
    EXPECT_EQ(column.m_vOrigin, (XVec3{1, 2, 3}));
    EXPECT_EQ(column.m_nVariant, 1);
    EXPECT_EQ(column.m_vDir, XVec3{});
    EXPECT_EQ(column.m_vAux, XVec3{});
    EXPECT_EQ(column.m_pOwner, nullptr);
    EXPECT_EQ(column.m_nParam, 0);
    EXPECT_EQ(column.m_fParam, 0.0f);
}

}  // namespace
