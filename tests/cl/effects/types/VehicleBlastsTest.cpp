#include <cmath>
#include <map>

#include "cl/effects/EffectKit.h"
#include "tests/cl/effects/EffectsRig.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

using VehicleBlasts = EffectsTest;

TEST_F(VehicleBlasts, EachStartsWithItsChildren) {
    using enum EffectId;
    const struct {
        EffectId type;
        int32_t variant;
        std::map<EffectId, int> children;
    } rows[] = {
        {DebrisBurst, 0, {{DriftingSmoke, 6}}},
        {ShipExplosion, 0, {{FireBurst, 1}}},
        {ShipExplosion, 1, {{DriftingSmoke, 10}, {TrailPiece, 20}}},
        {ShipExplosion, 3, {}},
        {BubbleBurst, 0, {{FoamPatch, 1}, {VehicleTrail, 15}}},
        {FinalBlastSequence, 0, {{FinalBlast, 3}}},
        {TankRocketEarthExplosion, 0, {{DustQuad, 15}, {Debris, 30}, {FireBurst, 1}}},
        {TankRocketConcreteExplosion, 0, {{DustQuad, 15}, {Debris, 30}, {FireBurst, 1}}},
        {BodyHitPuff, 0, {{ParticleModel, 1}}},
        {JeepExplosion, 0, {{FireTrail, 100}}},
        {SharkExplosion, 0, {{FireBurst, 1}, {BurningDrop, 5}, {GrowingPlume, 6}}},
    };
    for (const auto& row : rows) {
        RestartManager();
        SpyOnAllBut({row.type});
        Spawn(row.type, {.m_vDir = kWorldUp, .m_nVariant = row.variant});
        std::map<EffectId, int> children;
        for (const Spawned& child : TakeSpawns()) ++children[child.type];
        EXPECT_EQ(children, row.children) << static_cast<int>(row.type);
    }
}

TEST_F(VehicleBlasts, ATankRocketsModelIsPlacedOnlyOnceItsPiecesAreThrown) {
    /// Notes where the explosion's model stands as each piece is thrown.
    class Piece final : public EffectType {
    public:
        explicit Piece(std::vector<XVec3>& seen) : m_Seen(seen) {}

    private:
        void Init(EffectNode&, const FxSpawnParams&) override {
            const EffectNode& blast = *g_pCLFX->GetEffects().Tail();
            m_Seen.push_back(static_cast<host::Instance*>(FindInstance(blast.m_hHandles[0]))->position);
        }
        bool Update(EffectNode&) override { return false; }

        std::vector<XVec3>& m_Seen;
    };
    for (const EffectId type : {EffectId::TankRocketEarthExplosion, EffectId::TankRocketConcreteExplosion}) {
        RestartManager();
        std::vector<XVec3> seen;
        for (const EffectId piece : {EffectId::DustQuad, EffectId::Debris, EffectId::FireBurst})
            g_pCLFX->GetTypes().Add<Piece>(piece, seen);
        const EffectNode& blast = Spawn(type, {.m_vOrigin = {100, 200, 300}, .m_vDir = kWorldUp});
        ASSERT_THAT(seen, SizeIs(46));
        EXPECT_THAT(seen, testing::Each(XVec3{})) << static_cast<int>(type);
        EXPECT_EQ(static_cast<host::Instance*>(FindInstance(blast.m_hHandles[0]))->position, (XVec3{100, 200, 300}));
    }
}

/// Every field of a request.
void ExpectRequest(const FxSpawnParams& seen, const FxSpawnParams& expected, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_THAT(seen.m_vOrigin, IsNear(expected.m_vOrigin));
    EXPECT_THAT(seen.m_vDir, IsNear(expected.m_vDir));
    EXPECT_THAT(seen.m_vAux, IsNear(expected.m_vAux, 0.0001f));
    EXPECT_EQ(seen.m_pOwner, expected.m_pOwner);
    EXPECT_EQ(seen.m_nVariant, expected.m_nVariant);
    EXPECT_EQ(seen.m_nParam, expected.m_nParam);
    EXPECT_EQ(seen.m_fParam, expected.m_fParam);
    EXPECT_THAT(seen.m_vAux2, IsNear(expected.m_vAux2, 0.0001f));
}

/// Every field of each request in turn, the origin and direction to the last bit.
void ExpectRequests(const std::vector<Spawned>& seen, const std::vector<FxSpawnParams>& expected,
                    const std::string& what) {
    ASSERT_THAT(seen, SizeIs(expected.size())) << what;
    for (size_t index = 0; index < expected.size(); ++index) {
        const std::string which = what + " " + std::to_string(index);
        ExpectRequest(seen[index].params, expected[index], which);
        EXPECT_EQ(seen[index].params.m_vOrigin, expected[index].m_vOrigin) << which;
        EXPECT_EQ(seen[index].params.m_vDir, expected[index].m_vDir) << which;
    }
}

// Fifteen clods, thirty chunks and a blast, each made from its own draws in the order that they are listed in; every
// chunk starts from the rocket's own request. A vector is normalised by a division by its length, to the last bit.
TEST_F(VehicleBlasts, ATankRocketThrowsItsPiecesFromItsDrawsAndHandsItsRequestToTheChunks) {
    CClEnt& owner = AddEntity(1);
    const FxSpawnParams rocket{.m_vOrigin = {100, 200, 300},
                               .m_vDir = {0, 2, 1},
                               .m_vAux = {7, 8, 9},
                               .m_pOwner = &owner,
                               .m_nVariant = 5,
                               .m_nParam = 0x12345678,
                               .m_fParam = 4.5f,
                               .m_vAux2 = {1, 2, 3}};
    const XVec3& position = rocket.m_vOrigin;
    const XVec3& direction = rocket.m_vDir;
    for (const EffectId type : {EffectId::TankRocketEarthExplosion, EffectId::TankRocketConcreteExplosion}) {
        const bool onConcrete = type == EffectId::TankRocketConcreteExplosion;
        RestartManager();
        SpyOnAllBut({type});
        RandomGenerator draws = ModuleRandom();
        const auto r = [&draws] { return draws.NextFloat(); };
        const auto q = [&r] {
            const float a = r() - 0.5f;
            const float b = r() - 0.5f;
            const float c = r() - 0.5f;
            return XVec3{a, b, c};
        };

        std::vector<FxSpawnParams> clods;
        for (int clod = 0; clod < 15; ++clod) {
            const XVec3 scatter = q();
            FxSpawnParams& record = clods.emplace_back();
            record.m_vOrigin = position + (onConcrete ? Normalised(scatter) * 2500.0f : scatter * 1500.0f);
            const float speed = onConcrete ? 4000.0f + 3000.0f * r() : 2000.0f + 2000.0f * r();
            record.m_vDir = Normalised(scatter + direction) * speed;
            record.m_nVariant = onConcrete ? 2 : draws.Next() & 1;
            const float param1 = onConcrete ? 500.0f + 500.0f * r() : 200.0f + 500.0f * r();
            const float param2 = 3.0f + 3.0f * r();
            record.m_vAux = {param1, param2, 1.0f};
            record.m_vAux2 = scatter;
        }
        std::vector<FxSpawnParams> chunks;
        for (int chunk = 0; chunk < 30; ++chunk) {
            FxSpawnParams& record = chunks.emplace_back(rocket);
            const XVec3 scatter = q();
            record.m_vOrigin = onConcrete ? position + Normalised(scatter) * 2000.0f : position;
            record.m_vDir = onConcrete ? (scatter + direction) * (10000.0f + 15000.0f * r())
                                       : (direction + scatter * 0.5f) * (15000.0f + 10000.0f * r());
            record.m_nVariant = onConcrete && draws.Next() % 3 == 0 ? 3 : 0;
            record.m_vAux.z = 13.0f;
        }
        const FxSpawnParams blast{
            .m_vOrigin = position, .m_vAux = {12000, 0, 1}, .m_nVariant = 1, .m_nParam = ColorParam(0x80C0C0C0)};

        Spawn(type, rocket);
        EXPECT_EQ(ModuleRandom(), draws) << static_cast<int>(type);
        const std::vector<Spawned> seen = TakeSpawns();
        ASSERT_THAT(seen, SizeIs(46));
        for (size_t clod = 0; clod < 15; ++clod) {
            EXPECT_EQ(seen[clod].type, EffectId::DustQuad);
            ExpectRequest(seen[clod].params, clods[clod], "clod " + std::to_string(clod));
            EXPECT_EQ(seen[clod].params.m_vOrigin, clods[clod].m_vOrigin) << "clod " << clod;
            EXPECT_EQ(seen[clod].params.m_vDir, clods[clod].m_vDir) << "clod " << clod;
        }
        for (size_t chunk = 0; chunk < 30; ++chunk) {
            EXPECT_EQ(seen[15 + chunk].type, EffectId::Debris);
            ExpectRequest(seen[15 + chunk].params, chunks[chunk], "chunk " + std::to_string(chunk));
            EXPECT_EQ(seen[15 + chunk].params.m_vOrigin, chunks[chunk].m_vOrigin) << "chunk " << chunk;
        }
        EXPECT_EQ(seen[45].type, EffectId::FireBurst);
        ExpectRequest(seen[45].params, blast, "blast");
    }
}

// For one unit of age a light of twice full brightness fades while the camera shakes; the model's particles keep the
// effect, and without a model it ends after that one flash.
TEST_F(VehicleBlasts, ATankRocketFlashesAndShakesInItsFirstUnitOfAge) {
    Spy({EffectId::DustQuad, EffectId::Debris, EffectId::FireBurst});
    const XVec3 position = EyeOrigin() + XVec3{10000, 0, 0};
    EffectNode& blast = Spawn(EffectId::TankRocketConcreteExplosion, {.m_vOrigin = position, .m_vDir = kWorldUp});
    EffectType& type = g_pCLFX->GetTypes()[EffectId::TankRocketConcreteExplosion];
    TakeSceneFrame();

    for (const float age : {0.0f, 0.75f, 1.0f}) {
        SCOPED_TRACE(age);
        blast.m_fAge = age;
        world.shake[0] = {};
        RandomGenerator draws = ModuleRandom();
        const float x = draws.NextFloatSigned();
        const float y = draws.NextFloatSigned();
        const float z = draws.NextFloatSigned();
        EXPECT_TRUE(type.Update(blast));

        const std::vector<LightRecord> lights = TakeSceneFrame().lights;
        if (age >= 1.0f) {
            EXPECT_THAT(lights, IsEmpty());
            EXPECT_EQ(world.shake[0], XVec3{});
            continue;
        }
        const float k = (1.0f - age) * 2.0f;
        ASSERT_THAT(lights, SizeIs(1));
        EXPECT_FLOAT_EQ(lights[0].red, 1.0f * k);
        EXPECT_FLOAT_EQ(lights[0].green, 0.9f * k);
        EXPECT_FLOAT_EQ(lights[0].blue, 0.5f * k);
        EXPECT_EQ(lights[0].position, position);
        EXPECT_EQ(lights[0].radius, 20000.0f);
        // A shake of (1 - age) times 3000 that reaches 40000 units, felt 10000 away.
        const float reach = (40000.0f - 10000.0f) / 40000.0f * (1.0f - age) * 3000.0f * 0.5f;
        EXPECT_THAT(world.shake[0], IsNear(XVec3{x, y, z} * reach));
    }

    blast.m_fAge = 0.5f;
    DeleteInstance(blast.m_hHandles[0]);
    RunEffects(0);
    EXPECT_THAT(scene.frame.lights, SizeIs(1));
    EXPECT_EQ(CountEffects(EffectId::TankRocketConcreteExplosion), 0);
}

TEST_F(VehicleBlasts, HigherPlumesGrowLargerAndComeOnce) {
    const struct {
        EffectId type;
        XVec3 top;
        std::vector<float> scales;
    } rows[] = {
        {EffectId::FinalBlast, {0, 2000, 0}, {0.5f, 0.870f, 1.771f, 2.940f, 4.185f, 5.383f, 6.483f}},
        {EffectId::JeepExplosion, {2300, 2700, 0}, {0.5f, 0.988f, 2.068f, 3.308f, 4.468f}},
        {EffectId::SharkExplosion, {2000, 3000, 0}, {0.5f, 0.816f, 1.556f, 2.469f, 3.389f, 4.233f}},
    };
    world.Look({30000, 0, 0}, {-1, 0, 0});
    Spy({EffectId::GrowingPlume, EffectId::FireTrail});
    for (const auto& row : rows) {
        Spawn(row.type, {.m_vDir = kWorldUp});
        RunEffects(50, 19);
        const auto plumes = TakeSpawns(EffectId::GrowingPlume);
        ASSERT_THAT(plumes, SizeIs(row.scales.size()));
        EXPECT_THAT(plumes.back().params.m_vOrigin, IsNear(row.top));
        for (size_t i = 0; i < plumes.size(); ++i) EXPECT_NEAR(plumes[i].params.m_vAux.x, row.scales[i], 0.001f);
    }
}

// A hundred trails at once, and five plumes once half a second of frame time has run down, each made from its own
// draws in the order that they are written. Every direction is divided by its length: the viewer stands where that
// differs in the last bit from a multiplication by the inverse length.
TEST_F(VehicleBlasts, AJeepExplosionThrowsItsTrailsAndThenItsPlumesFromItsDraws) {
    constexpr XVec3 kAt{100, 200, 300};
    constexpr XVec3 kViewer{-9900, 2200, 7300};
    world.Look(kViewer, {1, 0, 0});
    cl_fx_earthquake->SetInt(0);  // the camera shake draws too
    Spy({EffectId::FireTrail, EffectId::GrowingPlume});
    RandomGenerator draws = ModuleRandom();
    const auto r = [&draws] { return draws.NextFloat(); };
    const auto s = [&draws] { return draws.NextFloatSigned(); };

    std::vector<FxSpawnParams> trails;
    for (int trail = 0; trail < 100; ++trail) {
        const float x = s();
        const float y = s() + 0.5f;
        const XVec3 d = Normalised({x, y, s()});
        FxSpawnParams& record = trails.emplace_back();
        record.m_vOrigin = kAt + d * (1500.0f + 500.0f * r());
        record.m_vDir = d * (5000.0f + 1000.0f * r());
        record.m_fParam = 1.5f + 1.5f * r();
        record.m_nVariant = 1;
        const float param1 = 25.0f + 25.0f * r();
        record.m_vAux = {param1, 0.25f + 0.05f * r(), 0.7f};
    }
    Spawn(EffectId::JeepExplosion, {.m_vOrigin = kAt});
    EXPECT_EQ(ModuleRandom(), draws);
    ExpectRequests(TakeSpawns(EffectId::FireTrail), trails, "trail");

    const XVec3 e = Normalised(kViewer - kAt);
    std::vector<FxSpawnParams> plumes;
    for (int i = 0; i < 5; ++i) {
        const auto step = static_cast<float>(i);
        const float a = 0.1f * (r() - 0.5f);
        const float b = 0.1f * (r() - 0.5f);
        FxSpawnParams& record = plumes.emplace_back();
        record.m_vOrigin = kAt + e * (1500.0f + 200.0f * step) + XVec3{0, 1500.0f + 300.0f * step, 0};
        const XVec3 lean{a + 0.1f * step * e.x, 1.0f + 0.1f * step * e.y, b + 0.1f * step * e.z};
        record.m_vDir = Normalised(lean) * (3000.0f + 1000.0f * step + 1000.0f * r());
        const float scale = 0.5f + step * static_cast<float>(125 - (5 - i) * (5 - i) * (5 - i)) / 125.0f;
        record.m_vAux = {scale, 8.0f, 1.0f + 0.2f * step + r()};
        record.m_nVariant = gm->pResources->PrecacheModel("mifs/sfx/jeep_explosion_eh.mif");
    }
    std::vector<Spawned> risen;
    for (int frame = 0; frame < 40 && risen.empty(); ++frame) {
        RunEffects(50);
        risen = TakeSpawns(EffectId::GrowingPlume);
    }
    EXPECT_EQ(ModuleRandom(), draws);
    ExpectRequests(risen, plumes, "plume");
}

// Five pieces from copies of the request, then six plumes, each made from its own draws in the order that they are
// written; the plumes' directions are divided by their lengths, where the pieces' are not normalised at all.
TEST_F(VehicleBlasts, ASharkExplosionThrowsItsPiecesAndItsPlumesFromItsDraws) {
    constexpr XVec3 kAt{100, 200, 300};
    constexpr XVec3 kViewer{-9900, 2200, 7300};
    const FxSpawnParams request{
        .m_vOrigin = kAt, .m_vDir = {0, 2, 1}, .m_vAux = {7, 8, 9}, .m_nParam = 0x1234, .m_vAux2 = {1, 2, 3}};
    world.Look(kViewer, {1, 0, 0});
    Spy({EffectId::FireBurst, EffectId::BurningDrop, EffectId::GrowingPlume});
    RandomGenerator draws = ModuleRandom();
    const auto r = [&draws] { return draws.NextFloat(); };

    std::vector<FxSpawnParams> pieces;
    for (int piece = 0; piece < 5; ++piece) {
        FxSpawnParams& record = pieces.emplace_back(request);
        const float x = r() - 0.5f;
        const float y = 1.0f + r();
        const float z = r() - 0.5f;
        record.m_vDir = XVec3{x, y, z} * (25000.0f + 15000.0f * r());
        record.m_nVariant = 2;
        record.m_vAux.z = 10.0f;
        record.m_fParam = 20.0f;
    }
    const XVec3 e = Normalised(kViewer - kAt);
    std::vector<FxSpawnParams> plumes;
    for (int i = 0; i < 6; ++i) {
        const auto step = static_cast<float>(i);
        const float a = 0.25f * (r() - 0.5f);
        const float b = 0.25f * (r() - 0.5f);
        FxSpawnParams& record = plumes.emplace_back();
        record.m_vOrigin = kAt + e * (500.0f + 300.0f * step) + XVec3{0, 1000.0f * step - 2000.0f, 0};
        record.m_vDir = Normalised({a, 1.0f, b}) * (3000.0f + 10000.0f * step / 6.0f + 1000.0f * r());
        const float scale = 0.5f + 0.75f * step * static_cast<float>(216 - (6 - i) * (6 - i) * (6 - i)) / 216.0f;
        record.m_vAux = {scale, 8.0f, 2.0f + 0.5f * step + r()};
        record.m_nVariant = gm->pResources->PrecacheModel("mifs/sfx/b_shark_eh.mif");
    }
    Spawn(EffectId::SharkExplosion, request);
    EXPECT_EQ(ModuleRandom(), draws);
    ExpectRequests(TakeSpawns(EffectId::BurningDrop), pieces, "piece");
    ExpectRequests(TakeSpawns(EffectId::GrowingPlume), plumes, "plume");
}

// The final blast's plumes stand from 4000 below its point, and each next one 1000 higher: y - 4000 + 1000 i, in
// that order, to the last bit.
TEST_F(VehicleBlasts, AFinalBlastsPlumesCountTheirHeightFromBelowItsPoint) {
    const XVec3 point{5, 0.1f, 7};
    Spy({EffectId::GrowingPlume});
    Spawn(EffectId::FinalBlast, {.m_vOrigin = point, .m_vDir = kWorldUp});
    const auto plumes = TakeSpawns(EffectId::GrowingPlume);
    ASSERT_THAT(plumes, SizeIs(7));
    for (int i = 0; i < 7; ++i) {
        const XVec3 expected{point.x, point.y - 4000.0f + 1000.0f * static_cast<float>(i), point.z};
        EXPECT_EQ(plumes[i].params.m_vOrigin, expected) << i;
    }
    EXPECT_EQ(plumes[4].params.m_vOrigin.y, 0.10009765625f) << "the fifth stands a little off the point's height";
}

TEST_F(VehicleBlasts, ATrailSlowsAndFalls) {
    EffectNode& trail = Spawn(EffectId::VehicleTrail, {.m_vDir = {10000, 0, 0}, .m_fParam = 2.0f});
    trail.m_fAge = 0.95f;
    RunEffects(50);
    EXPECT_THAT(trail.m_vOrigin, IsNear({312.5f, 0, 0}, 0.1f));
    EXPECT_THAT(trail.m_vDir, IsNear({10000, -900, 0}, 0.1f));
}

// An emission time of 0, or one so short that the slowing factor overflows, left the trail at an infinite place.
TEST_F(VehicleBlasts, ATrailWhoseSlowingIsNoNumberStaysWhereItIs) {
    const struct {
        float emissionTime;
        float distance;  // in the frame's step of 0.05 at an age of 0.05, from a speed of 10000
    } rows[] = {
        {0.0f, 0.0f}, {1e-40f, 0.0f}, {-1.0f, 518.75f},  // 0.25 + 0.75 x (-1 - 0.05) / -1: the slowing as it is written
    };
    for (const auto& [emissionTime, distance] : rows) {
        EffectNode& trail =
            Spawn(EffectId::VehicleTrail, {.m_vOrigin = {5, 6, 7}, .m_vDir = {10000, 0, 0}, .m_fParam = emissionTime});
        RunEffects(50);
        EXPECT_THAT(trail.m_vOrigin, IsNear({5 + distance, 6, 7})) << emissionTime;
        EXPECT_THAT(trail.m_vDir, IsNear({10000, -900, 0})) << emissionTime;
        g_pCLFX->ClearPools();
    }
}

// Brightness and radius go with the age times the reciprocal of the lifetime, and the colour is not limited to 1.
TEST_F(VehicleBlasts, ALightFadesWhileItsRadiusChanges) {
    const struct {
        FxSpawnParams request;
        float age;
        float fraction;
    } rows[] = {
        {{.m_vOrigin = {5, 6, 7}, .m_vDir = {2, 1, 0}, .m_vAux = {4, 1000, 200}}, 1.0f, 0.25f},
        // 2.25 / 10 would give 0.224999994, and a radius of 921.599976.
        {{.m_vOrigin = {5, 6, 7}, .m_vDir = {2, 1, 0}, .m_vAux = {10, 0, 4096}}, 2.25f, 0.225000009f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.age);
        Spawn(EffectId::FadingLight, row.request).m_fAge = row.age;
        DrawStill();
        ASSERT_THAT(scene.frame.lights, SizeIs(1));
        const LightRecord& light = scene.frame.lights[0];
        const float k = 1.0f - row.fraction;
        EXPECT_EQ(light.red, 2.0f * k);
        EXPECT_EQ(light.green, 1.0f * k);
        EXPECT_EQ(light.blue, 0.0f);
        EXPECT_EQ(light.position, row.request.m_vOrigin);
        const XVec3& radii = row.request.m_vAux;
        EXPECT_EQ(light.radius, radii.y + (radii.z - radii.y) * row.fraction);
        g_pCLFX->ClearPools();
    }

    Spawn(EffectId::FadingLight, {.m_vDir = {1, 1, 1}, .m_vAux = {0, 1000, 1000}});
    DrawStill();
    EXPECT_THAT(scene.frame.lights, IsEmpty());
    EXPECT_EQ(CountEffects(), 0);
}

TEST_F(VehicleBlasts, AStunRingShowsItsNearHalfAndShimmersOnlyWhenAllowed) {
    Spy({EffectId::ThermalBlast});
    world.Look({20000, 1500, 1000}, {-1, 0, 0});
    Spawn(EffectId::StunBoom, {.m_vDir = kWorldUp});
    DrawStill();
    EXPECT_THAT(TakeSpawns(), SizeIs(1));
    ASSERT_THAT(scene.frame.batches, SizeIs(100 + 2 * 10));
    EXPECT_EQ(scene.frame.batches[0].vertices[0].color, 0xBFCCCCCCu);
    // The first cell begins at its corner one tenth of the way along the second axis, which is -z on a floor.
    EXPECT_THAT(scene.frame.batches[0].vertices[0].position, IsNear({-2000, 50, 1600}));

    cl_fx_thermoparticles->SetInt(0);
    DrawStill();
    ASSERT_THAT(scene.frame.batches, SizeIs(10));
    EXPECT_EQ(scene.frame.batches[0].vertices[0].color, 0x7F7F7F7Fu);
    EXPECT_THAT(scene.frame.batches[0].vertices[0].position, IsNear({0, 1800, 1000}));
    RunEffects(50, 11);
    EXPECT_THAT(scene.frame.batches, IsEmpty());
}

// On a slope every number goes as written: R = 1000 + 5000 (1 - (1 - f)^2); t1 the normalised mark tangent, t2 =
// normalise(n x t1), s = normalise(t1 x n), each divided by its length (on this slope all three differ in their last
// bits from a multiplication by the inverse length); a ground corner G + (-2R + 0.4 R i) t1 + (-2R + 0.4 R j) t2; a
// ring point C + R (cos a s + sin a t1); alphas of 255 x 0.75 x (1 - f) and 255 x 0.5 x (1 - f).
TEST_F(VehicleBlasts, AStunBoomOnASlopeWorksOutItsGroundAndRingFactorByFactor) {
    constexpr XVec3 n{0.28f, 0.96f, 0.0f};
    constexpr XVec3 kAt{100, 200, 300};
    constexpr float f = 0.3f;
    world.Look({20000, 1500, 1000}, {-1, 0, 0});
    Spy({EffectId::ThermalBlast});
    Spawn(EffectId::StunBoom, {.m_vOrigin = kAt, .m_vDir = n}).m_fAge = f;
    DrawStill();

    const float radius = 1000.0f + 5000.0f * (1.0f - (1.0f - f) * (1.0f - f));
    const XVec3 t1 = Normalised({n.y * n.y - n.x * n.z, n.z * n.z - n.x * n.y, n.x * n.x - n.y * n.z});
    const XVec3 t2 = Normalised(Cross(n, t1));
    const XVec3 s = Normalised(Cross(t1, n));
    const XVec3 ground = kAt + n * 50.0f;
    const auto corner = [&](float i, float j) {
        return ground + t1 * (-2.0f * radius + 0.4f * radius * i) + t2 * (-2.0f * radius + 0.4f * radius * j);
    };
    ASSERT_GT(scene.frame.batches.size(), 100u);
    const std::vector<MarkVertex>& cell = scene.frame.batches[0].vertices;
    const XVec3 cellCorners[] = {corner(0, 1), corner(0, 0), corner(1, 1), corner(1, 0), corner(1, 1), corner(0, 0)};
    for (size_t index = 0; index < 6; ++index) EXPECT_EQ(cell[index].position, cellCorners[index]) << index;
    EXPECT_EQ(cell[0].color, WithAlphaByte(0xCCCCCC, Truncate(255.0f * 0.75f * (1.0f - f))));

    const XVec3 centre = kAt + n * 1500.0f;
    const XVec3 halfHeight = n * (300.0f + 1500.0f * f);
    std::vector<XVec3> ends;
    float angle = 0.0f;
    for (int segment = 0; segment < 20; ++segment) {
        angle += 0.3141592741f;
        const XVec3 end = centre + (s * std::cos(angle) + t1 * std::sin(angle)) * radius;
        if (Dot(end - centre, world.viewer.origin - centre) > 0.0f) ends.push_back(end + halfHeight);
    }
    ASSERT_EQ(scene.frame.batches.size(), 100 + 2 * ends.size());
    for (size_t i = 0; i < ends.size(); ++i) {
        EXPECT_EQ(scene.frame.batches[100 + 2 * i].vertices[2].position, ends[i]) << i;
        EXPECT_EQ(scene.frame.batches[100 + 2 * i].vertices[2].color,
                  WithAlphaByte(0xBFBFBF, Truncate(255.0f * 0.75f * (1.0f - f))));
        EXPECT_EQ(scene.frame.batches[101 + 2 * i].vertices[2].color,
                  WithAlphaByte(0x7F7F7F, Truncate(255.0f * 0.5f * (1.0f - f))));
    }
}

TEST_F(VehicleBlasts, AStunRingStepsItsAngleInSinglePrecision) {
    // The angle grows by the single-precision tenth of pi before each of the twenty segments, and u by 0.05 for each.
    cl_fx_thermoparticles->SetInt(0);
    world.Look({20000, 1500, 1000}, {-1, 0, 0});
    Spawn(EffectId::StunBoom, {.m_vDir = kWorldUp});
    DrawStill();

    // A floor's ring starts at +z and turns towards +x; the viewer sees the segments up to the half turn and the last.
    const XVec3 centre = {0, 1500, 0};
    const XVec3 halfHeight = {0, 300, 0};
    float angle = 0.0f;
    std::vector<std::pair<XVec3, float>> ends;
    for (int segment = 0; segment < 20; ++segment) {
        angle += 0.3141592741f;
        const XVec3 end = centre + (XVec3{0, 0, 1} * std::cos(angle) + XVec3{1, 0, 0} * std::sin(angle)) * 1000.0f;
        if (segment < 9 || segment == 19) ends.emplace_back(end + halfHeight, 0.05f * static_cast<float>(segment + 1));
    }
    ASSERT_THAT(scene.frame.batches, SizeIs(ends.size()));
    for (size_t i = 0; i < ends.size(); ++i) {
        const MarkVertex& drawn = scene.frame.batches[i].vertices[2];
        EXPECT_FLOAT_EQ(drawn.position.x, ends[i].first.x) << i;
        EXPECT_FLOAT_EQ(drawn.position.z, ends[i].first.z) << i;
        EXPECT_EQ(drawn.u, ends[i].second) << i;
    }
}

}  // namespace
