// The operations that many types share: what they start from, and the types that load, update or free nothing of
// their own.

#include "cl/effects/EffectKit.h"
#include "tests/cl/effects/EffectsRig.h"
#include "tests/support/EngineCallRecorder.h"

using testing::ElementsAreArray;
using testing::IsEmpty;

using enum EffectId;

namespace {

class StandardSlots : public EffectsTest {
protected:
    // This is the type object in the manager's live table, so a test can call Update or Free on it
    // directly, with no frame run and no node removed by the manager.
    EffectType& TypeOf(EffectId type) { return g_pCLFX->GetTypes()[type]; }

    /// The calls to the engine that a type's Precache makes, and those of the types whose Precache it runs.
    Lines PrecacheCalls(EffectId type) {
        // Reading the calls also empties the record, so this first read drops what earlier steps
        // left and the second returns the calls of this one Precache.
        TakeCalls();
        g_pCLFX->Precache(type);
        return TakeCalls();
    }

    // Must stay above the request. Members are initialised in the order of their declaration, and
    // the request takes this entity's address, so the reference has to be bound by then.
    CClEnt& owner = AddEntity(1, {3000, 0, 0});
    /// Every field is set, to something that no type would make of it.
    const FxSpawnParams request{.m_vOrigin = {2.5f, 700, 900},
                                .m_vDir = {1, 2, 3},
                                .m_vAux = {4, 5, 6},
                                .m_pOwner = &owner,
                                .m_nVariant = 3,
                                .m_nParam = 0x11223344,
                                .m_fParam = 8.0f,
                                .m_vAux2 = {7, 8, 9}};
};

// The rows name no resource. What a type must load is put together from the recorded calls of the
// types beside it, so a row fixes only which Precaches run and in what order: WreckBurst has to
// repeat the calls of FireBurst, then FlamePuff, then WreckSmoke. An empty list demands that
// nothing is loaded. This relies on a Precache making the same calls each time it runs, since the
// other type has already been precached when the row's own type is.
TEST_F(StandardSlots, SomePrecachesRunThoseOfOtherTypesInOrderAndLoadNothingOfTheirOwn) {
    const struct {
        EffectId type;
        std::vector<EffectId> others;
    } rows[] = {
        // Those that load nothing at all.
        {BouncingDebris, {}},
        {WeaponTagEditor, {}},
        {FollowingModel, {}},
        {SecondFollowingModel, {}},
        {WhiteFlash, {}},
        {ColorFlash, {}},
        {ElectricDischarge, {}},
        {LongBlast, {}},
        {DeafeningBlur, {}},
        {SurfaceDust, {}},
        {GroundModel, {}},
        {CameraShake, {}},
        {BlastVisionPulse, {}},
        {ParticleModel, {}},
        {ThrownDebris, {}},
        {BallisticEmitter, {}},
        {ElectroArcs, {}},
        {GrowingPlume, {}},
        {BodyDischarge, {}},
        {SphereArcs, {}},
        {WeaponOffsetBlend, {}},
        {InGameVideo, {}},
        {FadingLight, {}},
        {FixedParticleModel, {}},
        {ShieldSphere, {}},
        {DamagePowerUpView, {}},
        {OverheadLight, {}},
        // Those that load the resources of one other type.
        {FireworkBurst, {Spark}},
        {SparkBurst, {Spark}},
        {BrainSpray, {Spark}},
        {KnifeTipSparks, {Spark}},
        {BodySparks, {SparkShower}},
        {DebrisBurst, {DriftingSmoke}},
        {TorpedoWake, {TorpedoWave}},
        {BowWaveEmitter, {TorpedoWave}},
        {FoamSource, {FoamPatch}},
        {BubbleBurst, {FoamPatch}},
        {FinalBlastSequence, {FinalBlast}},
        {ElectricAura, {LightningHit}},
        {LightningStorm, {LightningHit}},
        {LightningBolt, {LightningHit}},
        {BodyLightning, {LightningHit}},
        {DustCloud, {DustPuff}},
        // And of several.
        {SmokeCloudBlast, {FireBurst, DriftingSmoke, TrailPiece}},
        {WreckBurst, {FireBurst, FlamePuff, WreckSmoke}},
        {BuildingExplosion, {FireBurst, FlyingDust, DriftingSmoke, FlyingChunk}},
        {Smoulder, {FireBurst, FlamePuff, GroundExplosion}},
        {LargeExplosion, {FireBurst, DriftingSmoke, TrailPiece, Debris}},
        {BlownApart, {FireBurst, Brick, Debris, FlamePuff}},
        {BurningWreck, {FireworkRocket, Debris, FireDust, FireBurst, Spark, FireTrail}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        Lines expected;
        for (const EffectId other : row.others) std::ranges::move(PrecacheCalls(other), std::back_inserter(expected));
        EXPECT_THAT(PrecacheCalls(row.type), ElementsAreArray(expected));
    }
}

// Here a type has a load of its own, and its place counts: the model's line has to come before
// those of DustQuad, and those before Debris's.
TEST_F(StandardSlots, ATankRocketLoadsItsModelAndThenWhatItsClodsAndChunksNeed) {
    for (const auto& [type, model] :
         {std::pair{TankRocketEarthExplosion, "mifs/sfx/tank_rocket_explosion_on_earth.mif"},
          {TankRocketConcreteExplosion, "mifs/sfx/tank_rocket_explosion_on_concrete.mif"}}) {
        Lines expected = {std::string("PrecacheModel(\"") + model + "\", -1)"};
        for (const EffectId other : {DustQuad, Debris}) {
            std::ranges::move(PrecacheCalls(other), std::back_inserter(expected));
        }
        EXPECT_THAT(PrecacheCalls(type), ElementsAreArray(expected)) << model;
    }
}

// Nothing of the request reaches the node but what is listed; handle 8 of the glint is the type's texture.
TEST_F(StandardSlots, SomeStartFromTheirOwnerOrAFewFieldsOfTheirRequest) {
    // The largest finite float. The lifetimes are compared for equality, so neither infinity nor
    // another huge number such as 1e30 would pass for it.
    constexpr float kForever = 3.4028235e38f;
    // A column left out means zero, and the request holds no zero in those fields, so a value
    // copied over by mistake shows up. ColorFlash is the row that keeps the request's variant of 3
    // and its 0x11223344, and its lifetime of 2.5 is the x of the request's origin. The -1 of
    // BodyWaterDrips and the 0.001 of KnifeTipSparks stand nowhere in the request: the types set
    // them themselves.
    const struct {
        EffectId type;
        float lifetime;
        bool owned;
        int32_t variant = 0;
        float user = 0.0f;
        int32_t color = 0;
    } rows[] = {
        {ShieldSphere, kForever, true},  {Smoulder, kForever, true},
        {TorpedoWake, kForever, true},   {BowWaveEmitter, kForever, true},
        {BrainSpray, kForever, true},    {ElectroArcs, kForever, true},
        {BodySparks, kForever, true},    {BodyDischarge, kForever, true},
        {BodyLightning, kForever, true}, {DustCloud, kForever, true},
        {ElectricAura, kForever, true},  {BodyWaterDrips, kForever, true, -1},
        {GlassesGlint, kForever, true},  {KnifeTipSparks, 1.0f, true, 0, 0.001f},
        {WhiteFlash, 0.5f, false},       {ColorFlash, 2.5f, false, 3, 0.0f, 0x11223344},
    };
    // A table of its own has loaded nothing, while the manager's types are all precached.
    EffectTable unloaded;
    AddEffectFamilies(unloaded);
    // Both passes expect the same node but for the glint's texture, so no other start in the rows
    // may depend on its type having been precached.
    for (const bool isPrecached : {false, true}) {
        EffectTable& table = isPrecached ? g_pCLFX->GetTypes() : unloaded;
        for (const auto& row : rows) {
            SCOPED_TRACE(static_cast<int>(row.type));
            EffectNode node;
            // Init runs on a fresh node outside the manager's pools. A field that the type leaves
            // alone therefore still has its default, which the zero checks below count on.
            table[row.type].Init(node, request);
            EXPECT_EQ(node.m_fLifetime, row.lifetime);
            EXPECT_EQ(node.m_pOwner, row.owned ? &owner : nullptr);
            EXPECT_EQ(node.m_nVariant, row.variant);
            EXPECT_EQ(node.m_nUser, row.user);
            EXPECT_EQ(node.m_nParam, row.color);
            EXPECT_EQ(node.m_fParam, 0.0f);
            for (const XVec3& field : {node.m_vOrigin, node.m_vDir, node.m_vAux, node.m_vAux2}) {
                EXPECT_EQ(field, XVec3{});
            }
            for (int handle = 0; handle < EffectNode::kHandleCount; ++handle) {
                // The first texture handle is skipped here because its value depends on what was
                // loaded; it is checked by name after the loop.
                if (handle == EffectNode::kFirstTexture) continue;
                EXPECT_EQ(node.m_hHandles[handle], kNoHandle) << handle;
            }
            // Before its Precache even the glint must start without a texture, and the other types
            // have none in either pass.
            const bool hasGlasses = row.type == GlassesGlint && isPrecached;
            EXPECT_EQ(TextureName(node.Texture()), hasGlasses ? "textures/sfx/glasses" : "");
        }
    }
}

// Whatever the node holds stays, and the engine hears nothing: neither its services nor its scene and renderer.
TEST_F(StandardSlots, SomeFreeNothing) {
    const EffectId types[] = {
        WeaponTagEditor, FuseSparks,        WhiteFlash,         ColorFlash,     ElectricDischarge,
        BouncingSpark,   GlowingTrail,      FireTrail,          EarthClod,      BurstingClod,
        DustQuad,        SmokeCloudBlast,   FuelBurst,          MuzzleFlash,    MountedGunBlast,
        FoliageHit,      OneShotHit,        MetalHit,           Spark,          WreckBurst,
        Tracer,          BuildingExplosion, FlyingChunk,        FireworkBurst,  Smoulder,
        LargeExplosion,  BlownApart,        BurningWreck,       ProjectileGlow, CameraShake,
        SparkBurst,      DebrisBurst,       SmallWaterSplash,   TorpedoWake,    TorpedoWave,
        FoamPatch,       BowWaveEmitter,    BrainSpray,         ElectroArcs,    TelekineticAttack,
        FoamSource,      BubbleBurst,       FinalBlastSequence, BodyHealing,    BodySparks,
        GrenadeSmoke,    BodyDischarge,     SparkStreak,        FadingLight,    StunBoom,
        BodyHitPuff,     JeepExplosion,     SharkExplosion,     RainSplash,     RainWave,
        ElectricAura,    LightningStorm,    LightningBolt,      DartTrail,      KnifeTipSparks,
        BodySmokePuffs,  RainCurtain,       BodyLightning,      BodyWoundMark,  GlassesGlint,
        DustCloud,       OverheadLight,
    };
    const ModelHandle model = PrecacheEffectModel("mifs/sfx/sfx_hit_sand.mif");
    for (const EffectId type : types) {
        SCOPED_TRACE(static_cast<int>(type));
        EffectNode node;
        node.CopyFrom(request);
        node.m_fLifetime = 10.0f;
        node.m_nUser = 1.0f;
        // The handles below the first texture get real instances. A Free that deleted one would
        // then call the scene and change the handle, where an empty handle could hide it.
        for (int handle = 0; handle < EffectNode::kFirstTexture; ++handle) {
            node.m_hHandles[handle] = gm->pScene->CreateInstance(model);
        }
        const EffectNode before = node;
        // Drops the calls made while the node was filled, so that what is read after the block
        // comes from Free alone.
        TakeCalls();
        {
            // The recorder lives only for this block, which keeps the clean-up at the end of the
            // loop out of what it hears.
            EngineCallRecorder recorder(*gm);
            TypeOf(type).Free(node);
            EXPECT_THAT(recorder.Take(), IsEmpty());
        }
        EXPECT_THAT(TakeCalls(), IsEmpty());
        EXPECT_EQ(node.m_hHandles, before.m_hHandles);
        EXPECT_EQ(node.m_pOwner, &owner);
        // Since Free leaves the instances alone, the test still owns them and has to delete them,
        // or each type would leave its set in the scene for the next.
        for (InstanceHandle& handle : std::span(node.m_hHandles).first(EffectNode::kFirstTexture)) {
            DeleteInstance(handle);
        }
    }
}

// Their Init does all their work; an Update only ends them, and draws, places and starts nothing.
TEST_F(StandardSlots, SomeEndAtTheirFirstUpdateHavingDoneNothingInIt) {
    // Each type gets a new manager, and all other types are replaced by spies, so children are
    // noted but do not run. What Init did is then thrown away by the two reads after the spawn,
    // and only the Update is left to judge.
    for (const EffectId type :
         {FoliageHit, OneShotHit, WreckBurst, FireworkBurst, SparkBurst, DebrisBurst, SmallWaterSplash, BubbleBurst,
          GrenadeSmoke, BodyHitPuff, SharkExplosion, RainSplash, LightningBolt}) {
        SCOPED_TRACE(static_cast<int>(type));
        RestartManager();
        SpyOnAllBut({type});
        EffectNode& node = Spawn(type, request);
        TakeCalls();
        TakeSpawns();
        // A copy of the generator, not a reference. If Update drew even one number, the module's
        // generator would have moved on and no longer equal it.
        const RandomGenerator draws = ModuleRandom();
        // False tells the manager that the effect is over. Called directly, it removes nothing, so
        // the node is still there for the frame run below.
        EXPECT_FALSE(TypeOf(type).Update(node));
        EXPECT_THAT(TakeCalls(), IsEmpty());
        EXPECT_THAT(TakeSpawns(), IsEmpty());
        EXPECT_EQ(ModuleRandom(), draws);

        // In a frame the manager ends it, unless its lifetime has ended it already.
        RunEffects(0);
        EXPECT_EQ(CountEffects(type), 0);
    }
}

// The flash takes its duration from the x of the request's origin. With 0 or -1 it must be gone
// after one frame of 50 ms without having drawn a single quad, not even in that frame.
TEST_F(StandardSlots, AColourFlashWithoutADurationEndsUnseen) {
    for (const float duration : {0.0f, -1.0f}) {
        Spawn(ColorFlash, {.m_vOrigin = {duration}, .m_nParam = ColorParam(0xFF102030)});
        RunEffects(50);
        EXPECT_THAT(TakeQuads(), IsEmpty()) << duration;
        EXPECT_EQ(CountEffects(), 0) << duration;
    }
}

// A refused second set ends in the frame of its spawn and leaves the first the only one.
TEST_F(StandardSlots, OneSetOfSphereArcsRunsWhileTheSceneShowsTheSphere) {
    gm->pScene->SetEffectSphere(SceneEffectMode::Sphere, {}, 700.0f, 710.0f);
    // The variant tells the sets apart: 1 for the one that runs, 0 for one that was refused.
    EXPECT_EQ(Spawn(SphereArcs).m_nVariant, 1);
    const EffectNode& refused = Spawn(SphereArcs);
    EXPECT_EQ(refused.m_nVariant, 0);
    // A lifetime below zero has already passed at age 0, so the next frame ends the node.
    EXPECT_EQ(refused.m_fLifetime, -1.0f);
    RunEffects(10);
    EXPECT_EQ(CountEffects(SphereArcs), 1);
    // Tried again after the refused set has ended. Its end must not give up the claim of the first
    // set, or this spawn would run as a second one.
    Spawn(SphereArcs);
    RunEffects(10);
    EXPECT_EQ(CountEffects(SphereArcs), 1);

    // Leaving the sphere mode ends the running set and frees its claim, which is why a spawn after
    // the mode returns gets variant 1 again.
    gm->pScene->SetEffectMode(SceneEffectMode::Off);
    RunEffects(10);
    EXPECT_EQ(CountEffects(SphereArcs), 0);
    gm->pScene->SetEffectMode(SceneEffectMode::Sphere);
    EXPECT_EQ(Spawn(SphereArcs).m_nVariant, 1);
}

TEST_F(StandardSlots, TheDamageViewEndsOnceTheDeathCameraRuns) {
    game_cfg_zeltdamage_max_time->SetFloat(10.0f);
    // First case: the camera already runs when the view starts, so one frame ends it. In the
    // second case below it starts while the view is running.
    world.isDeathCameraRunning = true;
    Spawn(DamagePowerUpView);
    RunEffects(50);
    EXPECT_EQ(CountEffects(), 0);
    // Counting the effects is not enough. The view must also leave no screen mode behind when it
    // ends, in both cases.
    EXPECT_TRUE(g_pCLFX->GetScreenModes().IsEmpty());

    world.isDeathCameraRunning = false;
    Spawn(DamagePowerUpView);
    RunEffects(50, 3);
    EXPECT_EQ(CountEffects(), 1);
    world.isDeathCameraRunning = true;
    RunEffects(50);
    EXPECT_EQ(CountEffects(), 0);
    EXPECT_TRUE(g_pCLFX->GetScreenModes().IsEmpty());
}

}  // namespace
