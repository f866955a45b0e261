#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Blasts.h"
#include "cl/effects/kit/Fire.h"
#include "tests/cl/effects/EffectsRig.h"
#include "tests/support/EngineCallRecorder.h"
#include "tests/support/NoLevel.h"

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using testing::SizeIs;
using enum EffectId;

namespace {

class Explosions : public EffectsTest {
protected:
    static ISceneInstance& ModelOf(const EffectNode& node) { return *FindInstance(node.m_hHandles[0]); }
    float SizeOf(const char* model) { return scene.FindInstances(model).at(0)->particles->controls.size; }
};

/// Ground that slopes the same way everywhere, halfway down each trace, so that no way along it is an axis.
class SlopedGround final : public host::EmptyScene {
public:
    static constexpr XVec3 kNormal{0.6f, 0.8f, 0.0f};

    void TraceBox(TraceResult* result, XVec3 start, XVec3 end, XBBox, TraceMask, int32_t) override {
        *result = {.fraction = 0.5f, .endPos = (start + end) * 0.5f, .normal = kNormal};
    }
};

/// The same slope for every trace, amid the level's own instances.
class SlopeInTheLevel final : public host::EmptyScene {
public:
    explicit SlopeInTheLevel(IEngineScene& level) : m_Level(level) {}

    ISceneInstance* GetInstance(InstanceHandle instance) override { return m_Level.GetInstance(instance); }
    void TraceBox(TraceResult* result, XVec3 start, XVec3 end, XBBox box, TraceMask mask, int32_t reserved) override {
        m_Slope.TraceBox(result, start, end, box, mask, reserved);
    }

private:
    IEngineScene& m_Level;
    SlopedGround m_Slope;
};

TEST_F(Explosions, EachStartsWithItsChildren) {
    const struct {
        EffectId type;
        int32_t variant;
        std::map<EffectId, int> children;
    } rows[] = {
        {GroundExplosion, 0, {{ThermalBlast, 1}}},
        {FuelExplosion, 0, {{FireTrail, 100}, {GroundFire, 3}, {ThermalBlast, 1}}},
        {SmokeCloudBlast, 0, {{FireBurst, 1}, {DriftingSmoke, 5}, {TrailPiece, 10}}},
        {FuelBurst, 0, {{FireBurst, 1}, {BurningDrop, 5}, {GrowingPlume, 7}}},
        {HeavyConcreteImpact, 0, {{GroundExplosion, 1}, {TrailPiece, 20}, {Debris, 30}}},
        {HeavySandImpact, 0, {{DustQuad, 15}, {Debris, 30}, {FireBurst, 1}}},
        {SandOrWaterHit, 1, {{DustQuad, 5}}},
        {WreckBurst, 0, {{FireBurst, 3}, {FlamePuff, 5}, {WreckSmoke, 1}}},
        {ConcreteExplosion, 0, {{FireBurst, 1}, {DustQuad, 15}, {Debris, 40}}},
        {MetalExplosion, 0, {{FireBurst, 1}, {TrailPiece, 10}, {Debris, 20}}},
        {MetalExplosion, 1, {{Debris, 20}}},
        {MetalBlast, 2, {{FireBurst, 1}, {Debris, 5}}},
        {BuildingExplosion, 0, {{FireBurst, 1}, {FlyingDust, 15}, {DriftingSmoke, 13}, {FlyingChunk, 70}}},
        {FireworkBurst, 0, {{Spark, 80}}},
        {LargeExplosion, 0, {{FireBurst, 1}, {DriftingSmoke, 5}, {TrailPiece, 10}, {Debris, 7}, {ThermalBlast, 1}}},
        {LargeExplosion, 1, {{FireBurst, 1}, {DriftingSmoke, 2}, {TrailPiece, 10}, {ThermalBlast, 1}}},
        {BlownApart, 0, {{FireBurst, 3}, {Brick, 40}, {Debris, 30}, {FlamePuff, 15}, {ThermalBlast, 1}}},
        {ConcreteDustBurst, 0, {{TrailPiece, 15}, {Debris, 30}}},
        {VehicleDestroyed, 0, {{MetalExplosion, 1}, {TrailPiece, 15}, {SparkStreak, 45}, {SmokeColumn, 1}}},
        {RockBlast, 0, {{Debris, 15}}},
        {BuildingBlast, 1, {{Debris, 8}, {Brick, 30}}},
    };
    CClEnt& owner = AddEntity(1);
    for (const auto& row : rows) {
        RestartManager();
        SpyOnAllBut({row.type});
        Spawn(row.type, {.m_vDir = kWorldUp, .m_pOwner = &owner, .m_nVariant = row.variant});
        std::map<EffectId, int> children;
        for (const Spawned& child : TakeSpawns()) ++children[child.type];
        EXPECT_EQ(children, row.children) << static_cast<int>(row.type);
    }
}

TEST_F(Explosions, SomeHandTheirOwnRequestOnToTheirDebris) {
    Spy({Debris});
    for (const EffectId type :
         {HeavyConcreteImpact, HeavySandImpact, OpenGroundExplosion, ConcreteExplosion, LargeExplosion, RockBlast}) {
        Spawn(type, {.m_vDir = kWorldUp, .m_vAux = {7, 8, 9}, .m_nParam = 5, .m_fParam = 6});
        const std::vector<Spawned> pieces = TakeSpawns(Debris);
        ASSERT_THAT(pieces, Not(IsEmpty())) << static_cast<int>(type);
        for (const Spawned& piece : pieces) {
            EXPECT_EQ(piece.params.m_vAux, (XVec3{7, 8, 13})) << static_cast<int>(type);
            EXPECT_EQ(piece.params.m_nParam, 5) << static_cast<int>(type);
            EXPECT_EQ(piece.params.m_fParam, 6.0f) << static_cast<int>(type);
        }
        g_pCLFX->ClearPools();
    }
}

TEST_F(Explosions, EachLightHasItsColourAndReachForItsAge) {
    const struct {
        EffectId type;
        float age, red, radius;
    } rows[] = {
        {GroundExplosion, 0.165f, 0.3f, 7500}, {OpenGroundExplosion, 0.3f, 0.6f, 10000},
        {FireBlast, 0.5f, 0.4f, 3750},         {LongBlast, 0.5f, 0.4f, 750},
        {BuildingExplosion, 5, 0.8f, 27500},   {BuildingBlast, 0.75f, 0.5f, 45000},
        {RockBlast, 0.25f, 0.3f, 7500},
    };
    for (const auto& row : rows) {
        g_pCLFX->ClearPools();
        Spawn(row.type, {.m_vDir = kWorldUp}).m_fAge = row.age;
        DrawStill();
        ASSERT_THAT(scene.frame.lights, SizeIs(1)) << static_cast<int>(row.type);
        EXPECT_NEAR(scene.frame.lights[0].red, row.red, 0.001f) << static_cast<int>(row.type);
        EXPECT_NEAR(scene.frame.lights[0].radius, row.radius, 0.1f) << static_cast<int>(row.type);
    }
}

// A step past ten seconds the building's light would turn less than black and reach past 40000; it stops at both.
TEST_F(Explosions, ABuildingsLightEndsAtBlackAndItsFullReach) {
    for (const float age : {10.0f, 10.5f}) {
        g_pCLFX->ClearPools();
        Spawn(BuildingExplosion, {.m_vDir = kWorldUp}).m_fAge = age;
        DrawStill();
        ASSERT_THAT(scene.frame.lights, SizeIs(1)) << age;
        EXPECT_EQ(scene.frame.lights[0].red, 0.0f) << age;
        EXPECT_EQ(scene.frame.lights[0].blue, 0.0f) << age;
        EXPECT_EQ(scene.frame.lights[0].radius, 40000.0f) << age;
        EXPECT_EQ(CountEffects(BuildingExplosion), 0) << age;
    }
}

// The share of the flash that is spent is the age times 3.030303, which is not the age / 0.33 in every bit.
TEST_F(Explosions, AGrenadeFlashFadesByItsAgeTimesItsRate) {
    for (const float age : {0.1f, 0.2f}) {
        g_pCLFX->ClearPools();
        Spawn(GroundExplosion, {.m_vDir = kWorldUp}).m_fAge = age;
        DrawStill();
        const float spent = age * 3.030303f;
        ASSERT_THAT(scene.frame.lights, SizeIs(1)) << age;
        EXPECT_EQ(scene.frame.lights[0].red, 0.6f * (1.0f - spent)) << age;
        EXPECT_EQ(scene.frame.lights[0].radius, 5000.0f + 5000.0f * spent) << age;
    }
}

// A building blast spends its flash by the age times 0.6666667, which is not 1 - age / 1.5 in every bit.
TEST_F(Explosions, ABuildingBlastFlashFadesByItsAgeTimesItsRate) {
    for (const float age : {0.1f, 0.3f, 1.2f}) {
        g_pCLFX->ClearPools();
        Spawn(BuildingBlast, {.m_vDir = kWorldUp}).m_fAge = age;
        DrawStill();
        const float spent = age * 0.6666667f;
        ASSERT_THAT(scene.frame.lights, SizeIs(1)) << age;
        EXPECT_EQ(scene.frame.lights[0].red, 1.0f * (1.0f - spent)) << age;
        EXPECT_EQ(scene.frame.lights[0].green, 0.6f * (1.0f - spent)) << age;
        EXPECT_EQ(scene.frame.lights[0].radius, 30000.0f * (1.0f + spent)) << age;
    }
}

TEST_F(Explosions, AThermalBlastLooksItsModelUpOnceToPlaceAndSizeIt) {
    EngineCallRecorder recorder(*gm);
    Spawn(ThermalBlast, {.m_vDir = kWorldUp, .m_vAux = {.x = 1.5f}});
    std::vector<std::string> names;
    for (const std::string& call : recorder.Take()) {
        const std::string name = call.substr(0, call.find('('));
        if (name == "CreateInstance" || name == "GetInstance" || name == "SetTransform" || name == "Command") {
            names.push_back(name);
        }
    }
    EXPECT_THAT(names, testing::ElementsAre("CreateInstance", "GetInstance", "SetTransform", "Command"));
    EXPECT_EQ(SizeOf("mifs/sfx/boom_thermo.mif"), 1.5f);
}

TEST_F(Explosions, AGrenadeKeepsOnlyItsPlaceDirectionAuxAndVariantOfItsRequest) {
    Spy({ThermalBlast});
    const FxSpawnParams request = RequestWithEveryField(&AddEntity(1));
    const EffectNode& grenade = Spawn(GroundExplosion, request);
    EXPECT_EQ(grenade.m_vOrigin, request.m_vOrigin);
    EXPECT_EQ(grenade.m_vDir, request.m_vDir);
    EXPECT_EQ(grenade.m_vAux, request.m_vAux);
    EXPECT_EQ(grenade.m_nVariant, request.m_nVariant);
    EXPECT_EQ(grenade.m_pOwner, nullptr);
    EXPECT_EQ(grenade.m_nParam, 0);
    EXPECT_EQ(grenade.m_fParam, 0.0f);
    EXPECT_EQ(grenade.m_vAux2, XVec3{});
}

TEST_F(Explosions, ALargeExplosionAndASparkBurstKeepOnlyTheirPlaceDirectionAndVariantOfTheirRequest) {
    const struct {
        EffectId type;
        int32_t keptVariant;
        float lifetime;
    } rows[] = {{LargeExplosion, 2, 1.5f}, {FireworkBurst, 0, kUnlimitedLifetime}};
    const FxSpawnParams request = RequestWithEveryField(&AddEntity(1));
    for (const auto& row : rows) {
        g_pCLFX->ClearPools();
        const EffectNode& node = Spawn(row.type, request);
        EXPECT_EQ(node.m_vOrigin, request.m_vOrigin) << static_cast<int>(row.type);
        EXPECT_EQ(node.m_vDir, request.m_vDir) << static_cast<int>(row.type);
        EXPECT_EQ(node.m_nVariant, row.keptVariant) << static_cast<int>(row.type);
        EXPECT_EQ(node.m_fLifetime, row.lifetime) << static_cast<int>(row.type);
        EXPECT_EQ(node.m_pOwner, nullptr) << static_cast<int>(row.type);
        EXPECT_EQ(node.m_vAux, XVec3{}) << static_cast<int>(row.type);
        EXPECT_EQ(node.m_nParam, 0) << static_cast<int>(row.type);
        EXPECT_EQ(node.m_fParam, 0.0f) << static_cast<int>(row.type);
        EXPECT_EQ(node.m_vAux2, XVec3{}) << static_cast<int>(row.type);
    }
}

// A saved game holds the acceleration bit for bit, and -0 is not the 0 of a jet that does not fall.
TEST_F(Explosions, AConcreteDustJetDoesNotFall) {
    Spy({TrailPiece});
    Spawn(ConcreteDustBurst, {.m_pOwner = &AddEntity(1)});
    const std::vector<Spawned> jets = TakeSpawns(TrailPiece);
    ASSERT_THAT(jets, SizeIs(15));
    for (const Spawned& jet : jets) {
        EXPECT_EQ(jet.params.m_vAux.x, 0.3f);
        EXPECT_EQ(jet.params.m_vAux.y, 0.0f);
        EXPECT_FALSE(std::signbit(jet.params.m_vAux.y));
        EXPECT_THAT(jet.params.m_vAux.z, AllOf(Ge(1.0f), Le(3.0f)));
        EXPECT_EQ(jet.params.m_nVariant, 0);
    }
}

// Without the pieces, placing the three still looks up their handle, -1.
TEST_F(Explosions, AGrenadeCreatesItsThreeModelsBeforeItPlacesThem) {
    Spy({ThermalBlast});
    const std::vector<std::string> withPieces = {
        "CreateInstance", "CreateInstance", "CreateInstance", "GetInstance",  "SetTransform",
        "GetInstance",    "SetTransform",   "GetInstance",    "SetTransform",
    };
    const std::vector<std::string> withoutPieces = {
        "CreateInstance", "CreateInstance", "GetInstance(-1)", "GetInstance",
        "SetTransform",   "GetInstance",    "SetTransform",
    };
    for (const auto& [variant, expected] : {std::pair{0, withPieces}, {1, withoutPieces}}) {
        EngineCallRecorder recorder(*gm);
        Spawn(GroundExplosion, {.m_vDir = kWorldUp, .m_nVariant = variant});
        std::vector<std::string> placing;
        for (const std::string& call : recorder.Take()) {
            const std::string operation = call == "GetInstance(-1)" ? call : call.substr(0, call.find('('));
            if (operation == "CreateInstance" || operation.starts_with("GetInstance") || operation == "SetTransform") {
                placing.push_back(operation);
            }
        }
        EXPECT_EQ(placing, expected) << variant;
    }
}

TEST_F(Explosions, AGrenadeShakesOnlyANearCameraThatAllowsIt) {
    Spawn(GroundExplosion, {.m_vOrigin = {16000, 0, 0}, .m_vDir = kWorldUp});
    DrawStill();
    EXPECT_TRUE(world.shake[0].IsZero());
    Spawn(GroundExplosion, {.m_vOrigin = {9000, 0, 0}, .m_vDir = kWorldUp});
    DrawStill();
    EXPECT_FALSE(world.shake[0].IsZero());
    cl_fx_earthquake->SetInt(0);
    DrawStill();
    EXPECT_TRUE(world.shake[0].IsZero());
}

TEST_F(Explosions, AVariantOutsideItsTableShowsNoModel) {
    Spy({Debris, Brick, FlamePuff});
    CClEnt& owner = AddEntity(1);
    for (const EffectId type : {SandOrWaterHit, ThermalBlast, BuildingBlast, WreckSmoke, ContainerBurst}) {
        EXPECT_EQ(FindInstance(Spawn(type, {.m_pOwner = &owner, .m_nVariant = 3}).m_hHandles[0]), nullptr);
    }
    RunEffects(50, 5);
    EXPECT_THAT(TakeSpawns(FlamePuff), IsEmpty());
    EXPECT_EQ(CountEffects(ContainerBurst), 0);
}

TEST_F(Explosions, RubbleRestsAtItsSecondLandingAndSinksBeforeItsEnd) {
    for (const EffectId type : {Brick, Debris}) {
        EffectNode& piece = Spawn(type, {.m_vOrigin = {0, 2000, 0}, .m_vDir = {1000, 0, 0}, .m_vAux = {.z = 20}});
        RunEffects(20, 100);
        const XVec3 rest = piece.m_vOrigin;
        const XEuler angles = ModelOf(piece).GetAngles();
        EXPECT_EQ(piece.m_nUser, -2.0f);
        EXPECT_NEAR(rest.y, 0.0f, 15.0f);

        RunEffects(50, 125);
        EXPECT_EQ(piece.m_vOrigin, rest);
        EXPECT_EQ(ModelOf(piece).GetAngles(), angles);
        RunEffects(50, 25);
        EXPECT_NEAR(piece.m_vOrigin.y, rest.y - 300.0f, 16.0f);
        RunEffects(50, 12);
        EXPECT_EQ(CountEffects(), 0);
    }
}

TEST_F(Explosions, ABrickTakesOnlyItsPlaceVelocityAndVariantOfTheRequest) {
    CClEnt& owner = AddEntity(7);
    const EffectNode& brick = Spawn(Brick, {.m_vOrigin = {1, 2000, 3},
                                            .m_vDir = {4, 5, 6},
                                            .m_pOwner = &owner,
                                            .m_nVariant = 1,
                                            .m_nParam = 5,
                                            .m_fParam = 6,
                                            .m_vAux2 = {9, 9, 9}});
    EXPECT_EQ(brick.m_pOwner, nullptr);
    EXPECT_EQ(brick.m_vOrigin, (XVec3{1, 2000, 3}));
    EXPECT_EQ(brick.m_vDir, (XVec3{4, 5, 6}));
    EXPECT_EQ(brick.m_nVariant, 1);
    EXPECT_EQ(brick.m_nUser, 0.0f);
    EXPECT_EQ(brick.m_fLifetime, 20.0f);
    EXPECT_EQ(brick.m_nParam, 0);
    EXPECT_EQ(brick.m_fParam, 0.0f);
    EXPECT_EQ(brick.m_vAux2, XVec3{});
}

// A frame of a brick: it is looked up, moved and traced, then its angles are read; placing it looks it up again.
TEST_F(Explosions, ABrickReadsItsAnglesAfterItsTraceAndLooksItselfUpToBePlaced) {
    EffectNode& brick = Spawn(Brick, {.m_vOrigin = {0, 2000, 0}, .m_vDir = {1000, 0, 0}});
    DrawStill();
    const std::string handle = "(" + std::to_string(brick.m_hHandles[0]) + ")";
    const std::vector<std::string> expected = {"GetInstance" + handle, "TraceBox(out, ",
                                               "GetTransform(instance#0, null, out, null)", "GetInstance" + handle,
                                               "SetTransform(instance#0, "};

    EngineCallRecorder recorder(*gm);
    RunEffects(10);
    std::vector<std::string> calls = recorder.Take();
    for (std::string& call : calls) call.erase(std::min(call.find('['), call.size()));
    EXPECT_EQ(calls, expected);
}

// Bricks, plain debris and bouncing sparks take away the normal times the loss times the speed along the normal;
// pieces of debris the loss times that speed times the normal. On a slope the two round apart in the last bit. In a
// frame without time each meets the slope, which is a wall to all of them, and nothing falls.
TEST_F(Explosions, EachPieceBouncesOffASlopeByItsOwnOrderOfProducts) {
    constexpr XVec3 kVelocity{-3000, -3000, 0};
    const XVec3& normal = SlopedGround::kNormal;
    const float speedAlong = Dot(kVelocity, normal);
    const auto bounceOnce = [&](EffectId type) -> const EffectNode& {
        g_pCLFX->ClearPools();
        const EffectNode& piece = Spawn(type, {.m_vOrigin = {0, 2000, 0}, .m_vDir = kVelocity, .m_vAux = {.z = 13}});
        SlopeInTheLevel slope(*gm->pScene);
        IEngineScene* const level = std::exchange(gm->pScene, &slope);
        DrawStill();
        gm->pScene = level;
        return piece;
    };

    const struct {
        EffectId type;
        XVec3 velocity;
    } rows[] = {
        {Brick, kVelocity - normal * 1.2f * speedAlong},
        {BouncingDebris, kVelocity - normal * 1.2f * speedAlong},
        {Debris, kVelocity - 1.2f * speedAlong * normal},
    };
    for (const auto& row : rows) EXPECT_EQ(bounceOnce(row.type).m_vDir, row.velocity) << static_cast<int>(row.type);

    // A spark keeps 0.4 + 0.6 r of what the bounce leaves.
    RandomGenerator ahead = ModuleRandom();
    ahead.NextFloat();  // its lifetime
    ahead.Next();       // its flicker's phase
    const float kept = 0.4f + 0.6f * ahead.NextFloat();
    EXPECT_EQ(bounceOnce(BouncingSpark).m_vDir, (kVelocity - normal * 1.7f * speedAlong) * kept);
}

TEST_F(Explosions, APieceOfDebrisTakesOnlyItsOwnFieldsOfTheRequest) {
    const EffectNode& piece = Spawn(Debris, {.m_vOrigin = {1, 2, 3},
                                             .m_vDir = {4, 5, 6},
                                             .m_vAux = {7, 8, 13},
                                             .m_nVariant = kMetalDebris,
                                             .m_nParam = 5,
                                             .m_fParam = 6,
                                             .m_vAux2 = {9, 9, 9}});
    EXPECT_EQ(piece.m_vOrigin, (XVec3{1, 2, 3}));
    EXPECT_EQ(piece.m_vDir, (XVec3{4, 5, 6}));
    EXPECT_EQ(piece.m_vAux, (XVec3{7, 8, 13}));
    EXPECT_EQ(piece.m_nVariant, kMetalDebris);
    EXPECT_EQ(piece.m_nParam, 0);
    EXPECT_EQ(piece.m_fParam, 0.0f);
    EXPECT_EQ(piece.m_vAux2, XVec3{});
}

// A frame of a piece: it is looked up, traced, turned and placed. A burning one then looks up its flames, lays them
// along its path (once, for 20 units at a spacing of 200) and sizes them by the piece's box; from its life span on it
// stops them and lasts while they run. A plain piece asks for no flames, and ends at its life span.
TEST_F(Explosions, APieceOfDebrisAsksTheEngineInTheOrderOfItsSteps) {
    const std::vector<std::string> flying = {"TraceBox(out, ", "GetTransform(instance#0, null, out, null)",
                                             "SetTransform(instance#0, "};
    const std::vector<std::string> flames = {"SetTransform(instance#1, ",  "Command(instance#1, 7, ",
                                             "GetWorldBox(instance#0, 1)", "Command(instance#1, 13, ",
                                             "Command(instance#1, 10, ",   "Command(instance#1, 11, "};
    const std::vector<std::string> stop = {"Command(instance#1, 5, false, false, false)",
                                           "Command(instance#1, 6, false, false, false)"};
    const struct {
        int32_t variant;
        float age;
    } rows[] = {{kMetalDebris | kBurningDebris, 1.0f}, {kMetalDebris | kBurningDebris, 13.0f}, {kMetalDebris, 13.0f}};
    for (const auto& [variant, age] : rows) {
        g_pCLFX->ClearPools();
        EffectNode& piece = Spawn(
            Debris, {.m_vOrigin = {0, 2000, 0}, .m_vDir = {1000, 0, 0}, .m_vAux = {.z = 13}, .m_nVariant = variant});
        DrawStill();
        piece.m_fAge = age;
        const auto handle = [&](int index) { return "(" + std::to_string(piece.m_hHandles[index]) + ")"; };
        std::vector<std::string> expected = {"GetInstance" + handle(0)};
        expected.insert(expected.end(), flying.begin(), flying.end());
        if (variant & kBurningDebris) {
            expected.push_back("GetInstance" + handle(1));
            expected.insert(expected.end(), flames.begin(), flames.end());
            if (age >= 13.0f) expected.insert(expected.end(), stop.begin(), stop.end());
        } else {
            expected.push_back("DeleteInstance" + handle(0));
        }

        EngineCallRecorder recorder(*gm);
        RunEffects(10);
        std::vector<std::string> calls = recorder.Take();
        for (std::string& call : calls) call.erase(std::min(call.find('['), call.size()));
        EXPECT_EQ(calls, expected) << variant << " at " << age;
    }
}

// d is the box of the piece: 13 takes |d| / 1700, 10 takes (0.001 d.x, 0.002 d.y, 0.001 d.z) and 11 takes
// (1, 0.5 + 0.0004 d.y, 1).
TEST_F(Explosions, ABurningPieceHasFlamesAsLargeAsItselfThatItOutlivesUntilTheyDieOut) {
    EffectNode& piece = Spawn(Debris, {.m_vOrigin = {0, 2000, 0},
                                       .m_vDir = {1000, 0, 0},
                                       .m_vAux = {.z = 13},
                                       .m_nVariant = kMetalDebris | kBurningDebris});
    RunEffects(10);
    const XVec3 box = ModelOf(piece).GetWorldBox().Size();
    const host::ParticleControls& controls = scene.FindInstances("flaming2").at(0)->particles->controls;
    EXPECT_EQ(controls.size, std::sqrt(box.x * box.x + box.y * box.y + box.z * box.z) / 1700.0f);
    EXPECT_EQ(controls.volume, (XVec3{box.x * 0.001f, box.y * 0.002f, box.z * 0.001f}));
    EXPECT_EQ(controls.stretch, (XVec3{1.0f, 0.5f + 0.0004f * box.y, 1.0f}));

    piece.m_fAge = 13.0f;
    RunEffects(10);
    ASSERT_EQ(CountEffects(Debris), 1) << "its flames still burn";
    EXPECT_TRUE(RunUntilAllEnd(10.0f));
}

TEST_F(Explosions, SmokeSwellsOverItsGrowthTimeIfItHasOne) {
    // Without a growth time, as in the weak jets of a large explosion, the size would be infinite. A negative one
    // shrinks the column: 1 + 2 / -4, times 3000 / 6000.
    for (const auto& [growthTime, size] : {std::pair{4.0f, 0.75f}, {0.0f, 0.5f}, {-4.0f, 0.25f}}) {
        g_pCLFX->ClearPools();
        EffectNode& smoke = Spawn(DriftingSmoke, {.m_vAux = {0, 4, 3000}, .m_nVariant = 1});
        RunEffects(50, 5);
        smoke.m_vAux.y = growthTime;
        smoke.m_fAge = 2.0f;
        DrawStill();
        EXPECT_FLOAT_EQ(SizeOf("expl_smoke3"), size);
    }
}

TEST_F(Explosions, AScaledColumnIsSizedByItsRadiusTimesTheFloatNearestOneIn6000) {
    Spawn(DriftingSmoke, {.m_vAux = {0, 4, 1006}, .m_nVariant = 1});
    DrawStill();
    // Divided by 6000, the radius would give 0.167666674.
    EXPECT_EQ(SizeOf("expl_smoke3"), 0.167666659f);
}

TEST_F(Explosions, ADustQuadGrowsFromItsFootAndFades) {
    Spawn(DustQuad, {.m_vDir = {0, 100, 0}, .m_vAux = {10, 3, 2}, .m_vAux2 = {0, 0, 1}}).m_fAge = 1.0f;
    DrawStill();
    ASSERT_THAT(scene.frame.batches, SizeIs(1));
    EXPECT_THAT(scene.frame.batches[0].vertices[0].position, IsNear({-20, 200, 0}));
    EXPECT_EQ(scene.frame.batches[0].vertices[0].color, 0x3F7F7F7Fu);
}

// f = 1 - age / lifetime and g = f + (1 - f) Y; S = normalise(D x F) W g and T = D g; the corners o - S + T, o - S,
// o + S + T and o + S go over as P0 P1 P2 P3 P2 P1. Taken as 1 + (Y - 1) times the time gone, g rounds otherwise.
TEST_F(Explosions, ADustQuadGrowsAsTheTimeLeftPlusItsFactorTimesTheTimeGone) {
    constexpr XVec3 kFoot{10, 20, 30};
    constexpr XVec3 kUp{0, 100, 30};
    constexpr XVec3 kFacing{1, 0, 1};
    constexpr float kHalfWidth = 50.0f;
    constexpr float kFactor = 2.5f;
    constexpr float kLifetime = 3.0f;
    constexpr float kAge = 0.06f;
    Spawn(DustQuad, {.m_vOrigin = kFoot, .m_vDir = kUp, .m_vAux = {kHalfWidth, kFactor, kLifetime}, .m_vAux2 = kFacing})
        .m_fAge = kAge;
    DrawStill();

    const float f = 1.0f - kAge / kLifetime;
    const float g = f + (1.0f - f) * kFactor;
    const XVec3 side = Cross(kUp, kFacing).Normalized() * kHalfWidth * g;
    const XVec3 top = kUp * g;
    const XVec3 corners[] = {kFoot - side + top, kFoot - side, kFoot + side + top, kFoot + side};
    ASSERT_THAT(scene.frame.batches, SizeIs(1));
    const std::vector<MarkVertex>& drawn = scene.frame.batches[0].vertices;
    ASSERT_THAT(drawn, SizeIs(6));
    const int order[] = {0, 1, 2, 3, 2, 1};
    for (size_t index = 0; index < 6; ++index) EXPECT_EQ(drawn[index].position, corners[order[index]]) << index;
    EXPECT_EQ(drawn[0].color, PackGrey(Truncate(255.0f * f * f), 127));
}

// L = max(0, (dur - a) / dur) and F = 1 - a / ft; the head moves by v dt (0.1 + 0.9 F) and falls, the tail lies
// v Y (1 + L) F behind it and the half-width is normalise((T - eye) x (H - eye)) X (1 + L) (0.3 + 0.7 F).
TEST_F(Explosions, AFireTrailWorksOutItsFlightTailAndWidthFactorByFactor) {
    constexpr XVec3 kVelocity{1234, 2345, -345};
    constexpr float kWidth = 15.0f;
    constexpr float kTailFactor = 0.27f;
    constexpr float kDuration = 0.5f;
    constexpr float kFlightTime = 1.3f;
    EffectNode& trail = Spawn(FireTrail, {.m_vOrigin = {100, 2000, 300},
                                          .m_vDir = kVelocity,
                                          .m_vAux = {kWidth, kTailFactor, kDuration},
                                          .m_fParam = kFlightTime});
    trail.m_fAge = 0.13f;
    const XVec3 start = trail.m_vOrigin;
    const float startAge = trail.m_fAge;
    RunEffects(20);

    const float dt = EffectFrameStep();
    const float age = startAge + dt;
    const float life = std::max((kDuration - age) / kDuration, 0.0f);
    const float flight = 1.0f - age / kFlightTime;
    const XVec3 head = start + kVelocity * dt * (0.1f + 0.9f * flight);
    const XVec3 velocity{kVelocity.x, kVelocity.y - dt * 7000.0f, kVelocity.z};
    const XVec3 tail = head - velocity * kTailFactor * (1.0f + life) * flight;
    const XVec3 side =
        Cross(tail - EyeOrigin(), head - EyeOrigin()).Normalized() * kWidth * (1.0f + life) * (0.3f + 0.7f * flight);
    EXPECT_EQ(trail.m_vOrigin, head);
    ASSERT_THAT(scene.frame.batches, SizeIs(1));
    const std::vector<MarkVertex>& drawn = scene.frame.batches[0].vertices;
    const XVec3 corners[] = {tail - side, head + side, head - side, tail - side, tail + side, head + side};
    for (size_t index = 0; index < 6; ++index) EXPECT_EQ(drawn[index].position, corners[index]) << index;
}

TEST_F(Explosions, ADropLightsOneFireWhereItLands) {
    Spy({GroundFire});
    Spawn(BurningDrop, {.m_vOrigin = {0, 2000, 0}, .m_vAux = {.z = 10}, .m_fParam = 20});
    RunEffects(20, 50);
    const auto fires = TakeSpawns();
    ASSERT_THAT(fires, SizeIs(1));
    EXPECT_THAT(fires[0].params.m_vOrigin, IsNear({}, 5.0f));
    EXPECT_EQ(fires[0].params.m_vAux.z, 10.0f);
}

// Each fire is 3000 times a draw along the ground plus a draw across it away, added up before they are scaled.
TEST_F(Explosions, AFuelExplosionSpillsItsFiresAlongTheGround) {
    Spy({FireTrail, GroundFire, ThermalBlast});
    constexpr XVec3 kBlast{100, 200, 300};
    SlopedGround ground;
    IEngineScene* const level = std::exchange(gm->pScene, &ground);
    RandomGenerator ahead = ModuleRandom();
    Spawn(FuelExplosion, {.m_vOrigin = kBlast});
    gm->pScene = level;

    constexpr int kDrawsBeforeTheFires = 1 + 100 * 8;  // the sprite's turn, then each streak's eight
    for (int draw = 0; draw < kDrawsBeforeTheFires; ++draw) ahead.NextFloat();
    const XVec3& normal = SlopedGround::kNormal;
    const XVec3 along = Cross(normal, {normal.y, normal.z, normal.x}).Normalized();
    const XVec3 across = Cross(normal, along).Normalized();
    const std::vector<Spawned> fires = TakeSpawns(GroundFire);
    ASSERT_THAT(fires, SizeIs(3));
    for (const Spawned& fire : fires) {
        const float a = ahead.NextFloatSigned();
        const float b = ahead.NextFloatSigned();
        EXPECT_EQ(fire.params.m_vOrigin, kBlast + (along * a + across * b) * 3000.0f);
    }
}

// The trail is looked up once, ahead of the trace, both in flight and after the landing.
TEST_F(Explosions, ADropLooksUpItsTrailOnceBeforeItTraces) {
    Spy({GroundFire});
    Spawn(BurningDrop, {.m_vOrigin = {0, 2000, 0}, .m_vAux = {.z = 10}, .m_fParam = 20});
    const auto lookUpsAndTraces = [&] {
        EngineCallRecorder recorder(*gm);
        RunEffects(20);
        std::vector<std::string> calls;
        for (const std::string& call : recorder.Take()) {
            const std::string operation = call.substr(0, call.find('('));
            if (operation == "GetInstance" || operation == "TraceBox") calls.push_back(operation);
        }
        return calls;
    };
    const std::vector<std::string> expected = {"GetInstance", "TraceBox"};
    EXPECT_EQ(lookUpsAndTraces(), expected);
    for (int frame = 0; frame < 50 && TakeSpawns(GroundFire).empty(); ++frame) RunEffects(20);
    ASSERT_EQ(CountEffects(BurningDrop), 1);
    EXPECT_EQ(lookUpsAndTraces(), expected);
}

// (1 - 0.4 age) x 3000 is not (2.5 - age) x 1200 in every bit.
TEST_F(Explosions, AFuelBurstShakesByFourTenthsOfItsAgeLessEachSecond) {
    SpyOnAllBut({FuelBurst});
    EffectNode& burst = Spawn(FuelBurst, {.m_vOrigin = EyeOrigin()});
    for (const float age : {0.12f, 0.36f, 0.4f, 2.4f}) {
        burst.m_fAge = age;
        world.shake[0] = {};
        RandomGenerator ahead = ModuleRandom();
        DrawStill();
        const XVec3 jolt{ahead.NextFloatSigned(), ahead.NextFloatSigned(), ahead.NextFloatSigned()};
        EXPECT_EQ(world.shake[0], jolt * ((1.0f - 0.4f * age) * 3000.0f * 0.5f)) << age;
    }
}

TEST_F(Explosions, AFireworkSparksUntilItBurstsOnTheGround) {
    Spy({Spark, FireworkBurst});
    Spawn(FireworkRocket, {.m_vOrigin = {0, 1100, 0}, .m_vDir = {0, -10000, 0}, .m_vAux = {0.1f, 0, 500}});
    RunEffects(50, 2);
    EXPECT_THAT(TakeSpawns(Spark), SizeIs(AllOf(Ge(29), Le(30))));
    RunEffects(50, 4);
    const auto bursts = TakeSpawns();
    ASSERT_THAT(bursts, SizeIs(1));
    EXPECT_THAT(bursts[0].params.m_vOrigin, IsNear({0, -400, 0}));
}

TEST_F(Explosions, AFireworkSparkFliesBackAlongTheRocketsDirectionTimesItsSpeed) {
    Spy({Spark});
    const XVec3 velocity{1234, -567, 89};
    Spawn(FireworkRocket, {.m_vOrigin = {0, 5000, 0}, .m_vDir = velocity, .m_vAux = {1, 0, 0}});
    RandomGenerator draws = ModuleRandom();
    RunEffects(8);
    const auto sparks = TakeSpawns(Spark);
    ASSERT_THAT(sparks, SizeIs(1));

    // (0.2 J - d) L (0.15 + 0.15 r), with the three draws of J, then the three of the offset, then r.
    const XVec3 jitter{draws.NextFloat() - 0.5f, draws.NextFloat() - 0.5f, draws.NextFloat() - 0.5f};
    for (int offsetDraw = 0; offsetDraw < 3; ++offsetDraw) draws.NextFloat();
    const float speedShare = 0.15f + 0.15f * draws.NextFloat();
    const XVec3 expected = (jitter * 0.2f - velocity.Normalized()) * velocity.Length() * speedShare;
    EXPECT_EQ(sparks[0].params.m_vDir.x, expected.x);
    EXPECT_EQ(sparks[0].params.m_vDir.y, expected.y);
    EXPECT_EQ(sparks[0].params.m_vDir.z, expected.z);
}

TEST_F(Explosions, AFireworksSparksOfOneFrameStandAtEvenStepsAlongItsPath) {
    Spy({Spark});
    const XVec3 start{0, 1000, 0};
    EffectNode& rocket = Spawn(FireworkRocket, {.m_vOrigin = start, .m_vDir = {1234, -567, 89}, .m_vAux = {1, 0, 0}});
    RandomGenerator draws = ModuleRandom();
    RunEffects(17);
    const auto sparks = TakeSpawns(Spark);
    ASSERT_THAT(sparks, SizeIs(3));

    // Each spark: three draws of J, then three of its offset u, then one of its speed; it stands at P + 50 u, where P
    // starts at the old position and steps by (new position - old position) x 0.005 / (age - 0). The frame ages the
    // rocket twice by the same step, before its update and after the scene, so its age at the update is half.
    const XVec3 step = (rocket.m_vOrigin - start) * 0.005f / (rocket.m_fAge / 2.0f);
    XVec3 point = start;
    for (const Spawned& spark : sparks) {
        for (int jitterDraw = 0; jitterDraw < 3; ++jitterDraw) draws.NextFloat();
        const XVec3 offset{draws.NextFloat() - 0.5f, draws.NextFloat() - 0.5f, draws.NextFloat() - 0.5f};
        draws.NextFloat();
        const XVec3 expected = point + offset.Normalized() * 50.0f;
        EXPECT_EQ(spark.params.m_vOrigin.x, expected.x);
        EXPECT_EQ(spark.params.m_vOrigin.y, expected.y);
        EXPECT_EQ(spark.params.m_vOrigin.z, expected.z);
        point = point + step;
    }
}

TEST_F(Explosions, AFireworkWhoseAxisTimeIsZeroPassesThroughTheFloor) {
    Spy({FireworkBurst});
    EffectNode& rocket =
        Spawn(FireworkRocket, {.m_vOrigin = {0, 100, 0}, .m_vDir = {0, -10000, 0}, .m_vAux = {1, 0, 0}});
    rocket.m_fParam = 0.0f;
    RunEffects(50);
    EXPECT_THAT(TakeSpawns(), IsEmpty());
    EXPECT_LT(rocket.m_vOrigin.y, 0.0f);
}

TEST_F(Explosions, AFireworkFromADamagedSaveOwesNoMoreSparksThanItsAgeCouldHaveMade) {
    Spy({Spark});
    EffectNode& rocket = Spawn(FireworkRocket, {.m_vOrigin = {0, 5000, 0}, .m_vDir = {1000, 0, 0}});
    // Sparks owed since an age that no rocket reaches: adding 0.005 to it would never catch up.
    rocket.m_nUser = -1e30f;
    RunEffects(50);
    EXPECT_THAT(TakeSpawns(Spark), SizeIs(AllOf(Ge(9), Le(10))));
}

TEST_F(Explosions, TheLightOfAFireFadesAfterItsOwnerHasGone) {
    CClEnt& owner = AddEntity(1);
    EffectNode& fire = Spawn(BurningEntity, {.m_pOwner = &owner});
    RunEffects(50, 5);
    RemoveEntity(owner);
    DrawStill();
    fire.m_fAge += 0.25f;
    DrawStill();
    ASSERT_THAT(scene.frame.lights, SizeIs(1));
    EXPECT_NEAR(scene.frame.lights[0].red, 0.2f, 0.001f);
}

// Without flames it has nothing to wait for: the first frame without its owner lights it once more, unfaded, and ends
// it.
TEST_F(Explosions, AFireWithoutFlamesEndsAsSoonAsItsOwnerHasGone) {
    CClEnt& owner = AddEntity(1);
    EffectNode& fire = Spawn(BurningEntity, {.m_pOwner = &owner});
    DeleteInstance(fire.m_hHandles[0]);
    DeleteInstance(fire.m_hHandles[1]);
    RunEffects(50, 5);
    EXPECT_EQ(CountEffects(BurningEntity), 1);

    RemoveEntity(owner);
    RunEffects(50);
    ASSERT_THAT(scene.frame.lights, SizeIs(1));
    EXPECT_FLOAT_EQ(scene.frame.lights[0].red, 0.4f);
    EXPECT_EQ(CountEffects(BurningEntity), 0);
}

// The light flickers about a point lifted by 0.3 of the box's height and pushed by 0.2 of its depth at age 0, and its
// radius is four times the diagonal limited to 1000..2000, times 0.9 at age 0 and 1.0 at age 1.
TEST_F(Explosions, AFiresLightIsSizedByItsOwnersBoxWithinLimits) {
    const struct {
        XBBox box;
        XVec3 lightAtAge0;
        float radiusAtAge0;
        float radiusAtAge1;
    } rows[] = {
        {{{-10, 0, -10}, {10, 50, 10}}, {0, 15, 4}, 3600, 4000},
        {{{-1000, 0, -1000}, {1000, 2000, 1000}}, {0, 600, 400}, 7200, 8000},
    };
    for (const auto& row : rows) {
        CClEnt& owner = AddEntity(1);
        owner.current.box = row.box;
        EffectNode& fire = Spawn(BurningEntity, {.m_pOwner = &owner});
        DrawStill();
        ASSERT_THAT(scene.frame.lights, SizeIs(1));
        EXPECT_THAT(scene.frame.lights[0].position, IsNear(row.lightAtAge0));
        EXPECT_NEAR(scene.frame.lights[0].radius, row.radiusAtAge0, 0.01f);
        fire.m_fAge = 1.0f;
        DrawStill();
        EXPECT_NEAR(scene.frame.lights.at(0).radius, row.radiusAtAge1, 0.01f);
        RemoveEntity(owner);
        RestartManager();
    }
}

// The ring grows as 4 - 4t, where t is what is left of the first second, which is not four times the age in every bit.
TEST_F(Explosions, AFireballsRingGrowsByFourTimesTheSecondSpent) {
    const struct {
        EffectId type;
        float size, growth;
        int grey;  // at age 0
    } rows[] = {{FireBlast, 2000.0f, 4000.0f, 47}, {LongBlast, 1000.0f, 3000.0f, 31}};
    for (const auto& row : rows) {
        for (const float age : {0.0f, 0.01f, 0.1f}) {
            g_pCLFX->ClearPools();
            Spawn(row.type).m_fAge = age;
            DrawStill();
            const std::vector<host::DrawnSprite> sprites = TakeDraws().sprites;
            ASSERT_THAT(sprites, SizeIs(2)) << static_cast<int>(row.type);
            const float left = 1.0f - age;
            EXPECT_EQ(sprites[1].size.x, row.size + row.growth * (4.0f - 4.0f * left)) << age;
            EXPECT_EQ(sprites[1].size.y, sprites[1].size.x) << age;
            if (age == 0.0f) {
                EXPECT_EQ(sprites[1].color, PackGrey(255, row.grey)) << static_cast<int>(row.type);
            }
        }
    }
}

// Its models fade from 2.5 and 3.5 seconds on, and before that it does not look for them.
TEST_F(Explosions, ALongBlastLooksForItsModelsOnlyOnceTheyFade) {
    for (const auto& [age, lookups] : {std::pair{1.0f, 0}, {3.0f, 1}, {4.0f, 2}}) {
        g_pCLFX->ClearPools();
        EffectNode& blast = Spawn(LongBlast);
        blast.m_fAge = age;
        EngineCallRecorder recorder(*gm);
        DrawStill();
        const std::vector<std::string> calls = recorder.Take();
        EXPECT_EQ(
            std::ranges::count_if(calls, [](const std::string& call) { return call.starts_with("GetInstance("); }),
            lookups)
            << age;
    }
}

TEST_F(Explosions, AClodBurstsOnce) {
    Spy({EarthClod});
    Spawn(BurstingClod, {.m_nVariant = 1});
    RunEffects(50, 4);
    EXPECT_THAT(TakeSpawns(), IsEmpty());
    RunEffects(50, 10);
    EXPECT_THAT(TakeSpawns(), SizeIs(10));
}

// Each clod flies at (n + 0.5 x c) x L x 0.75, multiplied in that order, where n and L are the direction and the length
// of the burst clod's velocity: 0.75 x L first gives other last bits.
TEST_F(Explosions, AClodsPiecesTakeThreeQuartersOfItsSpeedToTheBit) {
    Spy({EarthClod});
    const XVec3 velocity{3001, 6997, -1013};
    Spawn(BurstingClod, {.m_vDir = velocity, .m_vAux = {40, 1000, 0}, .m_nVariant = 1}).m_fAge = 0.51f;
    RandomGenerator ahead = ModuleRandom();
    DrawStill();
    const std::vector<Spawned> clods = TakeSpawns();
    ASSERT_THAT(clods, SizeIs(10));
    const float length = velocity.Length();
    const XVec3 direction = velocity.Normalized();
    for (const Spawned& clod : clods) {
        const float cx = ahead.NextFloat() - 0.5f;
        const float cy = ahead.NextFloat() - 0.5f;
        const float cz = ahead.NextFloat() - 0.5f;
        const float size = 10.0f + 60.0f * ahead.NextFloat();
        EXPECT_EQ(clod.params.m_vDir, (direction + XVec3{cx, cy, cz} * 0.5f) * length * 0.75f);
        EXPECT_EQ(clod.params.m_vAux, (XVec3{size, 1250, 0}));
    }
}

// 255 x (lifetime - age) / lifetime, in that order: at the age 0.5 of 1.5 it is 170, where 255 x (1 - 0.5 / 1.5) is
// 169.
TEST_F(Explosions, AClodsGreyIsItsRemainingShareOfItsLife) {
    Spawn(BurstingClod).m_fAge = 0.5f;
    DrawStill();
    const std::vector<host::DrawnSprite> sprites = TakeDraws().sprites;
    ASSERT_THAT(sprites, SizeIs(1));
    EXPECT_EQ(sprites[0].color, PackGrey(0, 170));
}

TEST_F(Explosions, AVehicleBlastEndsWithItsFireballAndLeavesItsSmoke) {
    DeleteInstance(Spawn(VehicleDestroyed, {.m_pOwner = &AddEntity(1)}).m_hHandles[0]);
    RunEffects(50, 2);
    EXPECT_EQ(CountEffects(VehicleDestroyed), 0);
    EXPECT_EQ(CountEffects(SmokeColumn), 1);
}

TEST_F(Explosions, AColumnOfSmokeStaysUntilTheEffectsAreClearedWhateverBecomesOfItsModel) {
    DeleteInstance(Spawn(SmokeColumn).m_hHandles[0]);
    RunEffects(50, 2);
    EXPECT_EQ(CountEffects(SmokeColumn), 1);
}

TEST_F(Explosions, TheDustOfAContactStopsAtTheAgeOfItsDurationAndAJetOnlyAfterIt) {
    gameSide.surfaces.effectDuration = 100;
    Spawn(SurfaceDust, {.m_nVariant = static_cast<int32_t>(Surface::Concrete)});
    Spawn(HeavySmoke, {.m_nVariant = 1});
    // The first update comes at the age 0.1, the time of both. A fixed step gives that age to the bit: a measured frame
    // is as long as the clock's whole counts make it, which at 10 MHz are a hair more than 100 ms.
    timer.SetFixedFrameMs(100);
    RunEffects(100);
    EXPECT_TRUE(scene.FindInstances("concrete_contact_dust").at(0)->particles->IsStopped());
    EXPECT_FALSE(scene.FindInstances("heavy_smoke").at(0)->particles->IsStopped());
}

// The dust asks the surface manager that the game object keeps, not the game, which has one all along. Without it
// there is nothing to ask for the model and the duration of the dust.
TEST_F(Explosions, AContactRaisesNoDustWhileTheGameObjectKeepsNoSurfaceManager) {
    world.surfaceManager = nullptr;
    Spawn(SurfaceDust, {.m_nVariant = static_cast<int32_t>(Surface::Concrete)});
    RunEffects(50, 2);
    EXPECT_THAT(scene.FindInstances("concrete_contact_dust"), testing::IsEmpty());
    EXPECT_EQ(CountEffects(SurfaceDust), 0);
}

// Fire dust takes its place, velocity and times; the smokes their place, the puff without a direction, and the heavy
// one its tenths; the contact its place, direction and surface, and its duration of 500 ms as seconds.
TEST_F(Explosions, TheDustsAndSmokesTakeOnlyTheirOwnFieldsOfTheRequest) {
    const FxSpawnParams request = RequestWithEveryField(&AddEntity(7));
    const struct {
        EffectId type;
        XVec3 dir;
        XVec3 aux;
        int32_t variant;
        float user;
    } rows[] = {
        {FireDust, request.m_vDir, request.m_vAux, 0, 1.0f},
        {SmokePuff, {}, {}, 0, 0.0f},
        {HeavySmoke, request.m_vDir, {}, request.m_nVariant, 0.0f},
        {SmokeRing, request.m_vDir, {}, 0, 0.0f},
        {SurfaceDust, request.m_vDir, {0.5f, 0, 0}, request.m_nVariant, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        const EffectNode& node = Spawn(row.type, request);
        EXPECT_EQ(node.m_fLifetime, kUnlimitedLifetime);
        EXPECT_EQ(node.m_pOwner, nullptr);
        EXPECT_EQ(node.m_vOrigin, request.m_vOrigin);
        EXPECT_EQ(node.m_vDir, row.dir);
        EXPECT_EQ(node.m_vAux, row.aux);
        EXPECT_EQ(node.m_nVariant, row.variant);
        EXPECT_EQ(node.m_nUser, row.user);
        EXPECT_EQ(node.m_nParam, 0);
        EXPECT_EQ(node.m_fParam, 0.0f);
        EXPECT_EQ(node.m_vAux2, XVec3{});
    }
}

// A frame of heavy smoke looks it up once, both while it emits and after, when it is told to stop and asked whether it
// still shows something.
TEST_F(Explosions, HeavySmokeLooksItselfUpOnceAFrame) {
    EffectNode& smoke = Spawn(HeavySmoke, {.m_nVariant = 1});
    const std::string lookUp = "GetInstance(" + std::to_string(smoke.m_hHandles[0]) + ")";
    const std::vector<std::string> emitting = {lookUp};
    const std::vector<std::string> stopping = {lookUp, "Command(instance#0, 5, false, false, false)",
                                               "Command(instance#0, 6, false, false, false)"};
    for (const auto& [age, expected] : {std::pair{0.1f, emitting}, {0.2f, stopping}}) {
        smoke.m_fAge = age;
        EngineCallRecorder recorder(*gm);
        g_pCLFX->GetTypes()[HeavySmoke].Update(smoke);
        EXPECT_EQ(recorder.Take(), expected) << age;
    }
}

// Falling at 2000 with a gravity of -3500, a frame of 0.1 s brings it to 2350 as it lands on the floor. It then slides
// along h x 2350 x (0.5 + 0.5 r) x 0.75, multiplied in that order, h being the level direction of two draws before r.
TEST_F(Explosions, FireDustLandsOnTheFloorAndSlidesOnLevelAtThreeEighthsToThreeQuartersOfItsSpeed) {
    EffectNode& dust = Spawn(FireDust, {.m_vOrigin = {0, 100, 0}, .m_vDir = {0, -2000, 0}, .m_vAux = {-3500, 0, 4.5f}});
    timer.SetFixedFrameMs(100);
    RandomGenerator ahead = ModuleRandom();
    RunEffects(100);
    const float hx = ahead.NextFloat() - 0.5f;
    const float hz = ahead.NextFloat() - 0.5f;
    const float share = 0.5f + 0.5f * ahead.NextFloat();
    const XVec3 slide = XVec3{hx, 0, hz}.Normalized() * 2350.0f * share * 0.75f;
    EXPECT_EQ(dust.m_nUser, -1.0f);
    EXPECT_EQ(dust.m_vDir, slide);
    EXPECT_NEAR(dust.m_vOrigin.y, 0.0f, 0.01f);
    EXPECT_FALSE(scene.FindInstances("fire_dust").at(0)->particles->IsStopped());
}

TEST_F(Explosions, ABurstOfNoDurationIsDrawnAtItsEndRatherThanAtAPhaseOfZeroByZero) {
    Spawn(FireBurst, {.m_vAux = {100, 0, 0}, .m_nVariant = kBurstWithoutSmoke, .m_nParam = -1});
    DrawStill();
    const std::vector<host::DrawnSprite> sprites = TakeDraws().sprites;
    ASSERT_FALSE(sprites.empty());
    EXPECT_EQ(sprites[0].phase, 1.0f);
    EXPECT_EQ(AlphaOf(sprites[0].color), 0);
}

// A burst of duration 1 at the age 5/129 has faded to 124/129, and its ring is 100 (4 - 4 f) + 50 wide with 4 (f -
// 0.75) of the colour. Each byte fades as byte / 255 x f x 255: the green 129 becomes 124, where 129 x f gives 123. At
// 1/4 less one step, f is 0.75 and there is no ring.
TEST_F(Explosions, ABurstFadesEachByteAsAFractionAndDrawsItsRingWhileTheFadeIsAboveThreeQuarters) {
    const struct {
        float age;
        uint32_t color;
        std::optional<float> ringSize;
        uint32_t ringColor;
    } rows[] = {
        {0x1.3d8516p-5f, 0xF5B87C25, 0x1.0604p+6f, 0xD7A26C20},
        {0x1.fffffcp-3f, 0xBF90601D, std::nullopt, 0},
    };
    for (const auto& row : rows) {
        EffectNode& burst = Spawn(
            FireBurst, {.m_vAux = {100, 0, 1}, .m_nVariant = kBurstWithoutSmoke, .m_nParam = ColorParam(0xFFC08127)});
        burst.m_fAge = row.age;
        DrawStill();
        const std::vector<host::DrawnSprite> sprites = TakeDraws().sprites;
        ASSERT_THAT(sprites, SizeIs(row.ringSize ? 2 : 1)) << row.age;
        EXPECT_EQ(sprites[0].color, row.color) << row.age;
        EXPECT_EQ(sprites[0].phase, row.age) << row.age;
        if (row.ringSize) {
            EXPECT_EQ(sprites[1].size.x, *row.ringSize) << row.age;
            EXPECT_EQ(sprites[1].color, row.ringColor) << row.age;
        }
        g_pCLFX->ClearPools();
    }
}

// A puff of duration 1 + 2 at the age 0x1.05f41ap-2 fades to 1 - a / 3: the green 129 becomes 118, where 129 x f gives
// 117.
TEST_F(Explosions, AFlamePuffFadesEachByteAsAFraction) {
    EffectNode& puff =
        Spawn(FlamePuff, {.m_vAux = {10, 0, 1}, .m_nVariant = 1 << 16, .m_nParam = ColorParam(0xFFC08127)});
    puff.m_fAge = 0x1.05f41ap-2f;
    DrawStill();
    const std::vector<host::DrawnSprite> sprites = TakeDraws().sprites;
    ASSERT_THAT(sprites, SizeIs(1));
    EXPECT_EQ(sprites[0].color, 0xE9AF7623);
}

// Without smoke a puff asks the engine for no instance, neither while it burns nor at its end or its Free.
TEST_F(Explosions, AFlamePuffWithoutSmokeLooksUpNoInstance) {
    EngineCallRecorder recorder(*gm);
    Spawn(FlamePuff, {.m_vAux = {10, 0, 0.5f}, .m_nVariant = 1 << 16});
    EXPECT_TRUE(RunUntilAllEnd());
    for (const std::string& call : recorder.Take()) {
        EXPECT_FALSE(call.starts_with("GetInstance(") || call.starts_with("DeleteInstance(")) << call;
    }
}

// A rocket's flame looks its smoke up once a frame, before it draws, and places it last; between them the trail places
// the smoke where it emits.
TEST_F(Explosions, ARocketFlameLooksItsSmokeUpOnceAndPlacesItAfterTheDraws) {
    CClEnt& rocket = AddEntity(7, {100, 200, 300});
    Spawn(RocketFlame, {.m_pOwner = &rocket});
    EngineCallRecorder recorder(*gm);
    RunEffects(20);
    std::vector<std::string> names;
    for (const std::string& call : recorder.Take()) {
        const std::string name = call.substr(0, call.find('('));
        if (name == "GetInstance" || name == "DrawSprite" || name == "AddLight" || name == "DisturbParticles" ||
            name == "SetTransform") {
            names.push_back(name);
        }
    }
    EXPECT_THAT(names, testing::ElementsAre("GetInstance", "DrawSprite", "AddLight", "SetTransform", "DisturbParticles",
                                            "SetTransform"));
}

// With a flight time and a duration below 0, F = 1 - a / ft is limited to 1 and L = (dur - a) / dur stays above 0: the
// head stands, its velocity turned to 100 units long, the tail lies 100 Y (1 + L) behind it, and the trail goes on.
TEST_F(Explosions, AFireTrailOfNegativeTimesKeepsItsWholeTail) {
    constexpr XVec3 kHead{100, 2000, 300};
    constexpr float kWidth = 10.0f;
    constexpr float kTailFactor = 0.5f;
    EffectNode& trail = Spawn(
        FireTrail, {.m_vOrigin = kHead, .m_vDir = {0, 0, 4096}, .m_vAux = {kWidth, kTailFactor, -1}, .m_fParam = -1});
    RunEffects(20);

    const float age = EffectFrameStep();
    const float life = (-1.0f - age) / -1.0f;
    const XVec3 velocity{0, 0, 100};
    const XVec3 tail = kHead - velocity * kTailFactor * (1.0f + life) * 1.0f;
    const XVec3 side = Cross(tail - EyeOrigin(), kHead - EyeOrigin()).Normalized() * kWidth * (1.0f + life) * 1.0f;
    EXPECT_EQ(trail.m_vOrigin, kHead);
    EXPECT_EQ(trail.m_vDir, velocity);
    ASSERT_THAT(scene.frame.batches, SizeIs(1));
    const std::vector<MarkVertex>& drawn = scene.frame.batches[0].vertices;
    const XVec3 corners[] = {tail - side, kHead + side, kHead - side, tail - side, tail + side, kHead + side};
    for (size_t index = 0; index < 6; ++index) EXPECT_EQ(drawn[index].position, corners[index]) << index;
    EXPECT_EQ(CountEffects(FireTrail), 1);
}

// The plume grows by its age over its growth time, limited to 1, and is never drawn larger than 4.
TEST_F(Explosions, APlumeGrowsTowardsItsFinalScaleAndNoFurtherThanFour) {
    const ModelHandle model = gm->pResources->PrecacheModel("mifs/sfx/jeep_explosion_eh.mif");
    const struct {
        float finalScale;
        float growthTime;
        float age;
        float size;
    } rows[] = {
        {3.0f, 8.0f, 2.0f, 1.5f},
        {3.0f, 8.0f, 8.0f, 3.0f},
        {3.0f, 8.0f, 20.0f, 3.0f},
        {6.0f, 8.0f, 20.0f, 4.0f},
        // Nothing but the limit holds the growth back: a negative growth time shrinks the plume.
        {3.0f, -8.0f, 2.0f, 0.5f},
    };
    for (const auto& row : rows) {
        RestartManager();
        EffectNode& plume =
            Spawn(GrowingPlume, {.m_vAux = {row.finalScale, row.growthTime, 100.0f}, .m_nVariant = model});
        plume.m_fAge = row.age;
        DrawStill();
        EXPECT_EQ(scene.FindInstances("mifs/sfx/jeep_explosion_eh.mif").back()->particles->controls.size, row.size)
            << row.growthTime << " " << row.age;
    }
}

}  // namespace
