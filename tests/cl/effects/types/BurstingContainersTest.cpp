/*
 * Checks what exploding containers, their fragments, thrown debris, spark bursts and a vision
 * pulse do around them: the child effects they spawn, the view shake, the models in the scene and
 * the render variables. A typical test names the child types to spy on, spawns a parent, steps
 * frames with RunEffects or redraws with DrawStill, and collects the children with TakeSpawns. The
 * effect pools, console variables and random generator are shared between cases, so loops that
 * count instances or measure a shake clear the pools after each row.
 */
#include <string>
#include <vector>

#include "cl/effects/EffectKit.h"
#include "tests/cl/effects/EffectsRig.h"
#include "tests/support/EngineCallRecorder.h"

using testing::AllOf;
using testing::AnyOf;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

namespace {

using BurstingContainers = EffectsTest;

TEST_F(BurstingContainers, ABarrelThrowsGasUpwardsAndItsShellToTheSides) {
    Spy({EffectId::BarrelGib, EffectId::ThermalBlast});
    Spawn(EffectId::BarrelExplosion, {.m_vOrigin = {0, 300, 0}});

    // The heat has to be taken out before the loop below: its variant is 2, which would index past
    // the end of the two-element tally.
    const auto heat = TakeSpawns(EffectId::ThermalBlast);
    ASSERT_THAT(heat, SizeIs(1));
    EXPECT_EQ(heat[0].params.m_vAux.x, 0.0f);
    EXPECT_EQ(heat[0].params.m_vDir, (XVec3{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(heat[0].params.m_nVariant, 2);
    int counts[2] = {};
    for (const Spawned& piece : TakeSpawns()) {
        const XVec3& velocity = piece.params.m_vDir;
        // The variant doubles as the index, so 0 counts the pieces thrown upwards and 1 those
        // thrown sideways.
        ++counts[piece.params.m_nVariant];
        EXPECT_THAT(velocity.Length(), AllOf(Ge(5999.0f), Le(56000.0f)));
        if (piece.params.m_nVariant == 0) {
            // The y of a unit vector is the cosine of its angle to the vertical, so above cos 16°
            // (about 0.961) means inside a 16-degree cone around straight up.
            EXPECT_GT(velocity.Normalized().y, std::cos(ToRadians(16.0f)));
        } else {
            EXPECT_EQ(velocity.y, 0.0f);
        }
    }
    EXPECT_THAT(counts[0], AllOf(Ge(15), Le(29)));
    EXPECT_THAT(counts[1], AllOf(Ge(5), Le(19)));
}

TEST_F(BurstingContainers, ABlastShakesTheViewAndEndsEvenWithoutItsModel) {
    Spy({EffectId::ContainerGib});
    EffectNode& blast = Spawn(EffectId::ExtinguisherExplosion);
    const auto pieces = TakeSpawns();
    EXPECT_THAT(pieces, SizeIs(AllOf(Ge(10), Le(24))));
    // The flag is part of the expected value: it does not alter the fragment's model, but it
    // selects a different smoke trail, as the table of variants further down shows.
    for (const Spawned& piece : pieces) EXPECT_THAT(piece.params.m_nVariant, AnyOf(3 | kVariantFlag, 4 | kVariantFlag));

    // With its model deleted, the blast can no longer take its end from the model, so it has to
    // end by itself: it is still there after two frames and gone after five.
    gm->pScene->DeleteInstance(blast.m_hHandles[0]);
    RunEffects(50, 2);
    EXPECT_FALSE(world.shake[0].IsZero());
    EXPECT_EQ(CountEffects(EffectId::ExtinguisherExplosion), 1);
    RunEffects(50, 3);
    EXPECT_EQ(CountEffects(EffectId::ExtinguisherExplosion), 0);
}

TEST_F(BurstingContainers, ABurstContainerWithoutItsModelEndsAfterItsShake) {
    // Kept on, it would hold its node, and go into every saved game, until the level ends.
    gm->pScene->DeleteInstance(Spawn(EffectId::ContainerBurst).m_hHandles[0]);
    RunEffects(50, 5);
    EXPECT_EQ(CountEffects(EffectId::ContainerBurst), 0);
}

TEST_F(BurstingContainers, ABurstContainerHeatsTheAirWhateverItsKindWhileThermalParticlesAreOn) {
    Spy({EffectId::ContainerGib, EffectId::ThermalBlast});
    const XVec3 point{10, 20, 30};
    for (const int32_t kind : {0, 1, 2}) {
        // The flag is set on top of the kind and must not leak into the heat's variant: kind 2
        // with the flag has to give 3.
        Spawn(EffectId::ContainerBurst, {.m_vOrigin = point, .m_nVariant = kind | kVariantFlag});
        const auto heat = TakeSpawns(EffectId::ThermalBlast);
        ASSERT_THAT(heat, SizeIs(1)) << kind;
        EXPECT_EQ(heat[0].params.m_vOrigin, point) << kind;
        EXPECT_EQ(heat[0].params.m_vDir, (XVec3{0, 1, 0})) << kind;
        EXPECT_EQ(heat[0].params.m_vAux.x, 1.0f) << kind;
        EXPECT_EQ(heat[0].params.m_nVariant, kind + 1) << kind;
    }
    cl_fx_thermoparticles->SetInt(0);
    Spawn(EffectId::ContainerBurst, {.m_vOrigin = point});
    // Asking for the one type matters, because the container's gibs are spied on as well and may
    // be among the spawns.
    EXPECT_THAT(TakeSpawns(EffectId::ThermalBlast), testing::IsEmpty());
}

// 1 - age / 0.33 and 1 - age x 3.030303 part in the last bits at these ages.
TEST_F(BurstingContainers, ABurstContainerShakesByItsAgeOverItsShakeTimeAndTheOtherBlastsByTheReciprocal) {
    const struct {
        EffectId type;
        bool divides;
    } rows[] = {
        {EffectId::ContainerBurst, true}, {EffectId::BarrelExplosion, false}, {EffectId::ExtinguisherExplosion, false}};
    Spy({EffectId::ContainerGib, EffectId::BarrelGib, EffectId::ThermalBlast});
    for (const auto& row : rows) {
        // The blast sits at the viewer's own eye, and the expected jolt accordingly has no term
        // for distance.
        EffectNode& blast = Spawn(row.type, {.m_vOrigin = EyeOrigin()});
        for (const float age : {0.1f, 0.2f}) {
            blast.m_fAge = age;
            world.shake[0] = {};
            // The copy is taken just before the frame, so it yields the same three numbers that
            // the blast is about to draw for its jolt.
            RandomGenerator ahead = ModuleRandom();
            DrawStill();
            // Braced initialisers are evaluated from left to right, which fixes the draws as x, y,
            // z; arguments in round brackets would give no such guarantee.
            const XVec3 jolt{ahead.NextFloatSigned(), ahead.NextFloatSigned(), ahead.NextFloatSigned()};
            // At age 0.1 about 0.697 of the shake is left, which scales the jolt by about 697; at
            // 0.2 it is about 0.394, so 394. The comparison is exact, so the two forms must not be
            // merged into one.
            const float left = row.divides ? 1.0f - age / 0.33f : 1.0f - age * 3.030303f;
            EXPECT_EQ(world.shake[0], jolt * (2000.0f * left * 0.5f)) << static_cast<int>(row.type) << " " << age;
        }
        // A blast left over from this row would add its own jolt and draws to the next one.
        g_pCLFX->ClearPools();
    }
}

TEST_F(BurstingContainers, TheVariantPicksAFragmentsModelAndTrail) {
    // Model and trail are picked separately: 0 and 8 share a model but not a trail, 0 and 4 share
    // a trail but not a model, and the flag brings a third trail.
    const struct {
        int32_t variant;
        const char* model;
        const char* trail;
    } rows[] = {
        {0, "gas_gib.mif", "gas_gib_smoke.mif"},
        {4, "balon_gib4.mif", "gas_gib_smoke.mif"},
        {5, "bochka_gib1.mif", "gas_gib_smoke2.mif"},
        {8, "gas_gib.mif", "gas_gib_smoke2.mif"},
        {3 | kVariantFlag, "balon_gib3.mif", "gas_gib_smoke3.mif"},
    };
    for (const auto& row : rows) {
        Spawn(EffectId::ContainerGib, {.m_nVariant = row.variant});
        EXPECT_EQ(scene.CountInstances(row.model), 1u) << row.variant;
        EXPECT_EQ(scene.CountInstances(row.trail), 1u) << row.variant;
        // Rows repeat models and trails, so instances kept from an earlier row would push the
        // counts above 1.
        g_pCLFX->ClearPools();
    }
}

TEST_F(BurstingContainers, AFragmentBouncesWithAFifthOfItsFallAndRestsAtTheSecondLanding) {
    const EffectNode& piece =
        Spawn(EffectId::BarrelGib, {.m_vOrigin = {0, 50, 0}, .m_vDir = {1000, -10000, 0}, .m_nVariant = 1});
    RunEffects(10);
    // The fall of 10000 comes back as a rise of 2000, while the sideways speed of 1000 is kept
    // whole.
    EXPECT_THAT(piece.m_vDir, IsNear({1000, 2000, 0}));
    EXPECT_THAT(piece.m_vOrigin, IsNear({5, 10, 0}, 1.0f));

    RunEffects(10, 30);
    const XVec3 restingPlace = piece.m_vOrigin;
    RunEffects(10, 5);
    // Compared exactly, since a piece at rest must not creep at all between frames.
    EXPECT_EQ(piece.m_vOrigin, restingPlace);
    RunEffects(10, 50);
    EXPECT_LT(piece.m_vOrigin.y, restingPlace.y) << "it sinks from age 1 on";
}

TEST_F(BurstingContainers, ThrownDebrisStrikesSparksOnlyAboveASpeedOf60000) {
    Spy({EffectId::Spark});
    // The two speeds lie just on either side of the limit, and 60000 itself still gives no sparks.
    for (const auto& [speed, sparks] : {std::pair{60000.0f, 0}, {60100.0f, 20}}) {
        EffectNode& piece = Spawn(EffectId::ThrownDebris, {.m_vOrigin = {0, 100, 0}, .m_fParam = 5.0f});
        piece.m_vDir = {0, -speed, 0};
        RunEffects(10);
        EXPECT_THAT(TakeSpawns(), SizeIs(sparks));
        // The bounce turns the fall around and keeps 0.47 of it, with or without sparks: 60000
        // becomes 28200.
        EXPECT_NEAR(piece.m_vDir.y, 0.47f * speed, 1.0f);
        g_pCLFX->ClearPools();
    }
}

// A frame of a particle model or of thrown debris looks its model up once, first: the debris before it traces its
// way, the particle model before it follows its owner, or stops when that has gone, and asks whether it still runs.
TEST_F(BurstingContainers, ParticleModelsAndThrownDebrisLookTheirModelUpOnceAFrameFirst) {
    const ModelHandle model = PrecacheEffectModel("mifs/sfx/sfx_hit_sand.mif");
    const auto callsOfAFrame = [&] {
        EngineCallRecorder recorder(*gm);
        RunEffects(10);
        std::vector<std::string> calls;
        for (const std::string& call : recorder.Take()) {
            const std::string operation = call.substr(0, call.find('('));
            // Cuts at the second comma, so "Command(instance#0, 6, false, false, false)" becomes
            // "Command(instance#0, 6)": the instance and the command number stay, the remaining
            // arguments go.
            if (operation == "Command") calls.push_back(call.substr(0, call.find(',', call.find(',') + 1)) + ")");
            if (operation == "GetInstance" || operation == "TraceBox" || operation.ends_with("Transform")) {
                calls.push_back(operation);
            }
        }
        return calls;
    };
    using Calls = std::vector<std::string>;

    CClEnt& owner = AddEntity(1, {0, 1000, 0});
    Spawn(EffectId::ParticleModel, {.m_pOwner = &owner, .m_nVariant = model});
    EXPECT_EQ(callsOfAFrame(), (Calls{"GetInstance", "SetTransform", "Command(instance#0, 6)"}));
    RemoveEntity(owner);
    // Command 5 stops the model and 6 asks whether it still runs; with the owner gone, the stop
    // takes the place of SetTransform.
    EXPECT_EQ(callsOfAFrame(), (Calls{"GetInstance", "Command(instance#0, 5)", "Command(instance#0, 6)"}));
    g_pCLFX->ClearPools();

    // A model spawned without an owner has nothing to follow and is not stopped either, unlike one
    // whose owner has gone.
    Spawn(EffectId::ParticleModel, {.m_nVariant = model});
    EXPECT_EQ(callsOfAFrame(), (Calls{"GetInstance", "Command(instance#0, 6)"}));
    g_pCLFX->ClearPools();

    Spawn(EffectId::ThrownDebris, {.m_vOrigin = {0, 1000, 0}, .m_vDir = {1, 0, 0}, .m_nVariant = model, .m_fParam = 5});
    EXPECT_EQ(callsOfAFrame(), (Calls{"GetInstance", "TraceBox", "GetTransform", "SetTransform"}));
}

TEST_F(BurstingContainers, ABurstOfSparksStopsAtAFullPool) {
    Spy({EffectId::Spark});
    for (const auto& [asked, thrown] : {std::pair{-1, 0}, {7, 7}}) {
        Spawn(EffectId::SparkBurst, {.m_nVariant = asked});
        EXPECT_THAT(TakeSpawns(), SizeIs(thrown));
    }
    // The count is far beyond what the pool holds, so the burst has to give up when no node is
    // left instead of counting to the end.
    g_pCLFX->SpawnEffect(EffectId::SparkBurst, EventCode::None, {.m_nVariant = INT32_MAX});
    EXPECT_EQ(CountEffects(), cl_maxeffects->intValue);
}

TEST_F(BurstingContainers, OneVisionPulseRunsAndPutsTheLookBackEvenInAnotherRun) {
    cl_fx_likefilm->SetInt(0);
    RunEffects(10);
    r_vision_mode->SetInt(0);
    // A recognisable value to find again at the end, set before the pulse starts because that is
    // the look it must put back.
    r_pe_param2->floatValue = 0.7f;
    Spawn(EffectId::BlastVisionPulse);
    Spawn(EffectId::BlastVisionPulse);
    RunEffects(100);
    // The second spawn must not leave a second pulse: it could take the first one's altered look
    // for the one to restore.
    EXPECT_EQ(CountEffects(), 1);
    EXPECT_EQ(r_vision_mode->intValue, 4);
    EXPECT_NEAR(r_pe_param1->floatValue, 0.001f, 1e-6f);
    EXPECT_NEAR(r_pe_param2->floatValue, 0.15f, 1e-4f);
    DrawStill();
    EXPECT_FLOAT_EQ(r_pe_param1->floatValue, 0.004f) << "at a fifth of its life, the blur's first value doubles";
    EXPECT_FLOAT_EQ(r_pe_param2->floatValue, 0.3f);

    Save();
    // The manager that ends the pulse is not the one that started it, so the look to restore has
    // to travel in the saved game.
    RestartManager();
    ASSERT_TRUE(Load());
    ASSERT_TRUE(RunUntilAllEnd());
    EXPECT_EQ(r_vision_mode->intValue, 0);
    EXPECT_EQ(r_pe_param2->floatValue, 0.7f);
}

}  // namespace
