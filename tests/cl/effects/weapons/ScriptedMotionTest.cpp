#include <string>
#include <vector>

#include "tests/cl/effects/weapons/WeaponRig.h"
#include "tests/support/EngineCallRecorder.h"

namespace {

using ScriptedMotionTest = WeaponEffectsTest;

TEST_F(ScriptedMotionTest, BoneTrailsFollowWhatBonesThereAreUntilTheBlurEnds) {
    guard.current.renderFlags.Set(RenderFlag::MotionVector);
    Spawn(EffectId::BoneTrails, {.m_pOwner = &guard});
    RunEffects(50, 10);
    EXPECT_THAT(Showing("head_trail").position, IsNear(FindTagMatrix(guard, "Bip01_Head")->GetTranslation()));

    // A bone that the model lacks is not asked for; its trail stays at the state origin, as all do without a body.
    scene.ObtainModel("mifs/characters/guard.mif").tags.clear();
    guard.current.renderFlags = RenderFlag::Visible;
    RunEffects(150);
    EXPECT_EQ(Showing("head_trail").position, guard.current.origin);
    EXPECT_FALSE(Showing("head_trail").particles->IsStopped());
    EXPECT_TRUE(RunUntilAllEnd());
}

/// The scene's calls, by name; a command with its code.
std::vector<std::string> CallNames(EngineCallRecorder& recorder) {
    std::vector<std::string> names;
    for (const std::string& call : recorder.Take()) {
        std::string name = call.substr(0, call.find('('));
        if (name == "Command") {
            const size_t code = call.find(", ") + 2;
            name += ' ' + call.substr(code, call.find(',', code) - code);
        }
        names.push_back(std::move(name));
    }
    return names;
}

TEST_F(ScriptedMotionTest, BoneTrailsAskForTheBoneOfATrailThatIsThereAndStopEachOneAsTheyPlaceIt) {
    constexpr int kGoneTrail = 2;
    const auto frameOfTrails = [](bool stopping) {
        std::vector<std::string> calls{"GetRenderEntity"};
        for (int bone = 0; bone < 8; ++bone) {
            calls.emplace_back("GetInstance");
            if (bone == kGoneTrail) continue;
            calls.insert(calls.end(), {"FindTag", "GetTagMatrix", "SetTransform"});
            if (stopping) calls.insert(calls.end(), {"Command 5", "Command 6"});
        }
        return calls;
    };

    guard.current.renderFlags.Set(RenderFlag::MotionVector);
    const EffectNode& trails = Spawn(EffectId::BoneTrails, {.m_pOwner = &guard});
    RunEffects(50);
    scene.DeleteInstance(trails.m_hHandles[kGoneTrail]);
    EngineCallRecorder recorder(*gm);
    RunEffects(50);
    EXPECT_EQ(CallNames(recorder), frameOfTrails(false));

    // A frame longer than the delay of 0.2 s tells the trails to stop in the frame in which the blur ends.
    guard.current.renderFlags = RenderFlag::Visible;
    RunEffects(250);
    EXPECT_EQ(CallNames(recorder), frameOfTrails(true));
}

TEST_F(ScriptedMotionTest, ASecondWeaponBlendTurnsTheFirstFromWhereItIs) {
    Spawn(EffectId::WeaponOffsetBlend, {.m_vOrigin = {100, 0, 0}, .m_fParam = 1});
    RunEffects(250);
    EXPECT_THAT(world.weaponKick, IsNear({25, 0, 0}));

    Spawn(EffectId::WeaponOffsetBlend, {.m_vOrigin = {25, 40, 0}, .m_fParam = 1});
    RunEffects(250);
    EXPECT_THAT(world.weaponKick, IsNear({25, 10, 0}));
    EXPECT_EQ(CountEffects(), 1);
    EXPECT_TRUE(RunUntilAllEnd());
    EXPECT_EQ(world.weaponKick, (XVec3{25, 40, 0}));
}

TEST_F(ScriptedMotionTest, AWeaponBlendOfNegativeDurationJumpsEvenWhenSavedAtOnce) {
    // Kept negative, its lifetime would leave the blend marked as running after its node is freed: every later blend
    // would be refused and would turn that freed node instead.
    Spawn(EffectId::WeaponOffsetBlend, {.m_vOrigin = {7, 0, 0}, .m_fParam = -1});
    SaveAndLoad();
    world.weaponKick = {};
    RunEffects(20);
    EXPECT_EQ(world.weaponKick, (XVec3{7, 0, 0}));
    EXPECT_TRUE(Spawn(EffectId::WeaponOffsetBlend, {.m_fParam = 1}).IsAlive());
}

TEST_F(ScriptedMotionTest, AQuakeOfNoDurationEndsWithoutAShake) {
    Spawn(EffectId::CameraShake, {.m_vDir = {3000, 0, 0}});
    RunEffects(0);
    EXPECT_EQ(CountEffects(), 0);
    EXPECT_TRUE(world.GetCameraShake(ShakeOf::Origin).IsZero());

    Spawn(EffectId::CameraShake, {.m_vDir = {3000, 0, 0}, .m_nVariant = 20});
    RunEffects(100, 10);
    EXPECT_FALSE(world.GetCameraShake(ShakeOf::Origin).IsZero());
    RunEffects(100);
    EXPECT_EQ(CountEffects(), 0);
}

TEST_F(ScriptedMotionTest, ARattleSparesAViewThatLooksStraightUp) {
    Spawn(EffectId::CameraShake, {.m_vOrigin = {1.5f, 40, 0}, .m_nVariant = -1});
    world.Look({}, kWorldUp);
    RunEffects(20);
    EXPECT_TRUE(world.GetCameraShake(ShakeOf::Target).IsZero());

    world.Look({}, {1, 0, 0});
    SeedRandom(1);
    const XVec3 kick = RandomSignedVector() * 40.0f;
    SeedRandom(1);
    RunEffects(20);
    EXPECT_EQ(world.GetCameraShake(ShakeOf::Target), kick);
    EXPECT_EQ(world.GetCameraShake(ShakeOf::ScriptedCamera), kick);
}

}  // namespace
