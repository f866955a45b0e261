/*
 * Checks the helpers that effects and server events lean on: camera shake, smoke bursts, traced
 * directions, bullet sounds, particle trails, wall and body marks, quads and asset tables. The
 * tests call a helper directly or send an event by its number, then read what it left in the
 * world's shake, the sound channels, the scene's frame, the log or the spawns that spies noted.
 * The rig seeds the generator with 1 and lays a floor at height 0, and several expected values
 * rest on both.
 */
#include "cl/effects/EffectKit.h"
#include "tests/cl/effects/EffectsRig.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using EffectServicesTest = EffectsTest;

TEST_F(EffectServicesTest, AnEarthquakeFallsOffWithDistanceAndIsForSinglePlayOnly) {
    // This is the first draw after the rig's seeding with 1. shakeFrom seeds with 1 again, so
    // AddEarthquake draws the same vector and the results can be given as multiples of it.
    const XVec3 jolt = RandomSignedVector();
    const auto shakeFrom = [&](float distance) {
        SeedRandom(1);
        world.shake[0] = world.shake[2] = {};
        AddEarthquake(EyeOrigin() + XVec3{distance, 0, 0}, 10.0f, 500.0f);
        EXPECT_EQ(world.shake[0], world.shake[2]);
        // The generator must have moved on even at 501, where nothing shakes, so distance doesn't
        // change how many numbers later effects find.
        EXPECT_NE(ModuleRandom(), RandomGenerator(1));
        return world.shake[0];
    };
    EXPECT_THAT(shakeFrom(501.0f), IsNear({}));
    // The shake is half the strength times the share of the radius that is left: 10 * 0.5 * (1 - 0
    // / 500) = 5 at the eye, and 2.5 at 250.
    EXPECT_THAT(shakeFrom(0.0f), IsNear(jolt * 5.0f));
    EXPECT_THAT(shakeFrom(250.0f), IsNear(jolt * 2.5f));

    g_gamemode->SetInt(1);
    // The last shakeFrom left jolt * 2.5 in both slots. In game mode 1 even a quake far outside
    // its radius sets slot 0 to zero, while slot 2 keeps a shake.
    AddEarthquake({1e6f, 0, 0}, 10.0f, 500.0f);
    EXPECT_TRUE(world.shake[0].IsZero());
    EXPECT_FALSE(world.shake[2].IsZero());
}

// The jolt goes to the origin's shake and the scripted camera's, and never to the target's kick between them.
TEST_F(EffectServicesTest, AnEarthquakeAtItsRadiusOrWithNoRadiusLeavesTheCameraAsItWas) {
    const XVec3 kick{1, 2, 3};
    const struct {
        XVec3 offset;
        float radius;
    } rows[] = {{{500, 0, 0}, 500.0f}, {{}, 0.0f}, {{0, 0, 1}, 0.0f}, {{}, -10.0f}};
    // The first row lies exactly on the edge, where nothing is left of the shake. With a radius of
    // 0 at the eye, distance over radius would be 0 / 0, and a NaN would fail the comparison with
    // zero.
    for (const auto& [offset, radius] : rows) {
        world.shake[0] = world.shake[2] = {};
        world.shake[1] = kick;
        AddEarthquake(EyeOrigin() + offset, 10.0f, radius);
        EXPECT_EQ(world.shake[0], XVec3{}) << radius;
        EXPECT_EQ(world.shake[2], XVec3{}) << radius;
    }

    // A quake that does shake the camera shows that the zeros above come from the rows and not
    // from a call without effect.
    AddEarthquake(EyeOrigin(), 10.0f, 500.0f);
    EXPECT_FALSE(world.shake[0].IsZero());
    EXPECT_EQ(world.shake[1], kick);
}

TEST_F(EffectServicesTest, EachPuffOfASmokeBurstDrawsOnceForItsDriftAndItsLife) {
    Spy({EffectId::FlamePuff});
    constexpr XVec3 kExtent{0, 0, 400};  // sideways is then (-400, 0, 0)
    // A copy of the generator, which draws the same numbers as the burst will without moving the
    // real one.
    RandomGenerator ahead = ModuleRandom();
    g_pCLFX->SpawnSmokeBurst({1, 2, 3}, kExtent, EventCode::None);

    const struct {
        float speedFactor;
        XVec3 sizeAndLift;
    } puffs[] = {{1.0f, {500, 5000, 0}}, {0.5f, {400, 5000, 0}}, {1.0f, {300, 1000, 0}}};
    const auto spawns = TakeSpawns();
    ASSERT_EQ(spawns.size(), 3u);
    for (size_t index = 0; index < 3; ++index) {
        // One draw sets both values: r = 0.5 gives no sideways drift and a life of 1.25 + 0.375 =
        // 1.625. A second draw in the burst would put the copy out of step here and at the final
        // comparison.
        const float r = ahead.NextFloat();
        const FxSpawnParams& puff = spawns[index].params;
        EXPECT_THAT(puff.m_vDir, IsNear(XVec3{-400.0f * (r - 0.5f), 0, 2000} * puffs[index].speedFactor)) << index;
        EXPECT_THAT(puff.m_vAux, IsNear(puffs[index].sizeAndLift + XVec3{0, 0, 1.25f + 0.75f * r})) << index;
        EXPECT_EQ(puff.m_nParam, -1) << index;
    }
    EXPECT_EQ(ModuleRandom(), ahead);
}

TEST_F(EffectServicesTest, TheOpenDirectionLeavesOutNearWallsButNotThoseAtThePoint) {
    // Single answers scatter, so the mean of 100 is compared, still with a wide tolerance of 0.2.
    const auto meanAt = [](float height) {
        XVec3 sum;
        for (int run = 0; run < 100; ++run) sum += AverageTraceDirection({0, height, 0});
        return sum / 100.0f;
    };
    // From height 100 the floor is a near wall and the directions towards it drop out, which tips
    // the mean upwards. At height 1 the floor counts as being at the point, and at 5000 it is too
    // far off to matter.
    EXPECT_GT(meanAt(100.0f).y, 0.6f);
    EXPECT_NEAR(meanAt(1.0f).y, 0.0f, 0.2f);
    EXPECT_NEAR(meanAt(5000.0f).y, 0.0f, 0.2f);
}

TEST_F(EffectServicesTest, ABulletIsHeardLouderFurtherAwayAndNotTooOften) {
    const auto volumeAt = [&](float distance, float startX = -5000.0f) {
        // Stopping all channels first means that a channel found afterwards was started by this
        // call.
        engine.sound.StopAll();
        const XVec3 start = EyeOrigin() + XVec3{startX, 0, distance};
        g_pCLFX->PlayFlyBySound(world.player, start, start + XVec3{10000, 0, 0});
        return engine.sound.GetChannels().empty() ? 0.0f : engine.sound.GetChannels().begin()->second.volume;
    };
    // The silent cases come first because a sound that is heard holds back the next one. They also
    // show that a silent bullet starts no such wait, as the one after them is heard in the same
    // frame.
    EXPECT_EQ(volumeAt(450.0f), 0.0f);
    EXPECT_EQ(volumeAt(1500.0f), 0.0f);
    // The path starts 1501 along x and leads away, so the bullet never passes beside the eye.
    EXPECT_EQ(volumeAt(750.0f, 1501.0f), 0.0f);
    // The volume is the square of distance over 1500: (750 / 1500)² = 0.25, and (1200 / 1500)² =
    // 0.64.
    EXPECT_FLOAT_EQ(volumeAt(750.0f), 0.25f);
    RunFrame(399);
    EXPECT_EQ(volumeAt(1200.0f), 0.0f);
    RunFrame(101);
    EXPECT_FLOAT_EQ(volumeAt(1200.0f), 0.64f);
}

TEST_F(EffectServicesTest, ParticlesAreLaidAlongAPathOfAtMostThirtySteps) {
    const InstanceHandle handle = CreateInstance(PrecacheEffectModel("mifs/sfx/flaming2.mif"));
    host::Instance& trail = *scene.GetInstance(handle);
    const auto lastStop = [&](float length, float spacing = 100.0f) {
        // No stop lies at -1, so this value is still there when the path was refused as a whole. A
        // length of 250 gives stops at 0, 100 and 200, and 2999 gives the full thirty, the last at
        // 2900.
        trail.position.x = -1.0f;
        XCLFXManager::EmitAlongSegment(&trail, {}, {length, 0, 0}, spacing);
        return trail.position.x;
    };
    EXPECT_EQ(lastStop(0.0f), 0.0f);
    EXPECT_NEAR(lastStop(250.0f), 200.0f, 0.01f);
    EXPECT_NEAR(lastStop(2999.0f), 2900.0f, 0.01f);
    // The path is divided by its length, so that each step is the spacing to the last bit.
    EXPECT_EQ(lastStop(2901.0f), 2900.0f);
    for (const float length : {3000.0f, 1e18f, INFINITY, NAN}) EXPECT_EQ(lastStop(length), -1.0f) << length;
    // With a spacing of 0 or below the steps would never reach the end of the path.
    for (const float spacing : {0.0f, -100.0f}) EXPECT_EQ(lastStop(50.0f, spacing), -1.0f) << spacing;
}

TEST_F(EffectServicesTest, AGrenadeExplodesByTheGroundBelowIt) {
    SpyOnAll();
    const auto explodeOn = [&](Surface surface, float height) {
        // Block 0 is the floor that the rig laid.
        scene.level.blocks[0].surface = surface;
        SendEvent(84, {.origin = {0, height, 0}});
        return TakeSpawns();
    };
    EXPECT_THAT(explodeOn(Surface{1}, 100), ElementsAre(testing::Field(&Spawned::type, EffectId{26})));
    EXPECT_THAT(explodeOn(Surface{3}, 100), ElementsAre(testing::Field(&Spawned::type, EffectId{24})));
    // From 501 above it the floor has no say, and a single effect is left of the many that the
    // same surface gives at 100.
    EXPECT_EQ(explodeOn(Surface{0}, 501).size(), 1u);

    const auto withSparks = explodeOn(Surface{0}, 100);
    EXPECT_THAT(withSparks.size(), testing::AllOf(testing::Ge(41u), testing::Le(60u)));
    EXPECT_EQ(withSparks.back().type, EffectId{64});
    EXPECT_EQ(withSparks.back().code, EventCode{83});
}

TEST_F(EffectServicesTest, ABodyHitMarksTheWallBehindAndTheBody) {
    cl_blood->SetInt(1);
    cl_debugmarks->SetInt(1);
    // Spies draw nothing, so a batch in the frame can only be a mark.
    SpyOnAll();
    AddEntity(1, {3000, 0, 0});
    scene.level.AddBlock({{5000, 0, -2000}, {5100, 3000, 2000}});
    const auto hit = [&](int kind) {
        SendEvent(116, {.entity = 1, .param = kind, .origin = {5, 0, 0}, .start = {2880, 1200, 0}});
        RunEffects(10);
    };

    hit(2);
    EXPECT_THAT(scene.frame.batches, IsEmpty());
    EXPECT_THAT(TakeLog(), IsEmpty());
    // The wall's mark shows as the one batch, and the body's as the printed triangle count, which
    // must not be 0.
    hit(3);
    ASSERT_EQ(scene.frame.batches.size(), 1u);
    EXPECT_THAT(TextureName(scene.frame.batches[0].texture), testing::StartsWith("textures/marks/blood05"));
    EXPECT_THAT(TakeLog(),
                ElementsAre(testing::AllOf(testing::StartsWith("Triangles: "), testing::Ne("Triangles: 0"))));
}

TEST_F(EffectServicesTest, AnEffectQuadCarriesItsTextureAlongItsTwoAxes) {
    const auto [u, v] = SurfaceTangents(kWorldUp);
    DrawEffectQuad({.centre = {0, 5, 0}, .halfU = u * 10.0f, .halfV = v * 20.0f, .color = 7, .repeats = 3.0f});
    // Takes the signs of a corner: (1, -1) is the point (10, 5, -20) with texture coordinates 3
    // and 0. The two triangles share the edge between (1, -1) and (-1, 1).
    const auto corner = [](float x, float z) {
        return testing::FieldsAre(IsNear({10 * x, 5, 20 * z}), 7u, x > 0 ? 3.0f : 0.0f, z > 0 ? 3.0f : 0.0f);
    };
    EXPECT_THAT(scene.frame.batches.at(0).vertices,
                ElementsAre(corner(-1, -1), corner(-1, 1), corner(1, -1), corner(1, 1), corner(1, -1), corner(-1, 1)));
}

TEST_F(EffectServicesTest, AnAssetTableAnswersNoneBeforeItIsLoadedAndOutsideItsRange) {
    FxModels<2> models{"mifs/sfx/a.mif", "mifs/sfx/b.mif"};
    EXPECT_EQ(models[0], kNoHandle);
    models.Precache();
    EXPECT_EQ(engine.resources.GetModelPath(models[1]), "mifs/sfx/b.mif");
    // The index 2 is one past the end of a table of two.
    for (const int32_t index : {-1, 2, kVariantFlag}) EXPECT_EQ(models[index], kNoHandle);
}

}  // namespace
