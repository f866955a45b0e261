#include "tests/cl/effects/weapons/WeaponRig.h"
#include "tests/support/EngineCallRecorder.h"

namespace {

using BulletsTest = WeaponEffectsTest;

TEST_F(BulletsTest, ATracerFliesUntilItsHeadWouldPassTheTarget) {
    g_pCLFX->SpawnTracer({0, 1000, 0}, {0, 1000, 6000}, 20.0f);
    RunEffects(20, 2);
    ASSERT_EQ(scene.frame.batches.size(), 2u);
    const std::vector<MarkVertex>& quad = scene.frame.batches[0].vertices;
    EXPECT_THAT(quad[0].position, IsNear({0, 980, 5000}));
    EXPECT_THAT(quad[1].position, IsNear({0, 980, 2000}));
    EXPECT_EQ(quad[0].color, 0x80808080);

    RunEffects(20);
    EXPECT_TRUE(scene.frame.batches.empty());
    EXPECT_EQ(CountEffects(), 0);
}

// The streak is heard along the first quad's edge on its -S1 side, after that quad and before the second one. With an
// axis along z, S1 is +y and S2 is +x: 1250 above the ear, that edge passes it at 750 of the reach of 1500, which gives
// the volume (750 / 1500)^2, where the axis or the second quad's edge would be heard louder.
TEST_F(BulletsTest, ATracerIsHeardAlongItsFirstQuadsEdgeBetweenItsTwoQuads) {
    std::vector<size_t> quadsBeforeTheSound;
    engine.trace.listener = [&, previous = engine.trace.listener](const std::string& call) {
        if (call.starts_with("Play3D")) quadsBeforeTheSound.push_back(scene.frame.batches.size());
        previous(call);
    };
    const XVec3 ear = world.player.origin + world.player.viewOffset;
    Spawn(EffectId::Tracer, {.m_vOrigin = ear + XVec3{0, 1250, -1000},
                             .m_vDir = {0, 0, 6000},
                             .m_vAux = {500, 3000, 100000},
                             .m_nVariant = 100});
    RunEffects(1);
    ASSERT_EQ(scene.frame.batches.size(), 2u);
    EXPECT_THAT(quadsBeforeTheSound, testing::ElementsAre(1u));
    ASSERT_EQ(engine.sound.GetChannels().size(), 1u);
    EXPECT_NEAR(engine.sound.GetChannels().begin()->second.volume, 0.25f, 1e-4f);
}

TEST_F(BulletsTest, InSlowMotionAnothersTracerLeavesTheMuzzleSlowlyInAHaze) {
    timer.SetTimeScale(0.5f);
    const EffectNode& tracer = Spawn(EffectId::Tracer, {.m_vOrigin = kMuzzle + kWorldUp * 9000.0f,
                                                        .m_vAux = {20, 3000, 100000},
                                                        .m_pOwner = &guard,
                                                        .m_nVariant = 100});
    RunEffects(20);
    const auto haze = TakeSprites();
    ASSERT_EQ(haze.size(), 10u);
    EXPECT_THAT(haze[0].position, IsNear(kMuzzle));
    EXPECT_EQ(AlphaOf(haze[5].color), 127);
    EXPECT_EQ(scene.frame.batches.at(0).vertices[0].color, 0x60606060u);
    EXPECT_THAT(tracer.m_vOrigin, IsNear(kMuzzle + kWorldUp * 330.0f));
}

// In slow motion each number goes factor by factor as it is written: the age cut back as age - dt + 0.33 dt, the
// haze's i-th sprite at 0.1 Lg i along the streak, W (30 - 1.5 i) wide, turned by 0.1 i and 0.1 pi i into its sine,
// and the flight as d V dt. Worked out from a tenth of the way instead, the fourth sprite stands a bit past 900.
TEST_F(BulletsTest, InSlowMotionATracersHazeAndFlightGoFactorByFactor) {
    constexpr float kHalfWidth = 20.0f;
    constexpr float kLength = 3000.0f;
    constexpr float kSpeed = 100000.0f;
    timer.SetTimeScale(0.5f);
    EffectNode& tracer = Spawn(
        EffectId::Tracer, {.m_vDir = {0, 30000, 40000}, .m_vAux = {kHalfWidth, kLength, kSpeed}, .m_nVariant = 100});
    RunEffects(20);
    const XVec3 tail = tracer.m_vOrigin;
    const XVec3 d = tracer.m_vDir;
    const float dt = EffectFrameStep();
    UpdateAtAge(tracer, 0.5f);

    const float age = 0.5f - dt + 0.33f * dt;
    EXPECT_EQ(tracer.m_fAge, age);
    const auto haze = TakeSprites();
    ASSERT_EQ(haze.size(), 10u);
    for (int index = 0; index < 10; ++index) {
        const auto i = static_cast<float>(index);
        const XVec3 position = tail + d * (0.1f * kLength * i);
        EXPECT_EQ(haze[index].position, position) << index;
        EXPECT_EQ(haze[index].size.x, kHalfWidth * (30.0f - 1.5f * i)) << index;
        EXPECT_EQ(haze[index].color, PackGrey(Truncate(255.0f * (0.2f + 0.3f * std::sin(0.1f * kPi * i))),
                                              Truncate(255.0f * (0.01f + 0.01f * std::cos(0.05f * kPi * i)))))
            << index;
        EXPECT_EQ(haze[index].rotation, 360.0f * (0.05f * age + 0.1f * i + 0.000001f * position.x)) << index;
    }
    EXPECT_EQ(tracer.m_vOrigin, tail + d * kSpeed * (0.33f * dt));
}

TEST_F(BulletsTest, OnlyExplosiveBulletsTakeTheSecondModelAndALight) {
    Spy({EffectId::FadingLight});
    for (const int32_t code : {74, 75, 76, 77}) {
        const size_t explosive = code == 75 || code == 76;
        Spawn(EffectId::WoodHit, {.m_vDir = kWorldUp, .m_nVariant = code});
        EXPECT_EQ(scene.CountInstances("wood_b41"), explosive) << code;
        const std::vector<Spawned> lights = TakeSpawns();
        ASSERT_EQ(lights.size(), explosive) << code;
        for (const Spawned& light : lights) {
            EXPECT_EQ(light.params.m_vOrigin, (XVec3{0, 500, 0}));
            EXPECT_EQ(light.params.m_vAux, (XVec3{0.3f, 1500, 3500}));
        }
        g_pCLFX->ClearPools();
    }
}

TEST_F(BulletsTest, ConcreteSometimesSmokesAndRarelySpraysSparksUpwards) {
    Spy({EffectId::SparkStreak});
    size_t smokes = 0;
    for (int hit = 0; hit < 1000; ++hit) {
        Spawn(EffectId::ConcreteHit, {.m_vDir = {0, 0, 1}});
        smokes += scene.CountInstances("concrete_smoke");
        g_pCLFX->ClearPools();
    }
    const std::vector<Spawned> sparks = TakeSpawns();
    EXPECT_NEAR(smokes, 150, 40);
    const size_t bursts = sparks.size() / 45;  // a spray is 45 sparks, as the next line checks
    EXPECT_NEAR(bursts, 20, 15);
    EXPECT_EQ(sparks.size() % 45, 0u);
    for (const Spawned& spark : sparks) EXPECT_GE(spark.params.m_vDir.y, 0.0f);
}

// Concrete and sand look up the hit and then its smoke before they ask either whether it still runs, also while the hit
// does, so that the smoke is not asked.
TEST_F(BulletsTest, HitsWithSmokeLookUpBothInstancesBeforeTheyAskEither) {
    for (const EffectId type : {EffectId::ConcreteHit, EffectId::SandHit}) {
        const EffectNode* hit = nullptr;
        while (!hit || hit->m_hHandles[1] == kNoHandle || CountEffects() != 1) {
            g_pCLFX->ClearPools();
            hit = &Spawn(type, {.m_vDir = kWorldUp});
        }
        EngineCallRecorder recorder(*gm);
        DrawStill();
        std::vector<std::string> calls;
        for (const std::string& call : recorder.Take()) {
            if (call.starts_with("GetInstance(") || call.starts_with("Command(")) calls.push_back(call);
        }
        const auto lookUp = [](InstanceHandle handle) { return "GetInstance(" + std::to_string(handle) + ")"; };
        EXPECT_THAT(calls, testing::ElementsAre(lookUp(hit->m_hHandles[0]), lookUp(hit->m_hHandles[1]),
                                                testing::StartsWith("Command(instance#0, 6,")))
            << static_cast<int>(type);
    }
}

TEST_F(BulletsTest, HitsSpawnTheirChildren) {
    using Counts = std::map<int32_t, int>;
    const struct {
        EffectId type;
        int32_t variant;
        Counts children;
    } kRows[] = {{EffectId::MetalHit, 73, {{112, 1}}},
                 {EffectId::MetalHit, 75, {{112, 2}, {139, 35}, {146, 1}}},
                 {EffectId::SparkShower, 0, {{64, 50}}},
                 {EffectId::FoliageHit, 0, {{112, 1}}},
                 {EffectId::WaterSplash, 0, {{119, 3}, {30, 5}}}};

    SpyOnAllBut({EffectId::MetalHit, EffectId::SparkShower, EffectId::FoliageHit, EffectId::WaterSplash});
    for (const auto& row : kRows) {
        Spawn(row.type, {.m_vDir = kWorldUp, .m_nVariant = row.variant});
        Counts children;
        for (const Spawned& child : TakeSpawns()) ++children[static_cast<int32_t>(child.type)];
        EXPECT_EQ(children, row.children);
    }
}

// A hit in foliage keeps its point and normal until its first frame frees it, and its leaves go on in a model effect.
TEST_F(BulletsTest, AFoliageHitKeepsItsPointAndNormalUntilItsFirstFrameFreesIt) {
    constexpr XVec3 kHit{100, 200, 300};
    constexpr XVec3 kNormal{0, 0, 2};
    Spy({EffectId::ParticleModel});
    const EffectNode& hit = Spawn(EffectId::FoliageHit, {.m_vOrigin = kHit, .m_vDir = kNormal, .m_nVariant = 75});
    EXPECT_EQ(hit.m_vOrigin, kHit);
    EXPECT_EQ(hit.m_vDir, kNormal);
    EXPECT_EQ(hit.m_fLifetime, 0.0f);

    const std::vector<Spawned> leaves = TakeSpawns();
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].params.m_vOrigin, kHit);
    EXPECT_EQ(leaves[0].params.m_vDir, kNormal);
    EXPECT_EQ(leaves[0].params.m_pOwner, nullptr);
    EXPECT_EQ(leaves[0].params.m_nVariant, gm->pResources->PrecacheModel("mifs/sfx/sfx_hit_forest.mif"));

    RunEffects(20);
    EXPECT_EQ(CountEffects(EffectId::FoliageHit), 0);
}

// A one-shot hit keeps its point, normal and spill direction until its first frame frees it; the puff and, now and
// then, the spill along m_vAux2 go on in model effects of no owner.
TEST_F(BulletsTest, AOneShotHitKeepsItsRecordUntilItsFirstFrameAndSpillsAlongItsSecondDirection) {
    constexpr XVec3 kHit{100, 200, 300};
    constexpr XVec3 kNormal{0, 0, 2};
    constexpr XVec3 kSpill{0, -1, 0};
    const ModelHandle puff = gm->pResources->PrecacheModel("mifs/sfx/sfx_hit_cocaine.mif");
    const ModelHandle spill = gm->pResources->PrecacheModel("mifs/sfx/sfx_hit_cocaine_size.mif");
    Spy({EffectId::ParticleModel});
    bool spilled = false;
    for (int hit = 0; hit < 200 && !spilled; ++hit) {
        const EffectNode& node = Spawn(EffectId::OneShotHit, {.m_vOrigin = kHit, .m_vDir = kNormal, .m_vAux2 = kSpill});
        EXPECT_EQ(node.m_vOrigin, kHit);
        EXPECT_EQ(node.m_vDir, kNormal);
        EXPECT_EQ(node.m_vAux2, kSpill);
        EXPECT_EQ(node.m_fLifetime, 0.0f);

        const std::vector<Spawned> models = TakeSpawns();
        ASSERT_THAT(models.size(), testing::AllOf(testing::Ge(1u), testing::Le(2u)));
        EXPECT_EQ(models[0].params.m_nVariant, puff);
        EXPECT_EQ(models[0].params.m_vOrigin, kHit);
        EXPECT_EQ(models[0].params.m_vDir, kNormal);
        for (const Spawned& model : models) EXPECT_EQ(model.params.m_pOwner, nullptr);
        if (models.size() == 2) {
            spilled = true;
            EXPECT_EQ(models[1].params.m_nVariant, spill);
            EXPECT_EQ(models[1].params.m_vOrigin, kHit);
            EXPECT_EQ(models[1].params.m_vDir, kSpill);
        }
        RunEffects(20);
        EXPECT_EQ(CountEffects(EffectId::OneShotHit), 0);
    }
    EXPECT_TRUE(spilled);
}

// The glow's phase is 1 - age x 3.030303, which at the age 0.07 is a last bit below 1 - 0.07 / 0.33; from 0.33 on it is
// not drawn.
TEST_F(BulletsTest, AShowerOfSparksDrawsItsGlowForAThirdOfASecond) {
    constexpr XVec3 kHit{100, 200, 300};
    SpyOnAllBut({EffectId::SparkShower});
    EffectNode& shower = Spawn(EffectId::SparkShower, {.m_vOrigin = kHit, .m_vDir = kWorldUp});
    UpdateAtAge(shower, 0.07f);
    const std::vector<host::DrawnSprite> sprites = TakeSprites();
    ASSERT_THAT(sprites, testing::SizeIs(1));
    EXPECT_THAT(TextureName(sprites[0].texture), testing::HasSubstr("spark_glow"));
    EXPECT_EQ(sprites[0].position, kHit);
    EXPECT_EQ(sprites[0].size, XVec2(1000, 1000));
    EXPECT_EQ(sprites[0].color, kColorWhite);
    EXPECT_EQ(sprites[0].rotation, shower.m_nUser);
    EXPECT_EQ(sprites[0].mode, SpriteMode::Animated);
    EXPECT_EQ(sprites[0].phase, 0.787878752f);

    UpdateAtAge(shower, 0.33f);
    EXPECT_THAT(TakeSprites(), testing::IsEmpty());
}

TEST_F(BulletsTest, MetalGlowsForTheMillisecondsAskedFor) {
    Spawn(EffectId::MetalHit, {.m_vDir = {0, 0, 1}, .m_nParam = 150, .m_fParam = 40});
    RunEffects(75);
    const std::vector<MarkVertex>& spot = scene.frame.batches.at(0).vertices;
    EXPECT_EQ(spot[0].color, 0x7F7F7F7Fu);
    EXPECT_NEAR(Distance(spot[0].position, spot[1].position), 80.0f, 0.01f);
    RunEffects(1);
    EXPECT_EQ(CountEffects(EffectId::MetalHit), 0);
}

// Each frame R = (r, r, 0), A = normalise(n x R) x size and B = normalise(n x A) x size: the spot's corners are
// o - B + A, o - B - A, o + B + A and o + B - A.
TEST_F(BulletsTest, AGlowOnMetalTurnsItsSpotByTwoDrawsInEachFrame) {
    constexpr XVec3 kHit{100, 200, 300};
    constexpr XVec3 kNormal{0.36f, 0.48f, 0.8f};
    constexpr float kSize = 40.0f;
    SpyOnAllBut({EffectId::MetalHit});
    Spawn(EffectId::MetalHit, {.m_vOrigin = kHit, .m_vDir = kNormal, .m_nParam = 150, .m_fParam = kSize});
    for (int frame = 0; frame < 4; ++frame) {
        RandomGenerator ahead = ModuleRandom();
        DrawStill();
        const float rx = ahead.NextFloat();
        const float ry = ahead.NextFloat();
        const XVec3 a = Cross(kNormal, {rx, ry, 0}).Normalized() * kSize;
        const XVec3 b = Cross(kNormal, a).Normalized() * kSize;
        const XVec3 corners[] = {kHit - b + a, kHit - b - a, kHit + b + a, kHit + b - a};
        const int order[] = {0, 1, 2, 3, 2, 1};
        const std::vector<MarkVertex>& spot = scene.frame.batches.at(0).vertices;
        for (size_t index = 0; index < 6; ++index) {
            EXPECT_EQ(spot[index].position, corners[order[index]]) << frame << " " << index;
        }
        EXPECT_EQ(ModuleRandom(), ahead) << frame;
    }
}

TEST_F(BulletsTest, ASparkFallsAndFadesInTheSecondHalfOfItsLife) {
    EffectNode& spark = Spawn(EffectId::Spark, {.m_vDir = {0, 0, 1000}, .m_vAux = {0.05f, -10000, 1}, .m_nParam = -1});
    RunEffects(100);
    EXPECT_THAT(scene.frame.batches.at(0).vertices[0].position, IsNear({0, -50, 150}));
    EXPECT_EQ(scene.frame.batches.at(0).vertices[0].color, kColorWhite);
    UpdateAtAge(spark, 0.75f * spark.m_fLifetime);
    EXPECT_EQ(scene.frame.batches.at(0).vertices[0].color, 0x7F7F7F7Fu);
}

// A channel x fades as trunc(x 0.003921569 k 255), 0.003921569 being the float nearest 1/255, which lies above it:
// 255 stays 255 at k = 1, and at k = 0.79999995 (age 0.6 of 1) and 0.39999998 (age 0.8) 15, 25 and 30 give one more
// than x k truncated (11, 19, 23 and 5, 9, 11).
TEST_F(BulletsTest, ASparkFadesEachChannelThroughTheFloatNearestOneIn255) {
    EffectNode& spark = Spawn(EffectId::Spark, {.m_vDir = {0, 0, 1000},
                                                .m_vAux = {0.05f, 0, 1},
                                                .m_nParam = static_cast<int32_t>(PackColor(255, 15, 25, 30))});
    spark.m_fLifetime = 1.0f;
    const struct {
        float age;
        uint32_t color;
    } rows[] = {
        {0.0f, PackColor(255, 15, 25, 30)},
        {0.6f, PackColor(203, 12, 20, 24)},
        {0.8f, PackColor(101, 6, 10, 12)},
    };
    for (const auto& row : rows) {
        UpdateAtAge(spark, row.age);
        EXPECT_EQ(scene.frame.batches.at(0).vertices[0].color, row.color) << row.age;
    }
}

TEST_F(BulletsTest, SparksAndDebrisBounceOffTheFloor) {
    const FxSpawnParams falling{.m_vOrigin = {0, 30, 0}, .m_vDir = {0, -2000, 0}};
    const EffectNode& spark = Spawn(EffectId::BouncingSpark, falling);
    const EffectNode& debris = Spawn(EffectId::BouncingDebris, falling);
    RunEffects(20);
    EXPECT_THAT(spark.m_vDir.y, testing::AllOf(testing::Ge(1512 * 0.4f), testing::Le(1512)));
    EXPECT_THAT(debris.m_vDir, IsNear({0, 200, 0}));
}

// At rest and at age 0 the flicker is sin(-1) x 0.29 + 0.7 = 0.45597, which takes 0xFF8040 to (116, 58, 29); the tail
// has no length, since the spark has not moved.
TEST_F(BulletsTest, ASparkAtRestFlickersInPlaceWithAHaloAndATracerOfNoLength) {
    Spy({EffectId::Tracer});
    EffectNode& spark = Spawn(EffectId::BouncingSpark, {.m_vOrigin = {0, 500, 0}, .m_nVariant = 0xFF8040});
    spark.m_nUser = -1.0f;
    UpdateAtAge(spark, 0.0f);

    const float size = 90.0f * spark.m_fLifetime;
    const std::vector<host::DrawnSprite> sprites = TakeSprites();
    ASSERT_THAT(sprites, testing::SizeIs(2));
    EXPECT_EQ(sprites[0].position, XVec3(0, 500, 0));
    EXPECT_EQ(sprites[0].size, XVec2(size, size));
    EXPECT_EQ(sprites[0].color, PackColor(255, 116, 58, 29));
    EXPECT_EQ(sprites[1].size, XVec2(3 * size, 3 * size));
    EXPECT_EQ(sprites[1].color, PackColor(128, 116, 58, 29));

    const std::vector<Spawned> tracers = TakeSpawns(EffectId::Tracer);
    ASSERT_THAT(tracers, testing::SizeIs(1));
    EXPECT_EQ(tracers[0].params.m_vOrigin, XVec3(0, 500, 0));
    EXPECT_EQ(tracers[0].params.m_vDir, XVec3());
    EXPECT_EQ(tracers[0].params.m_vAux.x, 20.0f);
}

// Variant 2 is (0.04, 0.45, 0.04), an eighth of which is (1, 14, 1) in bytes. A step of 64 along +x makes strides of
// 120: the six flares lie 2 to 7 strides behind the owner and the tracer reaches back 10.
TEST_F(BulletsTest, AGlowingTrailLaysSixFlaresAndATracerBehindItsOwner) {
    Spy({EffectId::Tracer});
    CClEnt& owner = AddEntity(2, {1000, 200, 0});
    EffectNode& trail = Spawn(EffectId::GlowingTrail, {.m_pOwner = &owner, .m_nVariant = 2});
    owner.m_vOrigin.x += 64.0f;
    UpdateAtAge(trail, 0.0f);

    const std::vector<host::DrawnSprite> sprites = TakeSprites();
    ASSERT_THAT(sprites, testing::SizeIs(6));
    for (size_t index = 0; index < sprites.size(); ++index) {
        EXPECT_EQ(sprites[index].position, XVec3(1064.0f - 120.0f * static_cast<float>(index + 2), 200, 0)) << index;
        EXPECT_EQ(sprites[index].size, XVec2(190, 190)) << index;
        EXPECT_EQ(sprites[index].color, PackColor(255, 1, 14, 1)) << index;
    }
    const std::vector<Spawned> tracers = TakeSpawns(EffectId::Tracer);
    ASSERT_THAT(tracers, testing::SizeIs(1));
    EXPECT_EQ(tracers[0].params.m_vOrigin, XVec3(1064, 200, 0));
    EXPECT_EQ(tracers[0].params.m_vDir, XVec3(-1200, 0, 0));

    // An owner that has not moved gathers them all on itself.
    UpdateAtAge(trail, 0.0f);
    for (const host::DrawnSprite& sprite : TakeSprites()) EXPECT_EQ(sprite.position, XVec3(1064, 200, 0));
    EXPECT_EQ(TakeSpawns(EffectId::Tracer).at(0).params.m_vDir, XVec3());
}

TEST_F(BulletsTest, BloodStopsWhereItStrikesUnlessItLeavesNoStain) {
    const FxSpawnParams request{.m_vOrigin = {5000, 10, 0}, .m_vDir = -kWorldUp};
    const EffectNode& spurt = Spawn(EffectId::BloodSpurt, request);
    const EffectNode& fountain = Spawn(EffectId::BloodSpurt, {.m_vOrigin = request.m_vOrigin, .m_nVariant = 3});
    RunEffects(20);
    EXPECT_EQ(spurt.m_vOrigin, request.m_vOrigin);
    EXPECT_TRUE(Showing("blood_body.mif").particles->IsStopped());
    EXPECT_NEAR(fountain.m_vOrigin.y, 10 + 1940 * 0.02f, 0.01f);

    RunEffects(20);
    EXPECT_THAT(TextureName(scene.frame.batches.at(0).texture), testing::HasSubstr("blood07"));
}

TEST_F(BulletsTest, OnlyOneScreenBloodShowsEvenAfterALoad) {
    Spawn(EffectId::ScreenBlood);
    SaveAndLoad();
    Spawn(EffectId::ScreenBlood);
    RunEffects(500);
    const auto quads = TakeQuads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[2].color, PackColor(86, 0x33, 0, 0));

    EXPECT_TRUE(RunUntilAllEnd());
    EXPECT_TRUE(Spawn(EffectId::ScreenBlood).IsAlive());
}

TEST_F(BulletsTest, ProjectileTrailsShareABudgetThatALoadKeeps) {
    r_maxstatishits->intValue = 2;
    const auto getsSystem = [this] {
        return Spawn(EffectId::ProjectileTrail, {.m_pOwner = &guard}).m_hHandles[1] != kNoHandle;
    };
    EXPECT_TRUE(getsSystem());
    EXPECT_TRUE(getsSystem());
    EXPECT_FALSE(getsSystem());
    EXPECT_EQ(CountEffects(EffectId::ProjectileGlow), 3);

    // Systems that have run out give their counts back, and only once.
    RunEffects(100, 30);
    g_pCLFX->ClearPools();
    EXPECT_TRUE(getsSystem());
    SaveAndLoad();
    EXPECT_TRUE(getsSystem());
    EXPECT_FALSE(getsSystem());
}

// A glow fades over the second after its start and ends once its age reaches the start plus one, as that sum rounds:
// 0.3 + 1 gives the float just below 1.3, where the age minus the start is still short of 1.
TEST_F(BulletsTest, AProjectilesGlowFadesOverTheSecondAfterItsStart) {
    constexpr float kRoundedEnd = 0x1.4cccccp+0f;
    static_assert(0.3f + 1.0f == kRoundedEnd && kRoundedEnd - 0.3f < 1.0f);
    const struct {
        float fadeStart;
        float age;
        int alpha;  ///< -1: the glow has ended.
    } rows[] = {
        {2.0f, 1.0f, 255}, {2.0f, 2.0f, 255}, {2.0f, 2.5f, 127}, {2.0f, 3.0f, -1}, {0.3f, kRoundedEnd, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.fadeStart << " at " << row.age);
        EffectNode& glow = Spawn(EffectId::ProjectileGlow, {.m_vOrigin = {row.fadeStart}, .m_pOwner = &guard});
        TakeDraws();
        glow.m_fAge = row.age;
        EXPECT_EQ(glow.m_pType->Update(glow), row.alpha >= 0);
        const auto sprites = TakeSprites();
        if (row.alpha < 0) {
            EXPECT_TRUE(sprites.empty());
            continue;
        }
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_EQ(sprites[0].color, WithAlphaByte(0x00FF7474, row.alpha));
        EXPECT_EQ(sprites[0].size, (XVec2{30, 30}));
        EXPECT_THAT(sprites[0].position, IsNear(guard.m_vOrigin));
    }
}

TEST_F(BulletsTest, AGlowOnMetalOfNoTimeIsNeitherLitNorDrawn) {
    // Its strength would be 0 / 0.
    Spawn(EffectId::MetalHit, {.m_vDir = {0, 0, 1}, .m_nParam = 0, .m_fParam = 40});
    DrawStill();
    EXPECT_TRUE(scene.frame.batches.empty());
    EXPECT_TRUE(scene.frame.lights.empty());
    EXPECT_EQ(CountEffects(EffectId::MetalHit), 0);
}

}  // namespace
