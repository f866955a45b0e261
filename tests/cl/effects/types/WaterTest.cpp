#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/XQuat.h"
#include "cl/effects/EffectKit.h"
#include "tests/cl/effects/EffectsRig.h"
#include "tests/support/EngineCallRecorder.h"
#include "tests/support/NoLevel.h"

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

namespace {

class Water : public EffectsTest {
protected:
    static constexpr float kSurface = 5000.0f;

    /// A sheet of water overhead, which a trace from below can meet.
    void AddSurface() {
        scene.level.AddBlock({{-50000, kSurface, -50000}, {50000, kSurface + 10, 50000}}, Surface::Water);
    }

    const host::Batch& OnlyBatch() {
        EXPECT_THAT(scene.frame.batches, SizeIs(1));
        return scene.frame.batches.at(0);
    }
};

TEST_F(Water, ABigSplashScalesItsFoamAndHasASecondWithItsJet) {
    Spy({EffectId::FoamPatch, EffectId::DustQuad});
    Spawn(EffectId::BigWaterSplash, {.m_vDir = kWorldUp, .m_nVariant = 1, .m_fParam = 6000.0f});
    EXPECT_EQ(scene.CountInstances("big_water_splash"), 2u);
    EXPECT_THAT(TakeSpawns(EffectId::DustQuad), SizeIs(10));
    auto foam = TakeSpawns();
    ASSERT_THAT(foam, SizeIs(2));
    EXPECT_THAT(foam[0].params.m_vOrigin, IsNear({0, 100, 0}));
    EXPECT_THAT(foam[0].params.m_vAux, IsNear({4000, 22000, 0}));
    EXPECT_FLOAT_EQ(foam[1].params.m_fParam, 10.0f);

    Spawn(EffectId::BigWaterSplash, {.m_vDir = kWorldUp, .m_fParam = 90000.0f});
    foam = TakeSpawns(EffectId::FoamPatch);
    ASSERT_THAT(foam, SizeIs(1));
    EXPECT_FLOAT_EQ(foam[0].params.m_vAux.x, 12500.0f);
}

TEST_F(Water, SmallSplashesMultiplyWithTheSquareOfTheSize) {
    Spy({EffectId::FoamPatch, EffectId::ParticleModel});
    for (const auto& [size, scattered] : {std::pair{500.0f, 1}, {1224.0f, 1}, {2000.0f, 4}, {4900.0f, 24}}) {
        Spawn(EffectId::SmallWaterSplash, {.m_vDir = kWorldUp, .m_fParam = size});
        EXPECT_THAT(TakeSpawns(EffectId::ParticleModel), SizeIs(1 + scattered)) << size;
        EXPECT_THAT(TakeSpawns(), SizeIs(3 + 3 * scattered)) << size;
    }
}

TEST_F(Water, FoamSpreadsAndFades) {
    // It holds for 1 and fades for 4, growing from 100 by 1000.
    const struct {
        int32_t variant;
        float age;
        float size;
        int grey;
    } rows[] = {
        {0, 0.0f, 100, 255}, {0, 2.5f, 600, 191}, {1, 0.0f, 100, 63}, {1, 2.0f, 991.8f, 127}, {1, 4.0f, 1072.5f, 42}};
    for (const auto& row : rows) {
        Spawn(EffectId::FoamPatch,
              {.m_vDir = kWorldUp, .m_vAux = {100, 1000, 4}, .m_nVariant = row.variant, .m_fParam = 1.0f})
            .m_fAge = row.age;
        DrawStill();
        // The first corner lies back along both axes of the patch, which are -z and +x on a floor.
        const MarkVertex& corner = OnlyBatch().vertices[0];
        EXPECT_THAT(corner.position, IsNear({-row.size, 0, row.size}, 0.1f)) << row.age;
        EXPECT_EQ(corner.color, PackGrey(0xff, row.grey)) << row.age;
        g_pCLFX->ClearPools();
    }
}

// Both go by t = age x (1 / lifetime), which may differ in the last bit from age / lifetime: at 2.25 of 10 the one
// is 0.225000009 and the other 0.224999994, and at 0.588 of 2.1 a wave's alpha is 203, not 204. Welling foam spreads
// by exp(0.125 ln t). A foam of no start size and a growth of 1 is as wide as its spread.
TEST_F(Water, FoamAndWavesGoByTheirAgeTimesTheInverseOfTheirLifetime) {
    for (const int32_t variant : {0, 1}) {
        Spawn(EffectId::FoamPatch, {.m_vDir = kWorldUp, .m_vAux = {0, 1, 10}, .m_nVariant = variant}).m_fAge = 2.25f;
        DrawStill();
        const float t = 2.25f * (1.0f / 10.0f);
        const float s = variant == 0 ? t : std::exp(0.125f * std::log(t));
        EXPECT_EQ(OnlyBatch().vertices[0].position, (XVec3{-s, 0, s})) << variant;
        g_pCLFX->ClearPools();
    }

    constexpr float kLifetime = 2.1f;
    constexpr float kAge = 0.588f;
    Spawn(EffectId::TorpedoWave, {.m_vDir = {0, 0, 100}, .m_vAux = {40, 1, 0}, .m_fParam = kLifetime}).m_fAge = kAge;
    DrawStill();
    const float t = (1.0f / kLifetime) * kAge;
    const float envelope = 1.0f - (t - 0.1f) * 1.1111111f;
    EXPECT_EQ(AlphaOf(OnlyBatch().vertices[0].color), Truncate(envelope * 1.0f * 255.0f));
    EXPECT_EQ(AlphaOf(OnlyBatch().vertices[0].color), 203);
}

TEST_F(Water, ASourceFoamsTwoOrThreeTimesASecond) {
    Spy({EffectId::FoamPatch});
    Spawn(EffectId::FoamSource, {.m_vDir = kWorldUp});
    RunEffects(20, 300);
    EXPECT_THAT(TakeSpawns(), SizeIs(AllOf(Ge(10), Le(20))));
}

TEST_F(Water, WakesRaiseAPairOfWavesOnlyUnderASurface) {
    Spy({EffectId::TorpedoWave});
    CClEnt& torpedo = AddEntity(1, {0, 1000, 0});
    Spawn(EffectId::TorpedoWake, {.m_pOwner = &torpedo});
    RunEffects(50, 3);
    EXPECT_THAT(TakeSpawns(), IsEmpty());

    AddSurface();
    for (const auto& [type, height] : {std::pair{EffectId::TorpedoWake, -200.0f}, {EffectId::BowWaveEmitter, 800.0f}}) {
        g_pCLFX->ClearPools();
        Spawn(type, {.m_pOwner = &torpedo});
        RunEffects(10);
        const auto waves = TakeSpawns();
        ASSERT_THAT(waves, SizeIs(2));
        EXPECT_THAT(waves[0].params.m_vOrigin, IsNear({0, kSurface + height, -2000}, 1.0f));
        EXPECT_THAT(waves[1].params.m_vOrigin, IsNear({0, kSurface + height, 2000}, 1.0f));
        EXPECT_GT(waves[0].params.m_vDir.z, 0.0f);
        EXPECT_LT(waves[1].params.m_vDir.z, 0.0f);
        EXPECT_EQ(waves[0].params.m_pOwner, type == EffectId::BowWaveEmitter ? &torpedo : nullptr);
    }
}

// After the draw of its next pause, each wave draws its slant, its speed, its lifetime, its size and its alpha, in
// this order; the second one draws all five afresh.
TEST_F(Water, AWakesWavesDrawInTheOrderWritten) {
    Spy({EffectId::TorpedoWave});
    CClEnt& torpedo = AddEntity(1, {0, 1000, 0});
    AddSurface();
    const struct {
        EffectId type;
        float rise;      ///< along the owner's side axis
        float maxSpeed;  ///< of the draw of the speed
        float leastLifetime;
        float lifetimeSpread;
    } rows[] = {{EffectId::TorpedoWake, 0.0f, 3000.0f, 2.0f, 2.0f},
                {EffectId::BowWaveEmitter, 0.35f, 300.0f, 40.0f, 5.0f}};
    for (const auto& row : rows) {
        g_pCLFX->ClearPools();
        Spawn(row.type, {.m_pOwner = &torpedo});
        RandomGenerator ahead = ModuleRandom();
        RunEffects(10);
        const auto waves = TakeSpawns();
        ASSERT_THAT(waves, SizeIs(2));

        ahead.Next();
        const XVec3 up = torpedo.m_vAngles.ToUp();
        const XVec3 side = torpedo.m_vAngles.ToSide();
        const XVec3 forward = torpedo.m_vAngles.ToForward();
        for (const float across : {1.0f, -1.0f}) {
            const float k = 0.15f + 0.15f * ahead.NextFloat();
            const float speed = row.maxSpeed * ahead.NextFloat();
            const float lifetime = row.leastLifetime + row.lifetimeSpread * ahead.NextFloat();
            const float size = 3000.0f + 3000.0f * ahead.NextFloat();
            const float alpha = 0.5f + 0.5f * ahead.NextFloat();
            const FxSpawnParams& wave = waves[across > 0.0f ? 0 : 1].params;
            EXPECT_THAT(wave.m_vDir, IsNear((up * across + side * row.rise + forward * k).Normalized() * speed, 0.01f))
                << static_cast<int>(row.type) << " " << across;
            EXPECT_FLOAT_EQ(wave.m_fParam, lifetime) << static_cast<int>(row.type) << " " << across;
            EXPECT_THAT(wave.m_vAux, IsNear({size, alpha, 0}, 1e-3f)) << static_cast<int>(row.type) << " " << across;
        }
        EXPECT_EQ(ModuleRandom(), ahead) << static_cast<int>(row.type);
    }
}

TEST_F(Water, ABowWaveMovesWithItsShipFallsBehindAndGoesWithIt) {
    CClEnt& ship = AddEntity(1, {10000, 0, 0});
    Spawn(
        EffectId::TorpedoWave,
        {.m_vOrigin = {10000, 0, 2000}, .m_vDir = {0, 0, 100}, .m_vAux = {0, 1, 0}, .m_pOwner = &ship, .m_fParam = 40});
    ship.m_vOrigin.x = 20000;
    RunEffects(50, 3);
    EXPECT_THAT(OnlyBatch().vertices[0].position, IsNear({19700, 0, 2015}, 0.1f));

    RemoveEntity(ship);
    RunEffects(50);
    EXPECT_THAT(scene.frame.batches, IsEmpty());
}

// A wave with an owner keeps its place in the owner's frame, which is the rotation of the quaternion of the owner's
// angles with its origin as the translation; from axes taken straight from the angles the corners differ in their
// last bits at these angles.
TEST_F(Water, AnAttachedWaveGoesByTheMatrixOfItsOwnersQuaternion) {
    CClEnt& ship = AddEntity(1, {1234.5f, 67.25f, -890.125f});
    ship.m_vAngles = {17.0f, 41.0f, 9.0f};
    constexpr XVec3 kOrigin{3000.0f, 50.0f, 2000.0f};
    constexpr XVec3 kVelocity{123.0f, 4.0f, 567.0f};
    constexpr float kSize = 100.0f;
    Spawn(EffectId::TorpedoWave,
          {.m_vOrigin = kOrigin, .m_vDir = kVelocity, .m_vAux = {kSize, 1, 0}, .m_pOwner = &ship, .m_fParam = 40});
    DrawStill();

    XMatrix frame = XMatrix::FromMatrix3(XMatrix3::FromQuat(XQuat::FromEuler(ship.m_vAngles)), ship.m_vOrigin);
    XMatrix toOwner = frame;
    toOwner.Invert();
    const XVec3 position = toOwner.TransformPoint(kOrigin);
    toOwner.SetTranslation({});
    const XVec3 velocity = toOwner.TransformPoint(kVelocity);
    const XVec3 back = frame.TransformPoint(position);
    frame.SetTranslation({});
    const XVec3 v = frame.TransformPoint(velocity);
    const XVec3 side = XVec3{-v.z, 0.0f, v.x}.Normalized() * kSize;
    const XVec3 ahead = v.Normalized() * kSize;
    const auto& vertices = OnlyBatch().vertices;
    ASSERT_THAT(vertices, SizeIs(6));
    EXPECT_EQ(vertices[0].position, back - side);
    EXPECT_EQ(vertices[3].position, back + ahead + side);
}

TEST_F(Water, ATorpedoHitFlashesAndHasOneSecondStage) {
    Spawn(EffectId::TorpedoHit, {.m_vDir = {1, 0, 0}});
    DrawStill();
    ASSERT_THAT(scene.frame.lights, SizeIs(1));
    EXPECT_EQ(scene.frame.lights[0].radius, 500.0f);

    RunEffects(50, 10);
    EXPECT_THAT(scene.frame.lights, IsEmpty());
    const auto second = scene.FindInstances("torpedo_hit2");
    ASSERT_THAT(second, SizeIs(1));
    EXPECT_THAT(second[0]->position, IsNear({3000, 0, 0}));
}

/// The calls of one Update of a blast or a splash, in order; a light, a trace or a placing by its name alone.
std::vector<std::string> BlastCalls(EffectNode& node) {
    EngineCallRecorder recorder(*gm);
    g_pCLFX->GetTypes()[node.m_nType].Update(node);
    std::vector<std::string> calls = recorder.Take();
    for (std::string& call : calls) {
        for (const char* name : {"AddLight", "TraceBox", "SetTransform"}) {
            if (call.starts_with(std::string(name) + "(")) call = name;
        }
    }
    return calls;
}

std::string LookUp(InstanceHandle handle) {
    return "GetInstance(" + std::to_string(handle) + ")";
}

constexpr const char* kAskIfRunning = "Command(instance#0, 6, false, false, false)";

// A hit looks its column up every frame, after its flash and its second stage; it asks whether the column runs only
// once the flash is over.
TEST_F(Water, ATorpedoHitLooksItsColumnUpEveryFrame) {
    EffectNode& hit = Spawn(EffectId::TorpedoHit, {.m_vDir = {1, 0, 0}, .m_nVariant = 1});
    const std::string lookUp = LookUp(hit.m_hHandles[0]);
    const struct {
        float age;
        std::vector<std::string> calls;
    } rows[] = {{0.1f, {"AddLight", lookUp}}, {0.3f, {"AddLight", lookUp}}, {0.6f, {lookUp, kAskIfRunning}}};
    for (const auto& row : rows) {
        hit.m_fAge = row.age;
        EXPECT_EQ(BlastCalls(hit), row.calls) << row.age;
    }
}

// An explosion looks its model up every frame, and its smoke only when the variant gives it one; a smoke that follows
// its ship is placed after the upward trace. With the explosion gone, the smoke alone keeps it.
TEST_F(Water, AShipExplosionLooksUpTheSmokeOnlyOfAColumn) {
    CClEnt& ship = AddEntity(1, {0, 1000, 0});
    Spy({EffectId::FireBurst});
    const struct {
        int32_t variant;
        float age;
        bool isExplosionGone;
        std::vector<std::string> calls;
    } rows[] = {
        {0, 0.1f, false, {"AddLight", "explosion"}},
        {3, 0.1f, false, {"AddLight", "explosion"}},
        {3, 0.6f, false, {"explosion", kAskIfRunning}},
        {3, 0.6f, true, {"explosion"}},
        {2, 0.1f, false, {"AddLight", "explosion", "smoke", "TraceBox", "SetTransform"}},
        {2, 0.6f, true, {"explosion", "smoke", "TraceBox", "SetTransform", kAskIfRunning}},
    };
    for (const auto& row : rows) {
        EffectNode& blast =
            Spawn(EffectId::ShipExplosion, {.m_vOrigin = ship.m_vOrigin, .m_pOwner = &ship, .m_nVariant = row.variant});
        blast.m_fAge = row.age;
        if (row.isExplosionGone) scene.DeleteInstance(blast.m_hHandles[0]);
        std::vector<std::string> expected = row.calls;
        for (std::string& call : expected) {
            if (call == "explosion") call = LookUp(blast.m_hHandles[0]);
            if (call == "smoke") call = LookUp(blast.m_hHandles[1]);
        }
        EXPECT_EQ(BlastCalls(blast), expected) << row.variant << " " << row.age;
        g_pCLFX->ClearPools();
    }
}

// A big splash with its jet looks up its first splash and asks it whether it runs, and only when that one does not
// looks up and asks the jet.
TEST_F(Water, ABigSplashAsksForItsJetOnlyWhenItsFirstSplashHasEnded) {
    enum class First { Runs, Stopped, Gone };
    const std::string askSecond = "Command(instance#1, 6, false, false, false)";
    const struct {
        First first;
        std::vector<std::string> calls;
    } rows[] = {
        {First::Runs, {"first", kAskIfRunning}},
        {First::Stopped, {"first", kAskIfRunning, "second", askSecond}},
        // The recorder names the instances in the order in which it meets them.
        {First::Gone, {"first", "second", kAskIfRunning}},
    };
    for (const auto& row : rows) {
        EffectNode& splash =
            Spawn(EffectId::BigWaterSplash, {.m_vDir = kWorldUp, .m_nVariant = 1, .m_fParam = 6000.0f});
        if (row.first == First::Stopped) scene.GetInstance(splash.m_hHandles[0])->particles.reset();
        if (row.first == First::Gone) scene.DeleteInstance(splash.m_hHandles[0]);
        std::vector<std::string> expected = row.calls;
        for (std::string& call : expected) {
            if (call == "first") call = LookUp(splash.m_hHandles[0]);
            if (call == "second") call = LookUp(splash.m_hHandles[1]);
        }
        EXPECT_EQ(BlastCalls(splash), expected) << static_cast<int>(row.first);
        g_pCLFX->ClearPools();
    }
}

TEST_F(Water, TheSmokeOfAShipFollowsItUntilItHasSunk) {
    CClEnt& ship = AddEntity(1, {0, 1000, 0});
    Spawn(EffectId::ShipExplosion,
          {.m_vOrigin = ship.m_vOrigin, .m_vDir = kWorldUp, .m_pOwner = &ship, .m_nVariant = 2});
    ship.m_vOrigin.x = 4000;
    RunEffects(50, 200);
    ASSERT_THAT(scene.FindInstances("ship_smoke"), SizeIs(1));
    EXPECT_THAT(scene.FindInstances("ship_smoke")[0]->position, IsNear(ship.m_vOrigin));

    AddSurface();
    EXPECT_TRUE(RunUntilAllEnd(20.0f));
}

/// Keeps the word that each trace for water hands in at the room's place in the record. The instances are the level's.
class WaterTraceProbe final : public host::EmptyScene {
public:
    explicit WaterTraceProbe(IEngineScene& level) : m_Level(level) {}

    ISceneInstance* GetInstance(InstanceHandle instance) override { return m_Level.GetInstance(instance); }

    void TraceBox(TraceResult* result, XVec3 start, XVec3 end, XBBox box, TraceMask mask, int32_t reserved) override {
        if (mask == TraceMask::WaterAndGlass) requests.push_back(static_cast<uint32_t>(result->room));
        EmptyScene::TraceBox(result, start, end, box, mask, reserved);
    }

    std::vector<uint32_t> requests;

private:
    IEngineScene& m_Level;
};

TEST_F(Water, WakesAndShipSmokeAskTheEngineForTheSurfaceOfTheWater) {
    CClEnt& ship = AddEntity(1, {0, 1000, 0});
    const struct {
        EffectId type;
        int32_t variant;
    } rows[] = {{EffectId::TorpedoWake, 0}, {EffectId::BowWaveEmitter, 0}, {EffectId::ShipExplosion, 2}};
    for (const auto& row : rows) {
        g_pCLFX->ClearPools();
        Spawn(row.type,
              {.m_vOrigin = ship.m_vOrigin, .m_vDir = kWorldUp, .m_pOwner = &ship, .m_nVariant = row.variant});
        WaterTraceProbe probe(*gm->pScene);
        IEngineScene* const level = std::exchange(gm->pScene, &probe);
        RunEffects(10);
        gm->pScene = level;
        EXPECT_THAT(probe.requests, testing::ElementsAre(0x12001u)) << static_cast<int>(row.type);
    }
}

}  // namespace
