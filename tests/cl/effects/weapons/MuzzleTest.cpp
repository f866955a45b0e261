/*
 * Spawns muzzle effects on a guard or on the player's entity, advances the client by frames of
 * known length, and checks what the effects drew, lit, spawned or asked of the engine. Nearly all
 * of them hang on GetWeaponTagTransform, so the tag lookup is tested first and the flashes, smoke,
 * flak, flames and fuse after it. Effects live in pools shared by a whole test, which is why loops
 * that count sprites or instances clear the pools between rows. Where a result must match bit for
 * bit, the test repeats the same float operations in the same order and compares with EXPECT_EQ.
 */
#include "cl/effects/kit/Instances.h"
#include "cl/effects/weapons/WeaponTags.h"
#include "tests/cl/effects/weapons/WeaponRig.h"
#include "tests/support/EngineCallRecorder.h"

namespace {

using MuzzleTest = WeaponEffectsTest;

TEST_F(MuzzleTest, TagsComeFromTheWeaponTheEditorOrTheEntityItself) {
    EXPECT_THAT(GetWeaponTagTransform(&guard, kMuzzleTag)->tag.GetTranslation(), IsNear(kMuzzle));
    EXPECT_FALSE(GetWeaponTagTransform(&guard, "tag_ally_icon"));
    EXPECT_FALSE(GetWeaponTagTransform(nullptr, kMuzzleTag));

    cl_edittags->intValue = 3;
    EXPECT_EQ(GetWeaponTagTransform(&guard, kMuzzleTag)->effect.GetTranslation(), XVec3{});

    // Without its flags the guard counts as unarmed, so the tag is looked up on its own model.
    // That is why the icon tag, refused above while the guard was armed, is now found.
    guard.current.flags = {};
    EXPECT_TRUE(GetWeaponTagTransform(&guard, "tag_ally_icon"));
}

TEST_F(MuzzleTest, FirstPersonTagsAreMagnifiedAndTheirEffectsDrawnUpToTheEye) {
    const CClEnt& player = AddPlayerEntity();
    scene.GetModel(kViewWeaponRenderId)->Place({330, 1190, 285}, {});
    engine.renderer.SetCamera(XMatrix::MakeTranslation(0, -1000, 0), {});

    // The camera matrix moves the world by -1000 in y, so the eye is at y = 1000. Magnifying by 2
    // works sideways from the eye and leaves the depth z alone: 890 x 2 = 1780, (1246 - 1000) x 2
    // + 1000 = 1492, and z stays 285. The effect's offset from the eye is about an eighth of the
    // tag's in both x and y (222.72 / 1780 and 61.56 / 492), so it keeps its direction across the
    // view.
    const WeaponTagTransform muzzle = GetWeaponTagTransform(&player, kMuzzleTag).value();
    EXPECT_THAT(muzzle.tag.GetTranslation(), IsNear({1780, 1492, 285}));
    EXPECT_NEAR(muzzle.tag.Row(1).Length(), 2.0f, 1e-4f);
    EXPECT_THAT(muzzle.effect.GetTranslation(), IsNear({222.72f, 1061.56f, 147.16f}));

    // Zero has no reciprocal to magnify by, so the tag must stay where the view model has it.
    cl_hudfov->floatValue = 0.0f;
    EXPECT_THAT(GetWeaponTagTransform(&player, kMuzzleTag)->tag.GetTranslation(), IsNear(kMuzzle));
}

// The magnification is the float 1 / cl_hudfov, by which each float of the axes is multiplied.
TEST_F(MuzzleTest, FirstPersonTagAxesAreScaledByTheFloatReciprocalOfTheWeaponsView) {
    const CClEnt& player = AddPlayerEntity();
    scene.GetModel(kViewWeaponRenderId)->Place({330, 1190, 285}, {30, 20, 10});
    const XMatrix model = FindTagMatrix(scene.GetModel(kViewWeaponRenderId), kMuzzleTag).value();
    // None of these views has an exact float reciprocal, so multiplying by the rounded reciprocal
    // can differ in the last bit from dividing by the view. A power of two such as 0.5 would hide
    // that difference.
    for (const float view : {0.3f, 0.7f, 0.9f, 0.45f}) {
        cl_hudfov->floatValue = view;
        const XMatrix tag = GetWeaponTagTransform(&player, kMuzzleTag).value().tag;
        for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(tag.Row(axis), model.Row(axis) * (1.0f / view)) << view;
    }
}

// A quarter-turn flash is turned by (rand() & 3) x pi x 0.5 + RandomFloatSigned x pi x 0.07, in floats.
TEST_F(MuzzleTest, AQuarterTurnFlashIsTurnedByQuartersAndALittleMore) {
    constexpr float kPiFloat = 3.1415927f;
    for (int spawn = 0; spawn < 64; ++spawn) {
        // A copy of the generator, taken before the spawn, foretells the numbers the flash will
        // draw. The whole number has to be drawn before the signed float, as below; swapping them
        // would change both.
        RandomGenerator ahead = ModuleRandom();
        const EffectNode& flash = Spawn(EffectId::MuzzleFlash, {.m_pOwner = &guard, .m_nVariant = 3});
        const auto quarters = static_cast<float>(ahead.Next() & 3);
        const float wobble = ahead.NextFloatSigned();
        EXPECT_EQ(flash.m_nUser, quarters * kPiFloat * 0.5f + wobble * kPiFloat * 0.07f) << spawn;
        // Equal states prove that the spawn drew these numbers and nothing more. An extra draw
        // would shift the random numbers of whatever is spawned next.
        EXPECT_EQ(ModuleRandom(), ahead);
    }
}

TEST_F(MuzzleTest, AFlashIsARowOfSpritesWithALightAtItsTip) {
    constexpr struct {
        int32_t variant;
        size_t sprites;
        float firstSize;
        // The light's distance from the muzzle along +x: variant 7 puts it at x = 890 + 700 =
        // 1590.
        float length;
    } kRows[] = {{0, 3, 70, 300}, {1, 5, 130, 250}, {7, 5, 144, 700}, {10, 5, 2490, 2000}, {11, 5, 70, 300}};

    for (const auto& row : kRows) {
        SCOPED_TRACE(row.variant);
        Spawn(EffectId::MuzzleFlash, {.m_pOwner = &guard, .m_nVariant = row.variant});
        RunEffects(30);
        const auto sprites = TakeSprites();
        ASSERT_EQ(sprites.size(), row.sprites);
        EXPECT_NEAR(sprites[0].size.x, row.firstSize, 0.1f);
        EXPECT_THAT(scene.frame.lights.at(0).position, IsNear(kMuzzle + XVec3{row.length, 0, 0}));
        EXPECT_EQ(scene.frame.lights.at(0).radius, 1500.0f);
        // A flash left in the pool would add its sprites and its light to those of the next row.
        g_pCLFX->ClearPools();
    }
}

TEST_F(MuzzleTest, AFlashShorterThanAFrameIsStillSeen) {
    Spawn(EffectId::MuzzleFlash, {.m_pOwner = &guard, .m_nVariant = 1});
    RunEffects(200);
    // A frame of 200 ms outlasts the flash, yet the first sprite must have at least three quarters
    // of its full size, 487.5 of 650. The next frame still draws the five sprites, and after it
    // the node is free.
    EXPECT_THAT(TakeSprites().at(0).size.x, testing::AllOf(testing::Ge(0.75f * 650), testing::Lt(650)));
    RunEffects(200);
    EXPECT_EQ(TakeSprites().size(), 5u);
    EXPECT_EQ(CountEffects(), 0);
}

TEST_F(MuzzleTest, ASecondWeaponFlashesWithoutALightIfItHasAMuzzle) {
    guard.current.itemMask = 1u << 7;
    EffectNode& flash = Spawn(EffectId::MuzzleFlash, {.m_pOwner = &guard, .m_nVariant = 1});
    // The pistol has a muzzle and doubles the five sprites to ten; the crate has none and leaves
    // the first weapon's five. The light count stays at one in both cases.
    for (const auto& [model, sprites] : {std::pair{"mifs/weapons/pistol.mif", 10u}, {"mifs/crate.mif", 5u}}) {
        scene.AddEntity({.handle = PrecacheEffectModel(model), .renderId = 8190 + 32 + 7});
        // Setting the age directly lets the same flash be updated twice at one moment of its life,
        // without a frame in between that could end it.
        UpdateAtAge(flash, 0.05f);
        EXPECT_EQ(TakeSprites().size(), sprites) << model;
        EXPECT_EQ(TakeSceneFrame().lights.size(), 1u);
    }
}

TEST_F(MuzzleTest, EachWeaponHasItsFlashAndItsSmoke) {
    constexpr struct {
        int32_t type;
        int32_t flash;
        // Part of the model's path. The dot matters where a name could also begin a longer one:
        // "mp40_smoke." does not match a path with "mp40_smoke_full".
        const char* smoke;
        float stopAge;
    } kRows[] = {
        {37, 4, "luger_smoke_full", 0.3f}, {38, 1, "stg44_smoke_full", 0.25f}, {39, 0, "k98_smoke.", 0.1f},
        {40, 2, "mp40_smoke_full", 0.2f},  {41, 3, "fg42_smoke_full", 0.2f},   {43, 2, "luger_smoke_full", 0.3f},
        {44, 5, "luger_smoke_full", 0.3f}, {45, 6, "svt40_smoke.", 0.15f},     {46, 8, "mp40_smoke.", 0.15f},
        {47, 9, "mp40_smoke.", 0.15f},     {48, 3, "fg42_smoke_full", 0.2f},   {49, 7, "fg42_smoke_full", 0.2f}};

    Spy({EffectId::MuzzleFlash});
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.type);
        EffectNode& shot = Spawn(EffectId{row.type}, {.m_pOwner = &guard});
        EXPECT_EQ(TakeSpawns().at(0).params.m_nVariant, row.flash);

        // The two frames of 10 ms straddle the moment of stopping. For a stop at 0.3 the age goes
        // from 0.285 to 0.295, where the smoke still runs, and then to 0.305, where it has
        // stopped.
        shot.m_fAge = row.stopAge - 0.015f;
        RunEffects(10);
        const host::Instance& smoke = Showing(row.smoke);
        EXPECT_THAT(smoke.position, IsNear(kMuzzle));
        EXPECT_FALSE(smoke.particles->IsStopped());
        RunEffects(10);
        EXPECT_TRUE(smoke.particles->IsStopped());
        g_pCLFX->ClearPools();
    }
}

// Kept for as long as their owner has a muzzle, shots whose smoke is gone would each hold a node of the pool for good,
// until no effect could be spawned any more.
TEST_F(MuzzleTest, ShotsWithoutSmokeEndWhileTheirOwnerStays) {
    // The guard and its muzzle remain throughout, so the loss of the owner cannot be what ends
    // these shots.
    scene.DeleteInstance(Spawn(EffectId::Mp40Smoke, {.m_pOwner = &guard}).m_hHandles[0]);
    Spawn(EffectId::FlakBlast, {.m_pOwner = &guard, .m_nVariant = 1});
    scene.DeleteInstance(Spawn(EffectId::FlakBlast, {.m_pOwner = &guard}).m_hHandles[0]);
    EXPECT_TRUE(RunUntilAllEnd(1.0f));
}

TEST_F(MuzzleTest, TheFlakThrowsItsCrossOfPuffsOnce) {
    Spy({EffectId::FireBurst});
    Spawn(EffectId::FlakBlast, {.m_pOwner = &guard});
    // Three frames are run so that a blast throwing its puffs in every frame would be caught: it
    // would give 96 and not 32.
    RunEffects(20, 3);
    const std::vector<Spawned> puffs = TakeSpawns();
    ASSERT_EQ(puffs.size(), 32u);
    EXPECT_THAT(puffs[31].params.m_vOrigin, IsNear(kMuzzle + kWorldUp * 1500.0f));
    EXPECT_EQ(puffs[31].params.m_vAux.x, 450.0f);
    EXPECT_EQ(puffs[31].params.m_nParam, 0x10101010);
    EXPECT_FALSE(world.GetCameraShake(ShakeOf::Origin).IsZero());
}

TEST_F(MuzzleTest, AMountedGunWithoutATagFiresAlongItsOwner) {
    // No tag, a negative index and one far too large must all lead to the same fallback.
    for (const int32_t tag : {kNoTag, -7, 900}) {
        Spawn(EffectId::MountedGunBlast, {.m_pOwner = &guard, .m_nVariant = tag});
        RunEffects(100);
        const auto sprites = TakeSprites();
        ASSERT_EQ(sprites.size(), 15u);
        EXPECT_NEAR(sprites[14].size.x, 1800.0f, 0.1f);
        EXPECT_EQ(sprites[14].color, PackGrey(127 - 14 * 4, 0xBF));
        // With y and z at 0 the light lies on a line from the guard's origin, not from kMuzzle:
        // there is no tag to start from.
        EXPECT_THAT(scene.frame.lights.at(0).position, IsNear({11000, 0, 0}, 0.1f));
        g_pCLFX->ClearPools();
    }
}

TEST_F(MuzzleTest, AFlameThatPointsAtTheViewerHasItsOwnModels) {
    const XVec3 ahead = GetWeaponTagTransform(&guard, "tag_fire1_cl")->effect.Row(0);
    for (const float side : {-1.0f, 1.0f}) {
        // The view direction is the same both times and just the eye moves, first 5000 behind the
        // flame and then 5000 ahead of it, where the flame points at it. The side that shows no
        // such model has to come first, because the pools are not cleared in between.
        world.Look(ahead * (side * 5000.0f), ahead);
        Spawn(EffectId::FlamethrowerFlame, {.m_pOwner = &guard});
        EXPECT_EQ(scene.CountInstances("flamethrower_player"), side > 0 ? 2u : 0u);
    }
}

TEST_F(MuzzleTest, AFlameThatHasLostOneOfItsJetsEndsWithoutMovingTheOther) {
    EffectNode& flame = Spawn(EffectId::FlamethrowerFlame, {.m_pOwner = &guard});
    host::Instance& jet = *scene.GetInstance(flame.m_hHandles[0]);
    // A marker that no nozzle position equals: had the flame placed this jet before noticing that
    // the other is gone, the marker would be overwritten.
    jet.position = {-1.0f, -1.0f, -1.0f};
    scene.DeleteInstance(flame.m_hHandles[1]);

    g_pCLFX->Update(EffectPass::BeforeScene);
    EXPECT_EQ(jet.position, (XVec3{-1.0f, -1.0f, -1.0f}));
    EXPECT_FALSE(flame.IsAlive());
}

// A burning flame looks up both jets before it moves either, and asks them whether they run once both are placed; one
// that is dying looks up and asks each in turn. Either way the second is asked only when the first does not run.
TEST_F(MuzzleTest, AFlameLooksUpAndAsksItsJetsInTheirOrder) {
    using Calls = std::vector<std::string>;
    // The flame keeps its state in m_nUser; these two values pick the burning and the dying branch
    // of its update.
    constexpr float kBurning = 1.0f;
    constexpr float kDying = -1.0f;
    enum class Jet { Runs, Stopped, Gone };
    const auto lookUp = [](InstanceHandle handle) { return "GetInstance(" + std::to_string(handle) + ")"; };
    const auto ask = [](int instance) {
        return "Command(instance#" + std::to_string(instance) + ", 6, false, false, false)";
    };
    // The recorded call has further arguments; the loop below cuts it at the first comma and
    // closes the bracket, so that it can equal this text.
    const auto place = [](int instance) { return "SetTransform(instance#" + std::to_string(instance) + ")"; };
    // "first" and "second" stand for the look-ups of the handles. The recorder names the instances in the order in
    // which it first meets them: a burning flame's nozzle meets the guard's model and weapon first.
    const struct {
        float state;
        Jet first;
        // The calls in order. In the last row the surviving second jet is instance 0, since the
        // deleted first one was never met by the recorder and took no number.
        Calls calls;
    } rows[] = {
        {kBurning, Jet::Runs, {"first", "second", place(2), place(3), ask(2)}},
        {kBurning, Jet::Stopped, {"first", "second", place(2), place(3), ask(2), ask(3)}},
        {kBurning, Jet::Gone, {"first", "second"}},
        {kDying, Jet::Runs, {"first", ask(0)}},
        {kDying, Jet::Stopped, {"first", ask(0), "second", ask(1)}},
        {kDying, Jet::Gone, {"first", "second", ask(0)}},
    };
    for (const auto& row : rows) {
        EffectNode& flame = Spawn(EffectId::FlamethrowerFlame, {.m_pOwner = &guard});
        flame.m_nUser = row.state;
        // The instance stays and can still be looked up, but without particles it does not count
        // as running. Deleting it, as in the next line, makes the look-up itself fail.
        if (row.first == Jet::Stopped) scene.GetInstance(flame.m_hHandles[0])->particles.reset();
        if (row.first == Jet::Gone) scene.DeleteInstance(flame.m_hHandles[0]);
        Calls expected = row.calls;
        for (std::string& call : expected) {
            if (call == "first") call = lookUp(flame.m_hHandles[0]);
            if (call == "second") call = lookUp(flame.m_hHandles[1]);
        }

        // Created after the spawn and the preparation of the jets, so that their calls neither
        // appear in the list nor use up instance numbers.
        EngineCallRecorder recorder(*gm);
        flame.m_pType->Update(flame);
        Calls seen;
        for (const std::string& call : recorder.Take()) {
            if (call.starts_with("GetInstance(") || call.starts_with("Command(")) seen.push_back(call);
            if (call.starts_with("SetTransform(")) seen.push_back(call.substr(0, call.find(',')) + ")");
        }
        EXPECT_EQ(seen, expected) << row.state << " " << static_cast<int>(row.first);
        g_pCLFX->ClearPools();
    }
}

TEST_F(MuzzleTest, TheFuseBurnsOnlyInFirstPersonAndForOneFrame) {
    Spawn(EffectId::FuseSparks, {.m_pOwner = &guard});
    Spawn(EffectId::FuseSparks, {.m_pOwner = &AddPlayerEntity()});
    RunEffects(20);
    const auto sprites = TakeSprites();
    // These are the sprites of a single fuse, the player's. The guard's, spawned first, adds none.
    ASSERT_EQ(sprites.size(), 12u + 12 + 1 + 4);
    std::vector<int> alphas;
    for (const Sprite& sprite : std::span(sprites).first(12)) alphas.push_back(AlphaOf(sprite.color));
    // The alphas fall from 200 in twelve equal steps and are cut to whole numbers. Rounding leaves
    // some just short: a quarter of the way down gives 149 and not 150, and likewise 99 and 49.
    EXPECT_THAT(alphas, testing::ElementsAre(200, 183, 166, 149, 133, 116, 99, 83, 66, 49, 33, 16));
    EXPECT_EQ(CountEffects(), 0);
}

// Each sprite of a fan lies 5 x size further along the fuse's first axis than the one before.
TEST_F(MuzzleTest, TheFusesFansStepOutFromSpriteToSprite) {
    CClEnt& player = AddPlayerEntity();
    Spawn(EffectId::FuseSparks, {.m_pOwner = &player});
    RunEffects(37);
    const std::optional<WeaponTagTransform> fuse = GetWeaponTagTransform(&player, "tag_zapal");
    ASSERT_TRUE(fuse);
    const XVec3 start = fuse->effect.GetTranslation();
    const XVec3 axis = fuse->effect.Row(0);
    const auto sprites = TakeSprites();
    ASSERT_EQ(sprites.size(), 12u + 12 + 1 + 4);
    for (const size_t fan : {0u, 12u}) {
        const float size = sprites[fan].size.x;
        float distance = 0.0f;
        // The distance is summed step by step, with the size of the fan's first sprite, because
        // the positions are compared exactly; index x 5 x size could round differently.
        for (size_t index = 0; index < 12; ++index, distance += 5.0f * size) {
            EXPECT_EQ(sprites[fan + index].position, start + axis * distance) << fan << " " << index;
        }
    }
}

TEST_F(MuzzleTest, TheTagEditorTakesItsKeysOnceForEachArmedEntity) {
    cl_edittags->intValue = 2;
    CClEnt& unarmed = AddEntity(2);
    unarmed.current.flags = {};
    for (const Key key : {Key::M, Key::I, Key::End}) PressKey(key);
    for (CClEnt* owner : {&guard, &unarmed, &AddEntity(3)}) Spawn(EffectId::WeaponTagEditor, {.m_pOwner = owner});

    RunEffects(20);
    EXPECT_THAT(TakeLog(), testing::Contains(testing::HasSubstr("wattach 20.0 0.0 0.0 0.0 -20.0 0.0")));
    EXPECT_EQ(TakeDraws().lines.size(), 6u);
    EXPECT_EQ(g_EditTagsMatrix.GetTranslation(), (XVec3{20, 0, 0}));

    // The stand-in goes on from where it was after the client has started again.
    RestartManager();
    Spawn(EffectId::WeaponTagEditor, {.m_pOwner = &guard});
    RunEffects(20);
    EXPECT_THAT(TakeLog(), testing::Contains(testing::HasSubstr("wattach 30.0 0.0 0.0 0.0 -30.0 0.0")));
    // These globals outlive the manager, as the step from 20 to 30 shows, so they are put back to
    // zero or a later test would start from 30.
    g_EditTagsMatrix = {{}};
    g_vEditTagsPosition = {};
    g_vEditTagsAngles = {};
}

}  // namespace
