#include "cl/effects/pools/SidePools.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cl/effects/EffectKit.h"
#include "tests/cl/effects/EffectsRig.h"
#include "tests/support/EngineCallRecorder.h"

namespace {

using testing::Contains;

class SidePoolsTest : public EffectsTest {
protected:
    SidePools& pools = g_pCLFX->GetSidePools();
    CClEnt& entity = AddEntity(7);
    const char* tagA = entity.GetInstance()->GetTagName(0);
    const char* tagB = entity.GetInstance()->GetTagName(1);
};

TEST_F(SidePoolsTest, AStormFollowsItsKeyThrowsDebrisAndDiesWithoutEvents) {
    SpyOnAll();
    for (const int key : {1, 1, 2}) SendEvent(159, {.entity = key});
    EXPECT_EQ(scene.CountInstances("storm_fx"), 2u);
    RunEffects(60);
    EXPECT_TRUE(TakeSpawns().empty());
    RunEffects(60);
    EXPECT_EQ(TakeSpawns().size(), 2u);
    RunEffects(100, 150);
    EXPECT_EQ(scene.CountInstances("storm_fx"), 0u);
    EXPECT_TRUE(engine.sound.GetChannels().empty());
}

TEST_F(SidePoolsTest, ATrailDrainsAfterItsSpanAndOneWithoutSpanOrTagsShowsNothing) {
    g_pCLFX->StartTagTrail(&entity, "textures/sfx/trail", tagA, tagB, 1.0f, 1, kColorWhite);
    g_pCLFX->StartTagTrail(&entity, "textures/sfx/trail", "none", tagB, 1.0f, 2, kColorWhite);
    for (int id = 3; id < 200; ++id) g_pCLFX->StartTagTrail(&entity, "textures/sfx/trail", tagA, tagB, 0.0f, id, 0);
    RunEffects(100, 5);
    EXPECT_EQ(scene.frame.batches.size(), 4u);
    EXPECT_NE(pools.tagTrails.StartTagTrail(nullptr, nullptr, nullptr, nullptr, 1.0f, 0, 0), nullptr);
    RunEffects(100, 18);
    EXPECT_TRUE(scene.frame.batches.empty());
}

TEST_F(SidePoolsTest, AStoppedTrailClosesItsBandWithItsHeadEvenWhereTheHeadIsItsNewestSample) {
    g_pCLFX->StartTagTrail(&entity, "textures/sfx/trail", tagA, tagB, 1.0f, 1, kColorWhite);
    // A sample in each of these frames, and so no section for the head.
    RunEffects(100, 3);
    EXPECT_EQ(scene.frame.batches.size(), 2u);

    g_pCLFX->StopTagTrail(&entity, 1);
    RunEffects(100);
    ASSERT_EQ(scene.frame.batches.size(), 3u);
    const host::Batch& closing = scene.frame.batches.back();
    EXPECT_EQ(closing.vertices[0].position, closing.vertices[2].position);
    EXPECT_EQ(closing.vertices[1].position, closing.vertices[4].position);
}

// With a(t) = 1 - (now - t) / D, the tail time te = t0 (1 - f) + t1 f where f = (now - D - t0) / (t1 - t0), at least
// 0, and the head time th, a sample's coordinate is (a(t) - a(te)) / (a(th) - a(te)), kept within 0.03 and 0.97.
TEST_F(SidePoolsTest, ATrailsTextureRunsByHowMuchOfTheSpanIsLeftAtEachSample) {
    constexpr float kSpan = 0.5f;
    const TagTrail* trail = pools.tagTrails.StartTagTrail(&entity, "textures/sfx/trail", tagA, tagB, kSpan, 1, 0);
    ASSERT_NE(trail, nullptr);
    for (int frame = 0; frame < 30; ++frame) {
        entity.m_vOrigin.x += 37.0f;
        RunEffects(frame % 3 == 0 ? 13 : 7);
    }
    const float now = g_pTimer->GetTime();
    const auto& samples = trail->m_Samples;
    ASSERT_GE(samples.Count(), 2);
    const auto a = [&](float t) { return 1.0f - (now - t) / kSpan; };
    const float t0 = samples[0].time;
    const float t1 = samples[1].time;
    const float f = std::max((now - kSpan - t0) / (t1 - t0), 0.0f);
    const float tail = a(t0 * (1.0f - f) + t1 * f);
    const bool isHeadSampled = samples.Newest().time == now;
    const float head = a(isHeadSampled ? samples.Newest().time : trail->m_Head.time);
    std::vector<float> coordinates;
    for (int index = 0; index < samples.Count(); ++index) coordinates.push_back(a(samples[index].time));
    if (!isHeadSampled) coordinates.push_back(a(trail->m_Head.time));
    for (float& c : coordinates) c = std::clamp((c - tail) / (head - tail), 0.03f, 0.97f);

    ASSERT_EQ(scene.frame.batches.size(), coordinates.size() - 1);
    for (size_t quad = 0; quad + 1 < coordinates.size(); ++quad) {
        EXPECT_EQ(scene.frame.batches[quad].vertices[0].u, coordinates[quad]) << quad;
        EXPECT_EQ(scene.frame.batches[quad].vertices[1].u, coordinates[quad + 1]) << quad;
    }
}

TEST_F(SidePoolsTest, AnAttachedModelIsRenewedAndEndsWithItsLifetimeOrItsCarrier) {
    const auto attach = [&](const char* tag) { g_pCLFX->AttachModel(&entity, "mifs/torch.mif", tag, 1.0f, 1.0f, 0); };
    attach(tagA);
    attach(tagB);
    RunEffects(100, 8);
    attach(tagA);
    EXPECT_EQ(scene.CountInstances("torch"), 2u);
    RunEffects(100, 8);
    EXPECT_EQ(scene.CountInstances("torch"), 1u);
    RemoveEntity(entity);
    EXPECT_EQ(scene.CountInstances("torch"), 0u);
}

TEST_F(SidePoolsTest, AnAttachedModelAndATagTrailAskTheSceneForTheirCarriersInstanceEvenWithoutAHandle) {
    entity.current.instance = kNoHandle;
    EngineCallRecorder recorder(*gm);
    g_pCLFX->AttachModel(&entity, "mifs/torch.mif", tagA, 1.0f, 1.0f, 0);
    const Lines attached = recorder.Take();
    ASSERT_FALSE(attached.empty());
    EXPECT_EQ(attached.front(), "GetInstance(-1)");
    g_pCLFX->StartTagTrail(&entity, "textures/sfx/trail", tagA, tagB, 1.0f, 1, kColorWhite);
    EXPECT_THAT(recorder.Take(), Contains("GetInstance(-1)"));
}

TEST_F(SidePoolsTest, AnAttachedModelAgesByTheEnginesTimeWhileTheClientsTimerStands) {
    g_pCLFX->AttachModel(&entity, "mifs/torch.mif", tagA, 1.0f, 1.0f, 0);
    timer.Pause();
    RunEffects(100, 9);
    EXPECT_EQ(scene.CountInstances("torch"), 1u);
    RunEffects(100, 2);
    EXPECT_EQ(scene.CountInstances("torch"), 0u);
}

TEST_F(SidePoolsTest, AnAttachedModelThatIsRenewedKeepsItsFirstTermsAndIdWhateverTheSlashes) {
    g_pCLFX->AttachModel(&entity, "mifs\\sfx\\torch.mif", tagA, 1.0f, 1.0f, 0);
    RunEffects(100, 5);
    g_pCLFX->AttachModel(&entity, "mifs/sfx/torch.mif", tagA, 5.0f, 5.0f, 2);
    EXPECT_EQ(scene.CountInstances("torch"), 1u);
    g_pCLFX->DetachModel(&entity, 2);
    RunEffects(100, 9);
    EXPECT_EQ(scene.CountInstances("torch"), 1u);
    RunEffects(100, 2);
    EXPECT_EQ(scene.CountInstances("torch"), 0u);
}

// The fade is tested against the age of the frame before.
TEST_F(SidePoolsTest, AnAttachedModelStandsOnItsTagStopsEmittingAfterItsFadeTimeAndGoesAfterItsLifetime) {
    CClEnt& carrier = AddEntity(8, {100.0f, 0.0f, 50.0f});
    carrier.m_vAngles = {0.0f, 90.0f, 0.0f};
    g_pCLFX->AttachModel(&carrier, "mifs/sfx/torch.mif", tagB, 5.0f, 3.0f, 0);
    RunEffects(500, 7);
    host::Instance& torch = *scene.FindInstances("torch").at(0);
    EXPECT_FALSE(torch.particles->IsStopped());
    XMatrix tag;
    gm->pScene->GetModel(carrier.GetNumber())->GetTagMatrix(1, tag);
    EXPECT_EQ(torch.position, tag.GetTranslation());
    EXPECT_EQ(torch.angles, XEuler::FromMatrix(tag));

    RunEffects(500);
    EXPECT_TRUE(torch.particles->IsStopped());
    RunEffects(500, 2);
    EXPECT_EQ(scene.CountInstances("torch"), 1u);
    RunEffects(500);
    EXPECT_EQ(scene.CountInstances("torch"), 0u);
}

TEST_F(SidePoolsTest, BloodSpreadsOnFloorsUntilItIsNearlyItsSize) {
    pools.bloodMarks.AddBloodMark({}, {0.0f, 0.7f, 0.714f}, 100.0f);
    pools.bloodMarks.AddBloodMark({}, kWorldUp, 100.0f);
    float radius = 0.0f;
    for (RunEffects(20); !scene.frame.growingPools.empty(); RunEffects(20)) {
        ASSERT_EQ(scene.frame.growingPools.size(), 1u);
        ASSERT_LT(timer.GetTime(), 5.0f);
        for (const MarkVertex& rim : scene.frame.growingPools[0].vertices) radius = Max(radius, rim.position.Length());
    }
    EXPECT_NEAR(radius, 95.0f, 0.5f);
}

// After the spread, each of the eight lobes draws its sharpness 1 / (0.5 + 0.5 r1), its rate 50 + 50 r2 and its
// direction d - 4 n x (n x up) with d = (1 - 2 r3, 0, 1 - 2 r4). The rim point along D, at the angle a from the
// surface's u = |n x (n.z, n.x, n.y)| and w = u x n, lies at (the lobes' pushes + the even part) (1 - D.y); a lobe with
// cosine c to D pushes by (1 - (c + 1) pi sharpness) times its amount where that is positive. Amounts and the even part
// grow by their rates times the step times 1 - the farthest point so far / the size.
TEST_F(SidePoolsTest, BloodBulgesAwayFromItsLobesAndFurtherDownhill) {
    constexpr float kSize = 1000.0f;
    constexpr XVec3 kCentre{100.0f, 5.0f, -40.0f};
    struct Lobe {
        float sharpness;
        float rate;
        XVec3 direction;
        float amount = 0.0f;
    };
    for (const XVec3& normal : {kWorldUp, XVec3{0.0f, 0.8f, 0.6f}}) {
        RandomGenerator ahead = ModuleRandom();
        const float spread = 200.0f + 50.0f * ahead.NextFloat();
        std::vector<Lobe> lobes;
        for (int lobe = 0; lobe < 8; ++lobe) {
            const float r1 = ahead.NextFloat();
            const float r2 = ahead.NextFloat();
            const float r3 = ahead.NextFloat();
            const float r4 = ahead.NextFloat();
            const XVec3 level{1.0f - 2.0f * r3, 0.0f, 1.0f - 2.0f * r4};
            lobes.push_back({.sharpness = 1.0f / (0.5f + 0.5f * r1),
                             .rate = 50.0f + 50.0f * r2,
                             .direction = (level - Cross(normal, Cross(normal, kWorldUp)) * 4.0f).Normalized()});
        }
        const XVec3 u = Cross(normal, {normal.z, normal.x, normal.y}).Normalized();
        const XVec3 w = Cross(u, normal);

        const float start = gm->pTimer->GetTime();
        pools.bloodMarks.AddBloodMark(kCentre, normal, kSize);
        EXPECT_EQ(ModuleRandom(), ahead) << "a mark draws 33 numbers";
        float even = 0.0f;
        float reached = 0.0f;
        float before = 0.0f;
        float farthestHeight = 0.0f;
        bool hasBulge = false;
        for (int frame = 0; frame < 2; ++frame) {
            RunEffects(100);
            const float age = gm->pTimer->GetTime() - start;
            const float slowing = 1.0f - reached / kSize;
            for (Lobe& lobe : lobes) lobe.amount += lobe.rate * (age - before) * slowing;
            even += spread * (age - before) * slowing;
            before = age;

            ASSERT_EQ(scene.frame.growingPools.size(), 1u);
            const auto& drawn = scene.frame.growingPools[0].vertices;
            EXPECT_EQ(drawn[0].position, kCentre);
            for (size_t point = 0; point < 64; ++point) {
                const float angle = static_cast<float>(point) * kTwoPi / 64.0f;
                const XVec3 along = u * std::sin(angle) + w * std::cos(angle);
                float pushes = 0.0f;
                for (const Lobe& lobe : lobes) {
                    const float share = 1.0f - (Dot(lobe.direction, along) + 1.0f) * kPi * lobe.sharpness;
                    pushes += std::max(share * lobe.amount, 0.0f);
                }
                const float radius = (pushes + even) * (1.0f - along.y);
                hasBulge = hasBulge || pushes > 1.0f;
                if (radius > reached) farthestHeight = along.y;
                reached = std::max(reached, radius);
                EXPECT_EQ(drawn[point + 1].position, kCentre + along * radius) << point << " " << frame;
            }
        }
        EXPECT_TRUE(hasBulge) << "no lobe reaches the rim, so this shows nothing of them";
        if (normal != kWorldUp) {
            EXPECT_LT(farthestHeight, 0.0f) << "the farthest point lies downhill";
        }
        pools.bloodMarks.Clear();
    }
}

// Without a size to reach, the rim's slow-down divides 0 by 0, and the pool's outline would be numbers that are none.
TEST_F(SidePoolsTest, BloodWithoutASizeMakesNoPool) {
    pools.bloodMarks.AddBloodMark({}, kWorldUp, 0.0f);
    RunEffects(20, 2);
    EXPECT_TRUE(scene.frame.growingPools.empty());
    EXPECT_TRUE(scene.pools.empty());
}

// A negative size slows nothing, and the first point of the rim is already past it.
TEST_F(SidePoolsTest, BloodWithANegativeSizeStopsInItsFirstFrame) {
    pools.bloodMarks.AddBloodMark({}, kWorldUp, -1.0f);
    RunEffects(20);
    EXPECT_TRUE(scene.frame.growingPools.empty());
    EXPECT_EQ(scene.pools.size(), 1u);
    RunEffects(20);
    EXPECT_EQ(scene.pools.size(), 1u);
}

TEST_F(SidePoolsTest, BloodLoadsItsTextureInTheFirstFrameOnlyEvenWhenItIsMissing) {
    engine.renderer.textures.Refuse("textures/marks/blood10");
    RunEffects(20, 3);
    EXPECT_THAT(TakeCalls("LoadTexture(\"textures/marks/blood10\""),
                testing::ElementsAre(R"(LoadTexture("textures/marks/blood10", 0, -1))"));
}

TEST_F(SidePoolsTest, BloodSpreadsByTheEnginesTimeWhileTheClientsTimerStands) {
    pools.bloodMarks.AddBloodMark({}, kWorldUp, 100000.0f);
    timer.Pause();
    RunEffects(100, 5);
    ASSERT_EQ(scene.frame.growingPools.size(), 1u);
    // At least 200 a second for more than four tenths of a second, on a floor where nothing slows it.
    EXPECT_GT(scene.frame.growingPools[0].vertices[1].position.Length(), 80.0f);
}

TEST_F(SidePoolsTest, AStripHasNineteenQuadsForItsDuration) {
    pools.spriteStrips.SpawnSpriteStrip("textures/sfx/trail", {}, {800.0f, 0.0f, 0.0f}, 2.0f);
    RunEffects(190, 10);
    EXPECT_EQ(scene.frame.batches.size(), 19u);
    RunEffects(190);
    EXPECT_TRUE(scene.frame.batches.empty());
}

// Eight points, each moved by its velocity times f, are smoothed twice: a corner B between A and C gives A and
// (A + B) / 2, and the next A is (((A + B) / 2 + (B + C) / 2) / 2 + B) / 2. The texture runs on by 1/21 a quad.
TEST_F(SidePoolsTest, AStripSmoothsItsPointsTwiceAndRunsItsTextureOnByA21stAQuad) {
    constexpr XVec3 kStart{100, 200, 300};
    constexpr XVec3 kEnd{2000, 500, -700};
    RandomGenerator ahead = ModuleRandom();
    const float spawned = g_pTimer->GetTime();
    pools.spriteStrips.SpawnSpriteStrip("textures/sfx/trail", kStart, kEnd, 2.0f);
    RunEffects(190, 3);
    const float f = (g_pTimer->GetTime() - spawned) / 2.0f;

    std::vector<XVec3> line;
    for (int k = 0; k < 8; ++k) {
        XVec3 velocity;
        for (int axis = 0; axis < 3; ++axis) velocity[axis] = 1800.0f * (2.0f * ahead.NextFloat() - 1.0f);
        if (k == 0 || k == 7) velocity = {};
        line.push_back(kStart + (kEnd - kStart) * static_cast<float>(k) * 0.125f + velocity * f);
    }
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<XVec3> smooth;
        XVec3 a = line[0];
        for (size_t k = 0; k + 2 < line.size(); ++k) {
            const XVec3 into = (a + line[k + 1]) / 2.0f;
            const XVec3 outOf = (line[k + 1] + line[k + 2]) / 2.0f;
            smooth.push_back(a);
            smooth.push_back(into);
            a = ((into + outOf) / 2.0f + line[k + 1]) / 2.0f;
        }
        line = smooth;
    }
    ASSERT_EQ(line.size(), 20u);
    const auto side = [&](size_t k) {
        const XVec3& before = line[k > 0 ? k - 1 : 0];
        const XVec3& after = line[k + 1 < line.size() ? k + 1 : k];
        return Cross(before - EyeOrigin(), after - EyeOrigin()).Normalized() * 35.0f;
    };

    ASSERT_EQ(scene.frame.batches.size(), 19u);
    float u = 0.0f;
    for (size_t k = 1; k < 20; ++k) {
        const std::vector<MarkVertex>& quad = scene.frame.batches[k - 1].vertices;
        EXPECT_EQ(quad[0].position, line[k - 1] - side(k - 1)) << k;
        EXPECT_EQ(quad[1].position, line[k] + side(k)) << k;
        EXPECT_EQ(quad[0].u, u) << k;
        u += 1.0f / 21.0f;
        EXPECT_EQ(quad[1].u, u) << k;
        EXPECT_EQ(AlphaOf(quad[0].color), Truncate((1.0f - f) * 140.0f)) << k;
    }
}

TEST_F(SidePoolsTest, AStripAgesByTheClientsTimerNotTheEngines) {
    pools.spriteStrips.SpawnSpriteStrip("textures/sfx/trail", {}, {800.0f, 0.0f, 0.0f}, 2.0f);
    timer.Pause();
    RunEffects(190, 20);
    EXPECT_EQ(scene.frame.batches.size(), 19u);
}

TEST_F(SidePoolsTest, ACaseWithoutVelocityGoesUpAndAnUnknownTypeIsReported) {
    pools.brass.Queue({.entity = 8});
    pools.brass.Queue({.entity = 7, .type = EventCode{83}});
    EXPECT_THAT(pools.brass.ThrowNext().value().velocity, IsNear({0.0f, 300.0f, 0.0f}));
    EXPECT_FALSE(pools.brass.ThrowNext());
    EXPECT_EQ(scene.CountInstances("brass_mgun"), 1u);
    EXPECT_THAT(TakeLog(), testing::Contains("Unknown brass type, using default"));
}

TEST_F(SidePoolsTest, AnIconWithoutItsTagStandsOverTheTopOfTheBoxAsOftenAsItWasQueued) {
    entity.current.instance = scene.CreateEntityInstance("mifs/props/crate.mif").handle;  // no "tag_ally_icon"
    AddEntity(8);  // which puts every entity's model into the scene again
    // A box whose half height added to its centre misses its top by a step of the float.
    entity.current.box = {{-10.0f, 0.1f, -4.0f}, {30.0f, 0.7f, 4.0f}};
    pools.allyIcons.Queue(7);
    pools.allyIcons.Queue(7);
    TakeDraws();
    pools.allyIcons.DrawAllyIcons();
    const auto sprites = TakeDraws().sprites;
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[1].position, (XVec3{10.0f, 0.7f + 300.0f, 0.0f}));
    EXPECT_EQ(sprites[1].size, (XVec2{300.0f, 300.0f}));
    EXPECT_EQ(sprites[1].color, 0xff808080u);
}

// A model restored without its carrier would be placed on a tag of no entity in the next frame.
TEST_F(SidePoolsTest, AStormAndAnAttachedModelAreSavedButNotAModelWhoseCarrierIsGone) {
    SpyOnAll();
    CClEnt& leaver = AddEntity(8);
    SendEvent(159, {.entity = 1});
    g_pCLFX->AttachModel(&entity, "mifs/torch.mif", tagA, 1.0f, 1.0f, 3);
    g_pCLFX->AttachModel(&leaver, "mifs/lamp.mif", tagA, 1.0f, 1.0f, 3);
    Save();
    // A manager that goes leaves its instances to the engine, so the saved handles stay good.
    RestartManager();
    RemoveEntity(leaver);
    ASSERT_TRUE(Load());
    EXPECT_EQ(scene.CountInstances("lamp"), 0u);

    SendEvent(159, {.entity = 1});
    RunEffects(20);
    EXPECT_EQ(scene.CountInstances("storm_fx"), 1u);
    EXPECT_EQ(scene.CountInstances("torch"), 1u);
    g_pCLFX->DetachModel(&entity, 3);
    EXPECT_EQ(scene.CountInstances("torch"), 0u);
}

}  // namespace
