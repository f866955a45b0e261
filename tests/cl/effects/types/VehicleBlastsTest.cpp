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

TEST_F(VehicleBlasts, ATrailSlowsAndFalls) {
    EffectNode& trail = Spawn(EffectId::VehicleTrail, {.m_vDir = {10000, 0, 0}, .m_fParam = 2.0f});
    trail.m_fAge = 0.95f;
    RunEffects(50);
    EXPECT_THAT(trail.m_vOrigin, IsNear({312.5f, 0, 0}, 0.1f));
    EXPECT_THAT(trail.m_vDir, IsNear({10000, -900, 0}, 0.1f));
}

TEST_F(VehicleBlasts, ALightFadesWhileItsRadiusChanges) {
    Spawn(EffectId::FadingLight, {.m_vDir = {2, 1, 0}, .m_vAux = {4, 1000, 200}}).m_fAge = 1.0f;
    DrawStill();
    ASSERT_THAT(scene.frame.lights, SizeIs(1));
    EXPECT_FLOAT_EQ(scene.frame.lights[0].red, 1.5f);
    EXPECT_FLOAT_EQ(scene.frame.lights[0].radius, 800.0f);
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
