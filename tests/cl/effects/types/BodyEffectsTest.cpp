#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "cl/effects/EffectKit.h"
#include "cl/effects/weapons/ElectricArcs.h"
#include "cl/effects/weather/Weather.h"
#include "engine/IEngineCvars.h"
#include "tests/cl/effects/EffectsRig.h"
#include "tests/support/EngineCallRecorder.h"
#include "tests/support/NoLevel.h"

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using testing::SizeIs;

namespace {

class BodyEffects : public EffectsTest {
protected:
    EffectNode& SpawnOnBody(EffectId type) { return Spawn(type, {.m_pOwner = &body}); }

    CClEnt& body = AddEntity(1, {3000, 0, 0});
};

TEST_F(BodyEffects, EmittersKeepTheirPace) {
    using enum EffectId;
    const struct {
        EffectId type;
        EffectId child;
        int least;
        int most;
    } rows[] = {
        {BrainSpray, SparkBurst, 5, 30},
        {BodySparks, SparkShower, 10, 40},
        {BodyDischarge, ElectricDischarge, 1, 2},
        {BodyLightning, LightningHit, 10, 20},
        {DustCloud, DustPuff, 18, 20},
        {KnifeTipSparks, SparkStreak, 245, 250},
    };
    for (const auto& row : rows) {
        Spy({row.child});
        SpawnOnBody(row.type);
        DrawStill();
        EXPECT_THAT(TakeSpawns(), IsEmpty()) << "paused: " << static_cast<int>(row.type);
        RunEffects(10, 200);
        EXPECT_THAT(TakeSpawns(), SizeIs(AllOf(Ge(row.least), Le(row.most)))) << static_cast<int>(row.type);
        g_pCLFX->ClearPools();
    }
}

// A burst draws its next delay, then the three signed parts of its way out from the spine, divided by their length to
// the last bit.
TEST_F(BodyEffects, SparksFly500FromTheSpineAlongTheirDrawsDividedByTheirLength) {
    Spy({EffectId::SparkShower});
    EffectNode& sparks = SpawnOnBody(EffectId::BodySparks);
    RunEffects(10);
    TakeSpawns();
    const XVec3 spine = FindTagMatrix(body, "Bip01_Spine2").value().GetTranslation();
    for (int burst = 0; burst < 40; ++burst) {
        sparks.m_nUser = 0.0f;
        RandomGenerator draws = ModuleRandom();
        const float delay = 0.2f * draws.NextFloat();
        const float x = draws.NextFloatSigned();
        const float y = draws.NextFloatSigned();
        const float z = draws.NextFloatSigned();
        const float length = std::sqrt(x * x + y * y + z * z);
        const XVec3 away{x / length * 500.0f, y / length * 500.0f, z / length * 500.0f};

        RunEffects(10);
        const auto spawns = TakeSpawns();
        ASSERT_THAT(spawns, SizeIs(1)) << burst;
        EXPECT_EQ(spawns[0].params.m_vOrigin, spine + away) << burst;
        EXPECT_EQ(spawns[0].params.m_vDir, XVec3{}) << burst;
        EXPECT_EQ(sparks.m_nUser, delay) << burst;
    }
}

TEST_F(BodyEffects, ArcsBetweenTheElectrodesEndWithTheAnimation) {
    SpawnOnBody(EffectId::ElectroArcs);
    RunEffects(10, 3);
    EXPECT_THAT(scene.frame.batches, Not(IsEmpty()));
    ++body.current.channel0.anim;
    RunEffects(10);
    EXPECT_EQ(CountEffects(), 0);
}

TEST_F(BodyEffects, AnAttackStopsShortOfItsTargetAndNeedsAnAttacker) {
    Spy({EffectId::ParticleModel});
    Spawn(EffectId::TelekineticAttack, {.m_vOrigin = {9000, 0, 0}});
    EXPECT_THAT(TakeSpawns(), IsEmpty());
    Spawn(EffectId::TelekineticAttack, {.m_vOrigin = {9000, 0, 0}, .m_pOwner = &body});
    EXPECT_THAT(TakeSpawns().at(0).params.m_vOrigin, IsNear({8500, 0, 0}));

    // From the attacker at x = 3000: the way to the target divided by its length is the axis to the last bit, where
    // 4673 times the inverse of 4673 is not 1. A target within 500 puts the point behind the attacker.
    const struct {
        float target;
        float point;
    } rows[] = {{7673, 7173}, {3200, 2700}, {3000, 3000}};
    for (const auto& row : rows) {
        Spawn(EffectId::TelekineticAttack, {.m_vOrigin = {row.target, 0, 0}, .m_pOwner = &body});
        const XVec3 point = TakeSpawns().at(0).params.m_vOrigin;
        EXPECT_EQ(point.x, row.point) << row.target;
        EXPECT_EQ(point.y, 0.0f) << row.target;
    }
}

// A strike finds the owner's model, then both electrodes, and only then asks where each of them is.
TEST_F(BodyEffects, ArcsFindBothElectrodesBeforePlacingEither) {
    ISceneInstance* model = FindEntityModel(body);
    const auto placeOf = [&](const char* tag) {
        return "GetTagMatrix(instance#0, " + std::to_string(model->FindTag(tag)) + ", out, 0)";
    };
    const std::vector<std::string> expected = {"GetModel(1)", R"(FindTag(instance#0, "electro1"))",
                                               R"(FindTag(instance#0, "electro2"))", placeOf("electro1"),
                                               placeOf("electro2")};
    Spy({EffectId::ParticleModel});
    for (const EffectId type : {EffectId::ElectroArcs, EffectId::TelekineticAttack}) {
        EffectNode& node = Spawn(type, {.m_vOrigin = {9000, 0, 0}, .m_pOwner = &body});
        node.m_nUser = -1.0f;
        EngineCallRecorder recorder(*gm);
        EXPECT_TRUE(g_pCLFX->GetTypes()[type].Update(node));
        EXPECT_EQ(recorder.Take(), expected) << static_cast<int>(type);
    }
}

TEST_F(BodyEffects, HealingLightsEveryBoneButTheOriginOnce) {
    Spy({EffectId::HealingBoneGlow, EffectId::ParticleModel});
    SpawnOnBody(EffectId::BodyHealing);
    EXPECT_THAT(TakeSpawns(), SizeIs(2));
    RunEffects(10);
    const int32_t tagCount = FindEntityModel(body)->GetTagCount();
    RunEffects(10, 5);
    EXPECT_THAT(TakeSpawns(), SizeIs(tagCount - 1));
}

TEST_F(BodyEffects, ThePlayerBurnsOnceEvenAcrossALoadAndNotInAScreenMode) {
    g_pCLFX->EnableScreenMode(ScreenMode::Sniper);
    SpawnOnBody(EffectId::SelfFlaming);
    EXPECT_EQ(scene.CountInstances("self_flaming"), 0u);
    g_pCLFX->DisableScreenMode(ScreenMode::Sniper);

    SpawnOnBody(EffectId::SelfFlaming);
    RunEffects(10);
    EXPECT_THAT(scene.FindInstances("self_flaming").at(0)->position, IsNear(EyeOrigin()));
    SaveAndLoad();
    EXPECT_LT(SpawnOnBody(EffectId::SelfFlaming).m_fLifetime, 0.0f);
}

// Each looks its own instance up once a frame: the glow before the owner's model, the fire before it asks whether it
// still burns.
TEST_F(BodyEffects, ABoneGlowAndThePlayersFireLookThemselvesUpOnceAFrame) {
    const auto callsOf = [](EngineCallRecorder& recorder, const EffectNode& node) {
        const std::string own = "GetInstance(" + std::to_string(node.m_hHandles[0]) + ")";
        std::vector<std::string> calls;
        for (const std::string& call : recorder.Take()) {
            const std::string name = call.substr(0, call.find('('));
            if (name == "Command") {
                // Instances are named in the order their addresses came, and a freed one's address may come again:
                // only the command's number tells.
                const size_t number = call.find(", ") + 2;
                calls.push_back("Command " + call.substr(number, call.find(',', number) - number));
            }
            if (call == own || name == "CreateInstance" || name == "GetModel" || name == "GetTagMatrix" ||
                name == "SetTransform") {
                calls.push_back(call == own ? "GetInstance" : name);
            }
        }
        return calls;
    };
    using testing::ElementsAre;

    EngineCallRecorder recorder(*gm);
    const EffectNode& glow = Spawn(EffectId::HealingBoneGlow, {.m_pOwner = &body, .m_nVariant = 1});
    EXPECT_THAT(callsOf(recorder, glow),
                ElementsAre("CreateInstance", "GetModel", "GetInstance", "GetTagMatrix", "SetTransform"));
    RunEffects(10);
    EXPECT_THAT(callsOf(recorder, glow),
                ElementsAre("GetInstance", "GetModel", "GetTagMatrix", "SetTransform", "Command 6"));
    g_pCLFX->ClearPools();
    recorder.Take();

    const EffectNode& fire = SpawnOnBody(EffectId::SelfFlaming);
    EXPECT_THAT(callsOf(recorder, fire), ElementsAre("CreateInstance", "GetInstance", "SetTransform"));
    RunEffects(10);
    EXPECT_THAT(callsOf(recorder, fire), ElementsAre("GetInstance", "SetTransform", "Command 6"));
    RemoveEntity(body);
    for (const std::string stop : {"Command 5", ""}) {
        RunEffects(10);
        std::vector<std::string> expected = {"GetInstance", "SetTransform", "Command 6"};
        if (!stop.empty()) expected.insert(expected.begin() + 1, stop);
        EXPECT_EQ(callsOf(recorder, fire), expected);
    }
}

TEST_F(BodyEffects, WaterDripsFromEachNumberedTagAndWetsOnlyANearScreen) {
    Spy({EffectId::ScreenDrop});
    world.Look({7000, 0, 0}, {-1, 0, 0});
    SpawnOnBody(EffectId::BodyWaterDrips);
    RunEffects(10, 200);
    EXPECT_EQ(scene.CountInstances("drip_water"), 3u);
    EXPECT_THAT(TakeSpawns(), SizeIs(AllOf(Ge(130), Le(170))));

    world.Look({11000, 0, 0}, {-1, 0, 0});
    RunEffects(10, 20);
    EXPECT_THAT(TakeSpawns(), IsEmpty());
}

// A drip is made as its tag is found, the owner's model being asked for before each tag, and each drip is looked up
// once a frame to follow its tag. The calls are named, and a tag search by the tag.
TEST_F(BodyEffects, DripsAreMadeTagByTagAndLookedUpOnceAFrame) {
    world.Look({20000, 0, 0}, {-1, 0, 0});
    EffectNode& node = SpawnOnBody(EffectId::BodyWaterDrips);
    const auto callsOfAnUpdate = [&] {
        EngineCallRecorder recorder(*gm);
        g_pCLFX->GetTypes()[EffectId::BodyWaterDrips].Update(node);
        std::string calls;
        for (const std::string& call : recorder.Take()) {
            const size_t quote = call.find('"');
            calls += call.starts_with("FindTag(") ? call.substr(quote + 1, call.rfind('"') - quote - 1)
                                                  : call.substr(0, call.find('('));
            calls += ' ';
        }
        return calls;
    };
    const std::string following =
        "GetInstance tag_pussy0 GetTagMatrix SetTransform Command "
        "GetInstance tag_pussy1 GetTagMatrix SetTransform "
        "GetInstance tag_pussy2 GetTagMatrix SetTransform ";
    EXPECT_EQ(
        callsOfAnUpdate(),
        "GetModel "
        "GetModel tag_pussy0 CreateInstance GetModel tag_pussy1 CreateInstance GetModel tag_pussy2 CreateInstance "
        "GetModel tag_pussy3 " +
            following);
    EXPECT_EQ(callsOfAnUpdate(), "GetModel " + following);
}

TEST_F(BodyEffects, AVariantFromADamagedSaveEndsTheEffect) {
    for (const EffectId type : {EffectId::BodySmokePuffs, EffectId::BodyWaterDrips, EffectId::HealingBoneGlow}) {
        for (const int32_t variant : {-2, 900}) {
            SpawnOnBody(type).m_nVariant = variant;
            RunEffects(10);
            EXPECT_EQ(CountEffects(), 0) << static_cast<int>(type) << " " << variant;
        }
    }
}

TEST_F(BodyEffects, ADartsTrailIsAtMost10000Long) {
    Spy({EffectId::ParticleModel});
    SpawnOnBody(EffectId::DartTrail);
    body.m_vOrigin.x = 50000;
    RunEffects(10);
    const auto& vertices = scene.frame.batches.at(0).vertices;
    EXPECT_NEAR(vertices[0].position.x, 50000, 1);
    EXPECT_NEAR(vertices[2].position.x, 40000, 1);
}

TEST_F(BodyEffects, TheDuelistHasTwoRedEyesAndSixSheetsOnTheKnife) {
    SpawnOnBody(EffectId::EyeAndKnifeGlow);
    RunEffects(10);
    EXPECT_THAT(scene.frame.lights, SizeIs(2));
    EXPECT_THAT(scene.frame.batches, SizeIs(6));
}

TEST_F(BodyEffects, AShieldHoldsTheSphereWithOneSetOfArcs) {
    SpawnOnBody(EffectId::ShieldSphere);
    RunEffects(10, 5);
    EXPECT_EQ(gm->pScene->GetEffectMode(), SceneEffectMode::Sphere);
    EXPECT_EQ(*gm->pScene->GetEffectCentre(), body.m_vOrigin);
    EXPECT_EQ(CountEffects(EffectId::SphereArcs), 1);

    RemoveEntity(body);
    RunEffects(10, 2);
    EXPECT_EQ(gm->pScene->GetEffectMode(), SceneEffectMode::Off);
    EXPECT_EQ(CountEffects(), 0);
}

TEST_F(BodyEffects, AStormStrikesTheGroundSinglyOrInPairs) {
    Spy({EffectId::LightningHit});
    for (const auto& [variant, hits, color] : {std::tuple{0, 1, 0xFF5070B0}, {3, 2, 0xFFB07050}}) {
        Spawn(EffectId::LightningStorm, {.m_vOrigin = {-9000, 1000, 0}, .m_vDir = {0, -2, 0}, .m_nVariant = variant});
        RunEffects(10);
        const auto strikes = TakeSpawns();
        ASSERT_THAT(strikes, SizeIs(hits));
        EXPECT_NEAR(strikes[0].params.m_vOrigin.y, 0.0f, 1.0f);
        EXPECT_EQ(ParamColor(strikes[0].params.m_nParam), color);
        g_pCLFX->ClearPools();
    }
}

// Strikes ask the surface manager that the game object keeps, not the game, which has one all along: while the game
// object keeps none, no strike lands.
TEST_F(BodyEffects, NoStrikeLandsWhileTheGameObjectKeepsNoSurfaceManager) {
    Spy({EffectId::LightningHit});
    world.surfaceManager = nullptr;
    Spawn(EffectId::LightningStorm, {.m_vOrigin = {-9000, 1000, 0}, .m_vDir = {0, -2, 0}, .m_nVariant = 3});
    RunEffects(10, 5);
    EXPECT_THAT(TakeSpawns(), IsEmpty());

    world.surfaceManager = &gameSide.surfaces;
    RunEffects(10);
    EXPECT_THAT(TakeSpawns(), SizeIs(2));
}

/// Where nothing is, so that every trace runs its whole way; it keeps the start and end of each.
class OpenAir final : public host::EmptyScene {
public:
    void TraceBox(TraceResult* result, XVec3 start, XVec3 end, XBBox, TraceMask, int32_t) override {
        rays.push_back({start, end});
        *result = {.endPos = end};
    }

    std::vector<std::pair<XVec3, XVec3>> rays;
};

// Each random direction of the lightning and of the loops on a sphere is its three draws divided by their length, to
// the last bit, where a multiplication by the inverse of the length differs. Around the origin every arc and trace ends
// on the direction times its reach, and an arc's last point is its end.
TEST_F(BodyEffects, LightningGoesAlongItsDrawsDividedByTheirLength) {
    constexpr int kDrawsOfAnArc = 3 + 1 + 6 * ElectricArc::kPointCount;  // its sizes, its seed and its points
    const auto draw = [](RandomGenerator& ahead) {
        const float x = ahead.NextFloatSigned();
        const float y = ahead.NextFloatSigned();
        const float z = ahead.NextFloatSigned();
        return XVec3{x, y, z};
    };
    const auto skip = [](RandomGenerator& ahead, int draws) {
        for (int n = 0; n < draws; ++n) ahead.Next();
    };
    const auto lastArc = [] { return g_pCLFX->GetArcs().GetPool().Head(); };
    CClEnt& centre = AddEntity(2);
    OpenAir air;
    IEngineScene* const level = std::exchange(gm->pScene, &air);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);

        // An aura's crackle reaches 300 from its owner, and its strike is traced 3000 out.
        g_pCLFX->ClearPools();
        air.rays.clear();
        Spawn(EffectId::ElectricAura, {.m_pOwner = &centre});
        RandomGenerator ahead = ModuleRandom();
        RunEffects(10);
        const XVec3 crackle = draw(ahead);
        skip(ahead, kDrawsOfAnArc);
        const XVec3 strike = draw(ahead);
        ASSERT_NE(lastArc(), nullptr);
        EXPECT_EQ(lastArc()->m_Points[ElectricArc::kPointCount - 1].m_vPos, Normalised(crackle) * 300.0f);
        ASSERT_THAT(air.rays, SizeIs(1));
        EXPECT_EQ(air.rays[0].second, Normalised(strike) * 3000.0f);

        // A storm without a direction strikes 5000 out, after its crackle.
        g_pCLFX->ClearPools();
        air.rays.clear();
        Spawn(EffectId::LightningStorm, {.m_nVariant = 1});
        ahead = ModuleRandom();
        RunEffects(10);
        skip(ahead, 3 + kDrawsOfAnArc);
        const XVec3 anywhere = draw(ahead);
        ASSERT_THAT(air.rays, SizeIs(1));
        EXPECT_EQ(air.rays[0].second, Normalised(anywhere) * 5000.0f);

        // One with a direction, and no crackle, strikes 3000 along it with a spread of 0.4, half of the time 2 lower.
        g_pCLFX->ClearPools();
        air.rays.clear();
        constexpr XVec3 kDown{0, -2, 0};
        Spawn(EffectId::LightningStorm, {.m_vDir = kDown, .m_nVariant = 3});
        ahead = ModuleRandom();
        RunEffects(10);
        XVec3 aimed = kDown + draw(ahead) * 0.4f;
        if (ahead.Next() & 1) aimed = aimed + XVec3{0, -2, 0};
        ASSERT_THAT(air.rays, SizeIs(1));
        EXPECT_EQ(air.rays[0].first, kDown * 50.0f);
        EXPECT_EQ(air.rays[0].second, Normalised(aimed) * 3000.0f);

        // A hit whose source is where it stands bends its arc through 100 along a direction.
        g_pCLFX->ClearPools();
        Spawn(EffectId::LightningHit, {.m_nParam = ColorParam(kArcColor)});
        ahead = ModuleRandom();
        RunEffects(10);
        ahead.Next();  // the time to the next arc
        const XVec3 control = Normalised(draw(ahead)) * 100.0f;
        ASSERT_NE(lastArc(), nullptr);
        const float t = 1.0f / (ElectricArc::kPointCount - 1);
        EXPECT_EQ(lastArc()->m_Points[1].m_vPos, Lerp(Lerp({}, control, t), Lerp(control, {}, t), t));

        // Each of the three loops on a shield's sphere of radius 700 rises from 0.9 of the radius along a direction.
        g_pCLFX->ClearPools();
        gm->pScene->SetEffectSphere(SceneEffectMode::Sphere, {}, 700.0f, 710.0f);
        Spawn(EffectId::SphereArcs);
        ahead = ModuleRandom();
        RunEffects(10);
        std::vector<XVec3> feet;
        for (int loop = 0; loop < 3; ++loop) {
            feet.push_back(Normalised(draw(ahead)) * 700.0f * 0.9f);
            skip(ahead, 3 + 1 + kDrawsOfAnArc);  // the second direction, the choice of tip, then the loop
        }
        std::vector<XVec3> starts;
        for (const ElectricArc& arc : g_pCLFX->GetArcs().GetPool()) starts.push_back(arc.m_Points[0].m_vPos);
        EXPECT_THAT(starts, testing::UnorderedElementsAreArray(feet));
    }
    gm->pScene = level;
}

TEST_F(BodyEffects, ASparkLandsInALongFrameAndFadesAtItsRate) {
    const EffectNode& spark = Spawn(EffectId::SparkStreak, {.m_vOrigin = {0, 100, 0},
                                                            .m_vDir = {0, -5000, 0},
                                                            .m_vAux = {5, 0.05f, 0.2f},
                                                            .m_nParam = 1000,
                                                            .m_fParam = 9});
    RunEffects(100);
    EXPECT_THAT(spark.m_vOrigin, IsNear({0, 10, 0}, 1.0f));
    RunEffects(100, 2);
    EXPECT_NEAR(AlphaOf(scene.frame.batches.at(0).vertices[0].color), 0.6f * 255, 2);
    RunEffects(100, 4);
    EXPECT_EQ(CountEffects(), 0);
}

// Its place, velocity, sizes, times, fade rate and gravity; no owner, no variant, and nothing else of the last vector.
TEST_F(BodyEffects, ASparkKeepsOnlyItsOwnFieldsOfTheRequest) {
    const FxSpawnParams request = RequestWithEveryField(&body);
    const EffectNode& spark = Spawn(EffectId::SparkStreak, request);
    EXPECT_EQ(spark.m_vOrigin, request.m_vOrigin);
    EXPECT_EQ(spark.m_vDir, request.m_vDir);
    EXPECT_EQ(spark.m_vAux, request.m_vAux);
    EXPECT_EQ(spark.m_nParam, request.m_nParam);
    EXPECT_EQ(spark.m_fParam, request.m_fParam);
    EXPECT_EQ(spark.m_vAux2, (XVec3{request.m_vAux2.x, 0, 0}));
    EXPECT_EQ(spark.m_pOwner, nullptr);
    EXPECT_EQ(spark.m_nVariant, 0);
}

// A landed spark's velocity becomes its direction times 100, and its side the cross product of the ways from the eye to
// tail and head, times its width; both directions are divided by their lengths.
TEST_F(BodyEffects, ALandedSparkDrawsAlongItsVelocityAcrossTheLineOfSight) {
    const XVec3 head{0, 0, 0};
    const XVec3 eye{-2000, 500, 300};
    world.Look(eye, {1, 0, 0});
    EffectNode& spark =
        Spawn(EffectId::SparkStreak, {.m_vOrigin = head, .m_vDir = {301, -400, 1200}, .m_vAux = {4, 0.05f, 0.5f}});
    spark.m_fAge = 1.0f;  // landed at once, as its flight time is 0, and its boost is over
    DrawStill();

    const XVec3 velocity = Normalised({301, -400, 1200}) * 100.0f;
    const XVec3 tail = head - velocity * 0.05f * 1.0f;
    const XVec3 side = Normalised(Cross(tail - eye, head - eye)) * 4.0f * 1.0f;
    ASSERT_THAT(scene.frame.batches, SizeIs(1));
    const auto& vertices = scene.frame.batches[0].vertices;
    ASSERT_THAT(vertices, SizeIs(6));
    const XVec3 corners[] = {tail - side, head + side, head - side, tail - side, tail + side, head + side};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(vertices[i].position, corners[i]) << i;
    EXPECT_EQ(spark.m_vDir, velocity);
}

TEST_F(BodyEffects, ARippleDrawsByQualityAndEndsWithItsOwner) {
    world.Look({-8000, 1600, 0}, {1, 0, 0});
    Spawn(EffectId::RainWave, {.m_vDir = kWorldUp, .m_pOwner = &body, .m_nVariant = 1}).m_nUser = 0.0f;
    for (const int quality : {0, 1, 2}) {
        cl_rain_quality_level->SetInt(quality);
        RunEffects(100);
        EXPECT_THAT(scene.frame.batches, SizeIs(quality));
    }
    world.Look({-1100, 100, 0}, {1, 0, 0});
    RunEffects(100);
    EXPECT_THAT(scene.frame.batches, SizeIs(1 + 9));

    RunEffects(100, 100);
    EXPECT_EQ(CountEffects(), 1);
    RemoveEntity(body);
    EXPECT_TRUE(RunUntilAllEnd(4.1f));
}

TEST_F(BodyEffects, ARippleOfTheRainLastsAsLongAsThat) {
    Spy({EffectId::ScreenDrop});
    g_pCLFX->GetWeather().SetRain(true, 0.0f);
    constexpr XVec3 kPlace{123, 0, 456};
    Spawn(EffectId::RainWave, {.m_vOrigin = kPlace, .m_vDir = kWorldUp});
    const auto isThere = [&] {
        for (const EffectNode& node : g_pCLFX->GetEffects()) {
            if (node.m_nType == EffectId::RainWave && node.m_vOrigin == kPlace) return true;
        }
        return false;
    };
    RunEffects(500, 20);
    EXPECT_TRUE(isThere());
    g_pCLFX->GetWeather().SetRain(false, 0.0f);
    RunEffects(500, 10);
    EXPECT_FALSE(isThere());
}

TEST_F(BodyEffects, ASplashOfRainHasAFarModelFrom5000On) {
    world.Look({}, {1, 0, 0});
    Spawn(EffectId::RainSplash, {.m_vOrigin = {4999, 0, 0}});
    EXPECT_EQ(scene.CountInstances("rain_splash.mif"), 1u);
    Spawn(EffectId::RainSplash, {.m_vOrigin = {5000, 0, 0}});
    EXPECT_EQ(scene.CountInstances("rain_splash2.mif"), 1u);
}

TEST_F(BodyEffects, ABoltHitsItsTargetAndArcsBack) {
    Spy({EffectId::LightningHit});
    Spawn(EffectId::LightningBolt, {.m_vOrigin = {1, 2, 3}, .m_nVariant = 1, .m_vAux2 = {4, 5, 6}});
    const FxSpawnParams hit = TakeSpawns().at(0).params;
    EXPECT_THAT(hit.m_vOrigin, IsNear({4, 5, 6}));
    EXPECT_THAT(hit.m_vAux2, IsNear({1, 2, 3}));
    EXPECT_EQ(hit.m_nVariant, 1);
}

TEST_F(BodyEffects, AWoundIsOneMarkOnTheBody) {
    SpawnOnBody(EffectId::BodyWoundMark);
    RunEffects(10);
    EXPECT_EQ(CountEffects(), 0);
    RunEffects(10);
    body.UpdateMarks(true);
    EXPECT_THAT(scene.GetModel(body.GetNumber())->marks, SizeIs(1));
}

TEST_F(BodyEffects, ALensGlintsOnlyAtAViewerBeforeIt) {
    SpawnOnBody(EffectId::GlassesGlint);
    RunEffects(10);
    const XMatrix lens = FindTagMatrix(body, "eye1").value();
    for (const auto& [side, grey] : {std::pair{1.0f, 159}, {-1.0f, 63}}) {
        world.Look(lens.GetTranslation() + lens.Row(0) * (side * 2000.0f), lens.Row(0) * -side);
        RunEffects(10);
        ASSERT_THAT(scene.frame.batches, SizeIs(2));
        EXPECT_EQ(scene.frame.batches[0].vertices[0].color, PackGrey(0x7F, grey));
    }
}

TEST_F(BodyEffects, ACurtainWetsTheGroundAlongItsOwner) {
    Spy({EffectId::RainWave, EffectId::FixedParticleModel});
    body.m_vOrigin.y = 2000;
    body.current.box = {{0, 0, 0}, {1200, 0, 0}};
    SpawnOnBody(EffectId::RainCurtain);
    const auto ripples = TakeSpawns(EffectId::RainWave);
    ASSERT_THAT(ripples, SizeIs(3));
    EXPECT_THAT(ripples[0].params.m_vOrigin, IsNear({1800, 100, 0}, 1.0f));
    EXPECT_THAT(ripples[2].params.m_vOrigin, IsNear({3400, 100, 0}, 1.0f));
    RunEffects(10);
    EXPECT_THAT(scene.frame.batches, SizeIs(3));
}

// A puff asks for its model once a frame: it tells it to stop once its emission time has run out, moves it, and asks
// whether it still shows something. Without its model it ends there.
TEST_F(BodyEffects, ADustPuffLooksItsModelUpOnceAFrame) {
    EffectNode& puff = Spawn(EffectId::DustPuff, {.m_vOrigin = {3000, 0, 0}, .m_vDir = {100, 0, 0}, .m_fParam = 2.0f});
    const std::string lookUp = "GetInstance(" + std::to_string(puff.m_hHandles[0]) + ")";
    const std::string stop = "Command(instance#0, 5, false, false, false)";
    const std::string isRunning = "Command(instance#0, 6, false, false, false)";
    const auto update = [&] {
        EngineCallRecorder recorder(*gm);
        const bool goesOn = g_pCLFX->GetTypes()[EffectId::DustPuff].Update(puff);
        std::vector<std::string> calls = recorder.Take();
        // The place is what the puff's own motion gives; here only the order of the calls counts.
        for (std::string& call : calls) {
            if (call.starts_with("SetTransform(")) call = "SetTransform";
        }
        return std::pair{goesOn, calls};
    };
    using Calls = std::vector<std::string>;
    EXPECT_EQ(update().second, (Calls{lookUp, "SetTransform", isRunning}));
    puff.m_fParam = -1.0f;
    EXPECT_EQ(update().second, (Calls{lookUp, stop, "SetTransform", isRunning}));

    gm->pScene->DeleteInstance(puff.m_hHandles[0]);
    const XVec3 place = puff.m_vOrigin;
    EXPECT_EQ(update(), (std::pair{false, Calls{lookUp}}));
    EXPECT_EQ(puff.m_vOrigin, place);
}

TEST_F(BodyEffects, ASecondPowerUpRestartsTheFirstEvenAfterALoad) {
    for (const EffectId type : {EffectId::PowerUpScreenOverlay, EffectId::DamagePowerUpView}) {
        const auto setSeconds = [](float seconds) {
            game_cfg_zeltdoc_max_time->SetFloat(seconds);
            game_cfg_zeltdamage_max_time->SetFloat(seconds);
        };
        setSeconds(-1.0f);
        Spawn(type);
        RunEffects(100);
        EXPECT_EQ(CountEffects(), 0);

        setSeconds(2.0f);
        Spawn(type);
        RunEffects(100, 10);
        SaveAndLoad();
        Spawn(type);
        RunEffects(100, 19);
        EXPECT_EQ(CountEffects(), 1);
        RunEffects(100, 2);
        EXPECT_EQ(CountEffects(), 0);
        EXPECT_TRUE(g_pCLFX->GetScreenModes().IsEmpty());
    }
}

TEST_F(BodyEffects, ACharacterHasEachSignOnceUntilItIsSwitchedOff) {
    const auto request = [&](EffectId type, XVec3 values) -> EffectNode& {
        return Spawn(type, {.m_vOrigin = values, .m_pOwner = &body});
    };
    request(EffectId::OverheadLight, {1.7f, 10, 0});
    // A repeat and a switch-off of a sign that is not there leave at once, without an update of their own.
    EXPECT_EQ(request(EffectId::OverheadLight, {1, 10, 0}).m_fLifetime, -1.0f);
    EXPECT_EQ(request(EffectId::OverheadLight, {0, 10, 1}).m_fLifetime, -1.0f);
    RunEffects(10);
    ASSERT_THAT(scene.frame.lights, SizeIs(1));
    EXPECT_EQ(scene.frame.lights[0].blue, 1.0f);
    EXPECT_THAT(scene.frame.lights[0].position, IsNear({3600, 2000, 0}));
    request(EffectId::OverheadLight, {1, 10, 1});
    RunEffects(10);
    EXPECT_EQ(CountEffects(), 0);

    for (const XVec3 bad : {XVec3{9, 10, 0}, {1e30f, 10, 0}, {1, -4, 0}}) request(EffectId::PowerUpAura, bad);
    RunEffects(10);
    EXPECT_EQ(CountEffects(), 0);
    EXPECT_EQ(scene.CountInstances("sfx_zelt"), 0u);
}

// The overhead light stands 2000 up and 600 along F / |F|; the aura's light circles at 400 along R / |R|, R being F
// turned about S / |S| by 150 age degrees, and bobs at 1600 + 400 sin(0.3 age). F and S, the forward and side axes of
// the owner's angles, are a little off unit length for these angles, so a product with the inverse length, or a turn
// without the division, differs in the last bits.
TEST_F(BodyEffects, SignLightsFollowTheirOwnersAxesDividedByTheirLengths) {
    const XEuler turns[] = {{.yaw = -17.9f, .pitch = 33.3f, .roll = 4.0f}, {.yaw = 61.3f, .pitch = 211.7f}};
    for (const XEuler& angles : turns) {
        SCOPED_TRACE(testing::Message() << "pitch " << angles.pitch);
        body.m_vAngles = angles;
        const XVec3 f = angles.ToForward();
        const XVec3 s = angles.ToSide();
        for (const EffectId type : {EffectId::OverheadLight, EffectId::PowerUpAura}) {
            constexpr float kAge = 1.7f;
            Spawn(type, {.m_vOrigin = {0, 10, 0}, .m_pOwner = &body}).m_fAge = kAge;
            DrawStill();
            ASSERT_THAT(scene.frame.lights, SizeIs(1));
            const XVec3 position = scene.frame.lights[0].position;
            g_pCLFX->ClearPools();
            if (type == EffectId::OverheadLight) {
                const XVec3 expected = body.m_vOrigin + XVec3{0, 2000, 0} + (f / f.Length()) * 600.0f;
                EXPECT_EQ(position, expected);
                continue;
            }
            const XMatrix turn = XMatrix::MakeRotationAxis(s / s.Length(), 150.0f * kAge * kPi / 180.0f);
            const XVec3 r = turn.TransformNormal(f);
            const XVec3 bob{0, 1600.0f + 400.0f * std::sin(0.3f * kAge), 0};
            const XVec3 expected = body.m_vOrigin + (r / r.Length()) * 400.0f + bob;
            EXPECT_EQ(position, expected);
        }
    }
}

TEST_F(BodyEffects, BubblesAndSteamLookTheirSystemsUpOnceAFrameOnTheirOwnerAndAfterIt) {
    using enum EffectId;
    const struct {
        EffectId type;
        int32_t owner;
        std::ptrdiff_t systems;
    } rows[] = {{TorpedoBubbles, 2, 2}, {SteamJet, 3, 1}};
    for (const auto& row : rows) {
        CClEnt& owner = AddEntity(row.owner, {3000, 0, 0});
        Spawn(row.type, {.m_pOwner = &owner});
        const auto lookUps = [&] {
            EngineCallRecorder recorder(*gm);
            RunEffects(20);
            return std::ranges::count_if(recorder.Take(),
                                         [](const std::string& call) { return call.starts_with("GetInstance("); });
        };
        EXPECT_EQ(lookUps(), row.systems) << static_cast<int>(row.type);
        RemoveEntity(owner);
        EXPECT_EQ(lookUps(), row.systems) << static_cast<int>(row.type);
        EXPECT_EQ(CountEffects(row.type), 1);
        g_pCLFX->ClearPools();
    }
}

TEST_F(BodyEffects, VideosPauseTheGameAndGiveTheVolumesBack) {
    for (const bool isMenuOpen : {false, true}) {
        world.isInGameMenuOpen = isMenuOpen;
        gm->pCvars->SetFloat("cl_vol_ambient", 0.4f);
        gm->pCvars->SetFloat("cl_vol_stream", 0.3f);
        Spawn(EffectId::InGameVideo);
        RunEffects(100);
        Spawn(EffectId::InGameVideo);
        RunEffects(100, 3);
        EXPECT_TRUE(gm->IsPaused());
        EXPECT_EQ(cl_vol_ambient->floatValue, 0.0f);
        EXPECT_EQ(cl_vol_stream->floatValue, cl_vol_snd->floatValue);

        RunEffects(100, 3);
        EXPECT_EQ(CountEffects(), 0) << "a video that never plays is given up after half a second";
        EXPECT_EQ(gm->IsPaused(), isMenuOpen);
        EXPECT_FLOAT_EQ(cl_vol_ambient->floatValue, 0.4f);
        EXPECT_FLOAT_EQ(cl_vol_stream->floatValue, 0.3f);
    }
}

}  // namespace
