#include <functional>
#include <utility>
#include <vector>

#include "cl/effects/EffectKit.h"
#include "cl/effects/kit/Arcs.h"
#include "cl/effects/pools/SidePools.h"
#include "tests/cl/effects/EffectsRig.h"

// Each type hands its quads to the engine in an order of its own. The renderer draws the same two triangles either
// way, but what a recording host sees is the order, so each type is held to it by the texture coordinates of its six
// vertices.

namespace {

using TexCoords = std::vector<std::pair<float, float>>;

class QuadOrder : public EffectsTest {
protected:
    void ExpectTexCoords(size_t batch, const TexCoords& expected, const char* what) {
        ASSERT_GT(scene.frame.batches.size(), batch) << what;
        const std::vector<MarkVertex>& vertices = scene.frame.batches[batch].vertices;
        ASSERT_EQ(vertices.size(), expected.size()) << what;
        for (size_t index = 0; index < expected.size(); ++index) {
            EXPECT_NEAR(vertices[index].u, expected[index].first, 1e-5f) << what << " vertex " << index;
            EXPECT_NEAR(vertices[index].v, expected[index].second, 1e-5f) << what << " vertex " << index;
        }
    }

    CClEnt& body = AddEntity(1, {3000, 2000, 0});
};

TEST_F(QuadOrder, EachTypeHandsItsCornersOverInItsOwnOrder) {
    // Q0 Q1 Q2 Q3 Q2 Q1, with the corners of the streak: the head and the tail on one side, then on the other.
    const TexCoords streak{{1, 0}, {0, 0}, {1, 1}, {0, 1}, {1, 1}, {0, 0}};
    // P0 P1 P2 P3 P2 P1 with the corners (0, 0), (0, 1), (1, 0), (1, 1).
    const TexCoords returning{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 0}, {0, 1}};
    // A band's segment from tail (u 0) to head (u 1), v 0 on the left: tail left, head right, head left, then tail
    // left, tail right, head right.
    const TexCoords segment{{0, 0}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {1, 1}};
    const struct {
        const char* what;
        std::function<void()> start;
        size_t batch;
        TexCoords expected;
    } rows[] = {
        {"tracer, first quad",
         [&] {
             Spawn(
                 EffectId::Tracer,
                 {.m_vOrigin = {0, 1000, 0}, .m_vDir = {0, 0, 6000}, .m_vAux = {20, 3000, 100000}, .m_nVariant = 100});
         },
         0, streak},
        {"tracer, second quad",
         [&] {
             Spawn(
                 EffectId::Tracer,
                 {.m_vOrigin = {0, 1000, 0}, .m_vDir = {0, 0, 6000}, .m_vAux = {20, 3000, 100000}, .m_nVariant = 100});
         },
         1, streak},
        {"spark",
         [&] {
             Spawn(EffectId::Spark, {.m_vDir = {0, 0, 1000}, .m_vAux = {0.1f, 0, 1}, .m_fParam = 10});
         },
         0, streak},
        {"glowing spot on metal",
         [&] {
             SpyOnAllBut({EffectId::MetalHit});
             Spawn(EffectId::MetalHit, {.m_vDir = kWorldUp, .m_nParam = 300, .m_fParam = 50});
         },
         0, returning},
        {"dust quad",
         [&] {
             Spawn(EffectId::DustQuad, {.m_vDir = {0, 100, 0}, .m_vAux = {50, 2, 1}, .m_vAux2 = {0, 0, 1}});
         },
         0, returning},
        {"foam patch",
         [&] {
             Spawn(EffectId::FoamPatch, {.m_vDir = kWorldUp, .m_vAux = {100, 1000, 4}, .m_fParam = 1.0f});
         },
         0,
         {{1, 0}, {0, 0}, {1, 1}, {0, 1}, {1, 1}, {0, 0}}},
        {"torpedo wave",
         [&] {
             Spawn(EffectId::TorpedoWave, {.m_vDir = {0, 0, 100}, .m_vAux = {0, 1, 0}, .m_fParam = 40});
         },
         0,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 1}, {1, 0}}},
        {"stun boom, first cell of the ground",
         [&] {
             world.Look({20000, 1500, 1000}, {-1, 0, 0});
             SpyOnAllBut({EffectId::StunBoom});
             Spawn(EffectId::StunBoom, {.m_vDir = kWorldUp});
         },
         0,
         {{0, 0.1f}, {0, 0}, {0.1f, 0.1f}, {0.1f, 0}, {0.1f, 0.1f}, {0, 0}}},
        {"stun boom, first segment of the ring",
         [&] {
             world.Look({20000, 1500, 1000}, {-1, 0, 0});
             SpyOnAllBut({EffectId::StunBoom});
             Spawn(EffectId::StunBoom, {.m_vDir = kWorldUp});
         },
         100,
         {{0, 0}, {0, 1}, {0.05f, 0}, {0.05f, 1}, {0.05f, 0}, {0, 1}}},
        {"dart trail",
         [&] {
             Spy({EffectId::ParticleModel});
             Spawn(EffectId::DartTrail, {.m_pOwner = &body});
         },
         0,
         {{1, 0}, {1, 1}, {0, 0}, {0, 1}, {0, 0}, {1, 1}}},
        {"knife glow, first sheet, at age 0",
         [&] { Spawn(EffectId::EyeAndKnifeGlow, {.m_pOwner = &body}); },
         0,
         {{0, 0}, {0.1f, 0}, {0, 0.4f}, {0.1f, 0.4f}, {0, 0.4f}, {0.1f, 0}}},
        {"fire trail",
         [&] {
             Spawn(EffectId::FireTrail, {.m_vDir = {0, 0, 1000}, .m_vAux = {10, 0.1f, 1}, .m_fParam = 1});
         },
         0, segment},
        {"spark streak",
         [&] {
             Spawn(EffectId::SparkStreak,
                   {.m_vOrigin = {0, 1000, 0}, .m_vDir = {0, 0, 1000}, .m_vAux = {5, 0.05f, 0.2f}, .m_fParam = 9});
         },
         0, segment},
        {"electric arc, first segment of the bolt",
         [&] {
             SpawnElectricArc(1.0f, {.start = {5000, 1000, 0}, .end = {5000, 1000, 3100}});
         },
         0,
         {{0, 0}, {1 / 33.0f, 1}, {1 / 33.0f, 0}, {0, 0}, {0, 1}, {1 / 33.0f, 1}}},
        {"sprite strip, first segment",
         [&] {
             g_pCLFX->GetSidePools().spriteStrips.SpawnSpriteStrip("textures/sfx/trail", {}, {800, 0, 0}, 2.0f);
         },
         0,
         {{0, 0}, {1 / 21.0f, 1}, {1 / 21.0f, 0}, {0, 0}, {0, 1}, {1 / 21.0f, 1}}},
        {"smoke drifting over a body", [&] { Spawn(EffectId::BodySmokePuffs, {.m_pOwner = &body}); }, 0, returning},
        {"glint of glasses",
         [&] {
             Spawn(EffectId::GlassesGlint, {.m_pOwner = &body});
             DrawStill();
             const XMatrix lens = FindTagMatrix(body, "eye1").value();
             world.Look(lens.GetTranslation() + lens.Row(0) * 2000.0f, -lens.Row(0));
         },
         0,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 1}, {1, 0}}},
        {"rain curtain, first sheet",
         [&] {
             Spy({EffectId::RainWave, EffectId::FixedParticleModel});
             body.current.box = {{0, 0, 0}, {1200, 0, 0}};
             Spawn(EffectId::RainCurtain, {.m_pOwner = &body});
         },
         // Across the 1200 of the owner's box once for each 2000, and down the 2000 to the ground half that often.
         0,
         {{0, 0}, {0.6f, 0}, {0, 0.5f}, {0.6f, 0.5f}, {0, 0.5f}, {0.6f, 0}}},
    };
    for (const auto& row : rows) {
        row.start();
        DrawStill();
        ExpectTexCoords(row.batch, row.expected, row.what);
        RestartManager();
    }
}

TEST_F(QuadOrder, ARippleRepeatsItsThirdCorner) {
    // C - u' - v', C - u' + v', C + u' - v' twice, C - u' + v', C + u' + v'; the same in each cell of its shimmer.
    const TexCoords ripple{{0, 0}, {0, 1}, {1, 0}, {1, 0}, {0, 1}, {1, 1}};
    const float third = 1.0f / 3.0f;
    const TexCoords firstCell{{0, 0}, {0, third}, {third, 0}, {third, 0}, {0, third}, {third, third}};
    const TexCoords farShimmer{{0, 0}, {0, 3}, {3, 0}, {3, 0}, {0, 3}, {3, 3}};

    cl_rain_quality_level->SetInt(2);
    world.Look({-8000, 1600, 0}, {1, 0, 0});
    Spawn(EffectId::RainWave, {.m_vDir = kWorldUp, .m_pOwner = &body, .m_nVariant = 1}).m_nUser = 0.0f;
    RunEffects(100);
    ExpectTexCoords(0, ripple, "ripple");
    ExpectTexCoords(1, farShimmer, "far shimmer");

    world.Look({-1100, 100, 0}, {1, 0, 0});
    RunEffects(100);
    ExpectTexCoords(0, ripple, "ripple");
    ExpectTexCoords(1, firstCell, "near shimmer");
}

// C - u' - v' + W and P - u' - v' + N: the corners are found around the centre, and the slide or the lift comes last.
// On a slope of normal n, W = normalise((0, 1, 0) x n x n) t A, and the shimmer, at half size, is one quad from afar
// (|P - eye|^2 / S^2 above 8) and nine cells from near by. The tangents and the slide are divided by their lengths:
// with the normal (0.3, 0.9, 0.2) as the record gives it, unnormalised, a product with the inverse length differs in
// the last bit.
TEST_F(QuadOrder, ARippleFindsItsCornersAroundItsCentreAndSlidesOrLiftsThemLast) {
    cl_rain_quality_level->SetInt(2);
    const XVec3 slope{0.3f, 0.9f, 0.2f};
    for (const auto& [n, eyeDistance] :
         {std::pair{slope.Normalized(), 9000.0f}, {slope.Normalized(), 300.0f}, {slope, 9000.0f}, {slope, 300.0f}}) {
        SCOPED_TRACE(testing::Message() << "normal of length " << n.Length());
        world.Look(XVec3{1234.5f, 1000, 678.9f} + XVec3{-eyeDistance, 300, 0}, {1, -0.1f, 0});
        EffectNode& node =
            Spawn(EffectId::RainWave,
                  {.m_vOrigin = {1234.5f, 1000, 678.9f}, .m_vDir = n, .m_pOwner = &body, .m_nVariant = 1});
        node.m_nUser = 0.0f;
        RunEffects(100);
        RunEffects(100);
        ASSERT_GE(scene.frame.batches.size(), 2u) << eyeDistance;

        const XVec3 u = Cross(n, {n.z, n.x, n.y});
        const XVec3 v = Cross(u, n);
        const float size = node.m_vAux.z;
        const XVec3 uSide = (u / u.Length()) * size;
        const XVec3 vSide = (v / v.Length()) * size;
        const float t = (node.m_vAux.y - node.m_nUser) * (1.0f / node.m_vAux.y);
        const XVec3 downhill = Cross(Cross(kWorldUp, n), n);
        const XVec3 slide = (downhill / downhill.Length()) * t * node.m_vAux.x;
        const XVec3& c = node.m_vAux2;
        const XVec3 wave[] = {c - uSide - vSide + slide, c - uSide + vSide + slide, c + uSide - vSide + slide,
                              c + uSide - vSide + slide, c - uSide + vSide + slide, c + uSide + vSide + slide};
        for (size_t index = 0; index < 6; ++index) {
            EXPECT_EQ(scene.frame.batches[0].vertices[index].position, wave[index]) << eyeDistance << " " << index;
        }

        const XVec3& p = node.m_vOrigin;
        const XVec3 lift = n * 20.0f;
        const XVec3 uHalf = uSide * 0.5f;
        const XVec3 vHalf = vSide * 0.5f;
        const bool isFar = DistanceSquared(p, EyeOrigin()) / (size * size) > 8.0f;
        EXPECT_EQ(isFar, eyeDistance > 1000.0f);
        ASSERT_EQ(scene.frame.batches.size(), isFar ? 2u : 10u) << eyeDistance;
        // The first vertex of the far quad, and of the near grid's first cell, is the corner P - u' - v' + N.
        EXPECT_EQ(scene.frame.batches[1].vertices[0].position, p - uHalf - vHalf + lift) << eyeDistance;
        const float third = 1.0f / 3.0f;
        const XVec3 farCorner = p + uHalf * (2.0f * 1.0f - 1.0f) + vHalf * (2.0f * 1.0f - 1.0f) + lift;
        const XVec3 nearCorner = p + uHalf * (2.0f * third - 1.0f) + vHalf * (2.0f * third - 1.0f) + lift;
        EXPECT_EQ(scene.frame.batches[1].vertices[5].position, isFar ? farCorner : nearCorner) << eyeDistance;
        RestartManager();
    }
}

}  // namespace
