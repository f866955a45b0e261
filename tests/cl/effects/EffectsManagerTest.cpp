/*
 * Runs the effects manager frame by frame with a counting effect in the seat of one type, and
 * checks when nodes age, update and are freed. Spawn puts a node at the front of the pool, and
 * RunEffects takes it through one pass before the scene and one after it, while the fixture's
 * Counters records what reached the effect. Other tests follow the manager's ties to entities,
 * settings, precaching and camera shake. RestartManager builds a manager without the counting
 * effect, so the tests that call it look only at pool sizes and the log.
 */
#include "base/Format.h"
#include "cl/effects/EffectKit.h"
#include "cl/effects/NoiseField.h"
#include "cl/effects/marks/Marks.h"
#include "cl/effects/pools/SidePools.h"
#include "tests/cl/effects/EffectsRig.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// ManagerTest puts CountingEffect in this type's place, so spawning it there gives a counter and
// no smoke.
constexpr EffectId kType = EffectId::SmokePuff;

struct Counters {
    int updates = 0;
    int frees = 0;
    // Stays true once a single freed node has had an owner.
    bool hadOwnerAtFree = false;
};

// Differs from the 0.5 that the tests start with, so an age tells which of the two steps it was
// made of.
constexpr float kChangedVideoStep = 0.25f;

/// Lives for `m_fParam`. Variant 1 ends at its first update, 2 is frozen, 3 spawns a child at each, 4 changes the
/// video's step and 5 ends the video when it is freed, as the video's own effect does.
class CountingEffect final : public EffectType {
public:
    explicit CountingEffect(Counters& counters) : m_Counters(counters) {}

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        // CopyFrom also brings over the variant and the owner that Update and Free look at later.
        node.CopyFrom(params);
        node.m_fLifetime = params.m_fParam;
    }
    bool Update(EffectNode& node) override {
        ++m_Counters.updates;
        // The child has the default variant, so it spawns no children of its own.
        if (node.m_nVariant == 3) SpawnChild(node, kType, {.m_fParam = 1.0f});
        if (node.m_nVariant == 4) g_pCLFX->m_fVideoStep = kChangedVideoStep;
        return node.m_nVariant != 1;
    }
    bool IsFrozen(const EffectNode& node) override { return node.m_nVariant == 2; }
    void Free(EffectNode& node) override {
        ++m_Counters.frees;
        // Gathered with |=, so a later node without an owner can't hide an earlier one that had
        // it.
        m_Counters.hadOwnerAtFree |= node.m_pOwner != nullptr;
        if (node.m_nVariant == 5) g_video_started->SetInt(0);
    }

private:
    Counters& m_Counters;
};

class ManagerTest : public EffectsTest {
protected:
    ManagerTest() { g_pCLFX->GetTypes().Add<CountingEffect>(kType, counters); }

    Counters counters;
};

TEST_F(ManagerTest, BothPassesAgeAnEffectAndTheSecondFreesIt) {
    const EffectNode& node = Spawn(kType, {.m_fParam = 1.0f});
    // Each pass adds 0.125, so three frames make an age of 0.75, while the clock moves once a
    // frame, to 0.375.
    RunEffects(125, 3);
    EXPECT_FLOAT_EQ(node.m_fAge, 0.75f);
    EXPECT_FLOAT_EQ(g_pCLFX->m_fClock, 0.375f);
    EXPECT_EQ(counters.frees, 0);

    // The fourth frame brings the age to 0.875 and then to the lifetime of 1, so the second pass
    // frees the node. Four updates in four frames show that only one of the passes updates.
    RunEffects(125);
    EXPECT_EQ(counters.updates, 4);
    EXPECT_EQ(counters.frees, 1);
    EXPECT_EQ(CountEffects(), 0);
}

TEST_F(ManagerTest, AnEffectEndsInItsFirstFrameByItsAnswerOrWithoutALifetime) {
    Spawn(kType, {.m_nVariant = 1, .m_fParam = 100.0f});
    Spawn(kType, {.m_fParam = 0.0f});
    Spawn(kType, {.m_fParam = NAN});
    RunEffects(10);
    // Only the first effect is updated. Lifetimes of 0 and NaN end the other two before their
    // Update is reached.
    EXPECT_EQ(counters.updates, 1);
    EXPECT_EQ(counters.frees, 3);
}

TEST_F(ManagerTest, TheStepFollowsPauseVideoAndTheDebugSpeed) {
    EffectNode& node = Spawn(kType, {.m_fParam = 100.0f});
    // Its lifetime of 0.01 would end it in the first frame if it aged.
    const EffectNode& frozen = Spawn(kType, {.m_nVariant = 2, .m_fParam = 0.01f});
    const auto ageOfAFrame = [&] {
        node.m_fAge = 0.0f;
        RunEffects(125);
        return node.m_fAge;
    };

    cl_debug_effectsspeed->SetFloat(0.5f);
    // Two passes of 0.125 at half speed make 0.125. The clock takes the frame's full 0.125 and
    // ignores the debug speed.
    EXPECT_FLOAT_EQ(ageOfAFrame(), 0.125f);
    EXPECT_FLOAT_EQ(g_pCLFX->m_fClock, 0.125f);
    cl_debug_effectsspeed->SetFloat(0.0f);
    gm->PauseGame();
    EXPECT_EQ(ageOfAFrame(), 0.0f);
    g_video_started->SetInt(1);
    g_pCLFX->m_fVideoStep = 0.5f;
    // A running video replaces the step altogether, so neither the pause nor the speed of 0 holds
    // it back: 2 * 0.5 = 1.
    EXPECT_FLOAT_EQ(ageOfAFrame(), 1.0f);
    // Three frames updated two nodes each, the paused frame and the frozen node included. In the
    // vision mode below, the count stands still.
    EXPECT_EQ(counters.updates, 6);
    r_vision_mode->SetInt(0x40);
    EXPECT_EQ(ageOfAFrame(), 0.0f);
    EXPECT_EQ(counters.updates, 6);
    EXPECT_EQ(frozen.m_fAge, 0.0f);
}

TEST_F(ManagerTest, ANodeAgesByTheVideosStepAsTheNodesBeforeItInThePassHaveLeftIt) {
    const EffectNode& later = Spawn(kType, {.m_fParam = 100.0f});
    const EffectNode& video = Spawn(kType, {.m_nVariant = 4, .m_fParam = 100.0f});  // the newest comes first
    g_video_started->SetInt(1);
    g_pCLFX->m_fVideoStep = 0.5f;
    RunEffects(125);
    // The node ages by 0.5 before its own Update changes the step, then by 0.25 in the second
    // pass. The node after it finds 0.25 in both.
    EXPECT_FLOAT_EQ(video.m_fAge, 0.5f + kChangedVideoStep);
    EXPECT_FLOAT_EQ(later.m_fAge, 2 * kChangedVideoStep);
}

TEST_F(ManagerTest, ANodeAgesByTheEnginesStepInTheSecondPassOnceAVideoFreedBeforeItHasEnded) {
    const EffectNode& later = Spawn(kType, {.m_fParam = 100.0f});
    Spawn(kType, {.m_nVariant = 5, .m_fParam = 0.1f});  // past its lifetime in the first pass, freed in the second
    g_video_started->SetInt(1);
    g_pCLFX->m_fVideoStep = 0.5f;
    RunEffects(125);
    EXPECT_EQ(counters.frees, 1);
    // The first pass still adds the video's 0.5. In the second, the node in front is freed and
    // switches the video off, so this one gets the frame's 0.125.
    EXPECT_FLOAT_EQ(later.m_fAge, 0.5f + 0.125f);
}

TEST_F(ManagerTest, AChildCarriesItsParentsCodeAndWaitsForTheNextPass) {
    g_pCLFX->SpawnEffect(kType, EventCode::Bricks, {.m_nVariant = 3, .m_fParam = 1.0f});
    RunEffects(125);
    // A new node goes to the head, which the running pass has already left behind. The child is
    // therefore first reached in the second pass, with an age of 0.125 instead of 0.25 and no
    // update yet.
    const EffectNode& child = *g_pCLFX->GetEffects().Head();
    EXPECT_EQ(counters.updates, 1);
    EXPECT_EQ(child.m_nEventCode, EventCode::Bricks);
    EXPECT_FLOAT_EQ(child.m_fAge, 0.125f);
}

TEST_F(ManagerTest, AUniqueSpawnRestartsTheEffectOfTheSameOwner) {
    CClEnt& first = AddEntity(1);
    const EffectNode& node = Spawn(kType, {.m_pOwner = &first, .m_fParam = 9.0f});
    RunEffects(100);
    EXPECT_TRUE(g_pCLFX->SpawnEffect(kType, EventCode::None, {.m_pOwner = &first}, true));
    // The same node is started afresh, which is why the reference still holds and the count stays
    // at 1.
    EXPECT_EQ(node.m_fAge, 0.0f);
    EXPECT_EQ(CountEffects(), 1);

    g_pCLFX->SpawnEffect(kType, EventCode::None, {.m_pOwner = &AddEntity(2)}, true);
    EXPECT_EQ(CountEffects(), 2);
    cl_effects->SetInt(0);
    EXPECT_FALSE(g_pCLFX->SpawnEffect(kType, EventCode::None, {.m_pOwner = &first}, true));
}

// A pool of 2147483647 effects would take hundreds of gigabytes, and stop the client at every start.
TEST_F(ManagerTest, APoolSizeThatMemoryCannotHoldIsRefusedAndTheOldOneKept) {
    const auto capacityOf = [](const char* name) {
        return std::string_view(name) == "cl_maxeffects" ? g_pCLFX->GetEffects().Capacity()
                                                         : g_pCLFX->GetMarks().WorldCapacity();
    };
    for (const auto& [name, usual] : {std::pair{"cl_maxeffects", 8192}, {"cl_maxmarks", 256}}) {
        // As the saved settings or the command line give it.
        gm->pCvars->SetInt(name, INT32_MAX);
        // The manager reads the sizes when it is built, so a new one stands for a new start of the
        // client. The limit itself is not compared, only the text around it.
        const Lines started = RestartManager();
        EXPECT_EQ(gm->pCvars->GetInt(name), usual) << name;
        EXPECT_EQ(capacityOf(name), usual) << name;
        EXPECT_THAT(started, testing::Contains(testing::AllOf(
                                 testing::StartsWith(Format("%s can't be 2147483647: its limit is ", name)),
                                 testing::EndsWith(Format(" here, and it stays %d", usual)))))
            << name;

        // As the console gives it, while the pool of the old size lives.
        gm->pCvars->SetInt(name, 100000);
        // A size that is accepted says nothing, and becomes the one to fall back on: the refusal
        // below returns to 100000 and not to the usual size.
        g_pCLFX->WatchPoolSettings();
        EXPECT_THAT(TakeLog(), IsEmpty()) << name;
        gm->pCvars->SetInt(name, INT32_MAX);
        g_pCLFX->WatchPoolSettings();
        EXPECT_EQ(gm->pCvars->GetInt(name), 100000) << name;
        EXPECT_THAT(TakeLog(), ElementsAre(testing::EndsWith(" here, and it stays 100000"))) << name;
        RestartManager();
        EXPECT_EQ(capacityOf(name), 100000) << name;
        gm->pCvars->Reset(name);
    }
}

TEST_F(ManagerTest, AnEmptyPoolWarnsUnlessEffectsAreOff) {
    for (const int capacity : {0, -5}) {
        cl_maxeffects->SetInt(capacity);
        // Restarting takes the log too, so the warning below is the only line left. A negative
        // size gives an empty pool, just as 0 does.
        RestartManager();
        cl_effects->SetInt(1);
        EXPECT_FALSE(g_pCLFX->SpawnEffect(kType, EventCode::None));
        EXPECT_THAT(TakeLog(), ElementsAre("[Warning] cl_maxeffects reached!"));
        cl_effects->SetInt(0);
        EXPECT_FALSE(g_pCLFX->SpawnEffect(kType, EventCode::None));
        EXPECT_THAT(TakeLog(), IsEmpty());
    }
}

TEST_F(ManagerTest, ADeactivatedEntityKeepsOnlyItsFireAndARemovedOneNothing) {
    CClEnt& entity = AddEntity(4);
    g_pCLFX->SpawnEffect(kType, EventCode::Burning, {.m_pOwner = &entity, .m_nVariant = 7});
    g_pCLFX->SpawnEffect(kType, EventCode::BodySparks, {.m_pOwner = &entity});
    g_pCLFX->SpawnEffect(kType, EventCode::BodySparks, {.m_pOwner = &AddEntity(5)});

    entity.Deactivate();
    EXPECT_FALSE(g_pCLFX->FindEffectByEvent(EventCode::BodySparks, 4));
    EXPECT_TRUE(g_pCLFX->FindEffectByEvent(EventCode::Burning, 4));
    // Without a variant the search takes any, with one it must match: 7 finds the fire and 0 does
    // not.
    EXPECT_TRUE(g_pCLFX->FindEffectByEvent(EventCode::Burning, 4, 7));
    EXPECT_FALSE(g_pCLFX->FindEffectByEvent(EventCode::Burning, 4, 0));

    RemoveEntity(entity);
    EXPECT_FALSE(g_pCLFX->FindEffectByEvent(EventCode::Burning, 4));
    EXPECT_TRUE(g_pCLFX->FindEffectByEvent(EventCode::BodySparks, 5));
    // All three nodes are still in the pool, as no pass has run. The entity's own are only no
    // longer found by its number.
    EXPECT_EQ(CountEffects(), 3);
}

TEST_F(ManagerTest, ABrassCaseTakesItsRecordBeforeItsModelIsMade) {
    AddEntity(4);
    g_pCLFX->GetSidePools().brass.Queue({.entity = 4, .type = EventCode::EjectShell});
    // Stays empty if the callback is never made, and then the comparison below fails as well.
    std::optional<size_t> instancesThen;
    world.makingRoomForShell = [&] { instancesThen = scene.GetInstances().size(); };
    const size_t instancesBefore = scene.GetInstances().size();

    RunEffects(10);
    ASSERT_EQ(world.shells.size(), 1u);
    // The record that a full pool gives up takes its model with it, before the new case has one.
    EXPECT_EQ(instancesThen, instancesBefore);
    EXPECT_TRUE(scene.GetInstances().contains(world.shells[0].instance));
}

TEST_F(ManagerTest, ClearingFreesEveryEffectWithoutShowingItItsOwner) {
    g_pCLFX->GetTypes().Add<CountingEffect>(EffectId::ScreenDrop, counters);
    Spawn(EffectId::ScreenDrop);
    Spawn(kType, {.m_pOwner = &AddEntity(1)});
    Spawn(EffectId::ScreenDrop);
    g_pCLFX->ClearScreenDrops();
    // Only the two screen drops go, and the effect of the other type between them stays.
    EXPECT_EQ(counters.frees, 2);
    EXPECT_EQ(CountEffects(kType), 1);

    // At the end of a level the entities are cleared first: a Free that reached its owner would read a gone entity.
    g_pCLFX->ClearPools();
    EXPECT_EQ(counters.frees, 3);
    EXPECT_FALSE(counters.hadOwnerAtFree);
    EXPECT_EQ(CountEffects(), 0);
}

TEST_F(ManagerTest, TheTrainRocksTheCameraAlongThePlayersAxes) {
    AddPlayerEntity();
    cl_fx_train->SetInt(1);
    // The pause holds the clock at the value set by hand, so the expected shake belongs to one
    // exact moment.
    gm->PauseGame();
    RunEffects(10);
    // At clock 0 only the beat of the rail joints is there.
    EXPECT_THAT(world.shake[0], IsNear({0.0f, 15.0f, 0.0f}));

    // Cleared so that the first frame's shake has no part in the second result.
    world.shake[0] = {};
    g_pCLFX->m_fClock = 0.5f;
    RunEffects(10);
    EXPECT_THAT(world.shake[0], IsNear({-6.263f, 6.833f, 7.263f}));
}

TEST_F(ManagerTest, PrecachesAllTypesInOrderAndThoseOfAnEvent) {
    SpyOnAll();
    g_pCLFX->PrecacheAll();
    ASSERT_EQ(precached.size(), 173u);
    EXPECT_TRUE(std::ranges::is_sorted(precached));

    precached.clear();
    // A shot's smoke and the second wound are never loaded ahead, though their events start effects.
    for (const int code : {112, 113, 44, 27, 68, 26}) SendEvent(123, {.entity = code});
    EXPECT_THAT(precached, ElementsAre(EffectId{80}, EffectId{29}, EffectId{67}, EffectId{10}));
}

TEST_F(ManagerTest, TheFlameCurveAndTheNoiseAreReadyAfterConstruction) {
    // The first and last points lie outside the curve's keys, where it holds its end values: 9.0
    // gives the same 1500 as 0.4.
    const std::pair<float, float> points[] = {
        {-1.0f, 0.05f}, {0.1f, 80.0f}, {0.15f, 290.0f}, {0.4f, 1500.0f}, {9.0f, 1500.0f}};
    for (const auto& [time, value] : points) EXPECT_NEAR(g_pCLFX->m_FlameCurve.Evaluate(time), value, 0.01f) << time;
    for (const auto& row : g_pCLFX->GetNoise().m_NoiseScalars) {
        EXPECT_THAT(row, testing::Each(testing::AllOf(testing::Ge(30.0f), testing::Lt(110.0f))));
    }
}

TEST(FxCurve, SortsItsKeysAndReplacesOneAtTheSameTime) {
    FxCurve curve;
    curve.AddKey(2.0f, 99.0f);
    curve.AddKey(0.0f, 10.0f);
    curve.AddKey(2.0f, 30.0f);
    EXPECT_EQ(curve.GetKeyCount(), 2);
    // A quarter of the way from 10 to 30 is 15. With the replaced 99 it would be 32.25.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 15.0f);

    // Twenty new times follow the two keys already there, but the curve holds no more than 16.
    for (int key = 0; key < 20; ++key) curve.AddKey(-1.0f - static_cast<float>(key), 0.0f);
    EXPECT_EQ(curve.GetKeyCount(), 16);
}

}  // namespace
