// What must hold for every effect type, whatever it shows.

#include <set>

#include "cl/effects/EffectKit.h"
#include "tests/cl/effects/EffectsRig.h"

namespace {

/// These have nothing to end them but the end of the level, or event 206.
const std::set<EffectId> kLastingTypes = {
    EffectId::SmokeColumn,
    EffectId::VehicleDestroyed,  // leaves a smoke column
    EffectId::FoamSource,
};

/// Their variant is the handle of the model to show.
const std::set<EffectId> kModelTypes = {
    EffectId::GroundModel,      EffectId::ParticleModel, EffectId::ThrownDebris,
    EffectId::BallisticEmitter, EffectId::GrowingPlume,  EffectId::FixedParticleModel,
};

/// One type on a rig of its own.
class Trial : EffectsRig {
public:
    explicit Trial(EffectId tried) : type(tried) {}

    void RunFromSpawnToEnd();
    void RunBadRequestsAndALoad();

private:
    /// Small enough to serve as a duration, a size or a speed.
    FxSpawnParams MakeRequest(CClEnt* owner) {
        const bool showsModel = kModelTypes.contains(type);
        return {.m_vOrigin = {4.0f, 500.0f, 2.0f},
                .m_vDir = XVec3{0.3f, 1.0f, 0.2f}.Normalized(),
                .m_vAux = {1.0f, 2.0f, 4.0f},
                .m_pOwner = owner,
                .m_nVariant = showsModel ? PrecacheEffectModel("mifs/sfx/sfx_hit_sand.mif") : 0,
                .m_nParam = type == EffectId::SparkStreak ? 1000 : 1,  // a spark reads its fade rate here
                .m_fParam = 1.0f,
                .m_vAux2 = {0.0f, 0.0f, 1.0f}};
    }

    void ExpectNothingHeld() {
        EXPECT_EQ(CountEffects(), 0);
        for (const auto& [handle, instance] : scene.GetInstances()) {
            EXPECT_TRUE(instance.needsAdding) << "left in the scene: " << instance.model.path;
        }
        for (const auto& [handle, channel] : engine.sound.GetChannels()) {
            EXPECT_FALSE(channel.looping) << "left in the mixer: channel " << handle;
        }
    }

    const EffectId type;
};

void Trial::RunFromSpawnToEnd() {
    CClEnt& owner = AddEntity(1, {3000.0f, 0.0f, 0.0f});
    Spawn(type, MakeRequest(&owner));
    RunEffects(50, 20);
    RemoveEntity(owner);

    if (kLastingTypes.contains(type)) {
        RunEffects(50, 20);
        g_pCLFX->ClearPools();
    } else if (!RunUntilAllEnd()) {
        FAIL() << "type " << static_cast<int>(g_pCLFX->GetEffects().Tail()->m_nType) << " still runs";
    }
    ExpectNothingHeld();
}

void Trial::RunBadRequestsAndALoad() {
    RestartManager(false);
    CClEnt& owner = AddEntity(1, {3000.0f, 0.0f, 0.0f});
    // Before its resources are loaded, with an empty request, and at first with no time passing.
    gm->PauseGame();
    Spawn(type);
    RunEffects(50);
    gm->ResumeGame();
    RunEffects(50, 2);
    g_pCLFX->ClearPools();

    g_pCLFX->PrecacheAll();
    g_pCLFX->PrecacheSounds();
    for (const int32_t variant : {0, 1, 77, -1, kVariantFlag}) {
        FxSpawnParams request = MakeRequest(&owner);
        request.m_nVariant = variant;
        g_pCLFX->SpawnEffect(type, EventCode::None, request);
        RunEffects(50, 2);
    }
    SaveAndLoad();
    RunEffects(50, 2);
    g_pCLFX->ClearPools();
    ExpectNothingHeld();
}

/// The parameter is the first of a run of types, which share a process.
class EveryTypeTest : public testing::TestWithParam<int> {
public:
    static constexpr int kTypesInARun = 25;

protected:
    static void ForEachType(void (Trial::*run)()) {
        EffectTable table;
        AddEffectFamilies(table);
        for (int number = GetParam(); number < GetParam() + kTypesInARun && number <= kEffectTypeCount; ++number) {
            SCOPED_TRACE("type " + std::to_string(number));
            EXPECT_TRUE(table.IsFilled(EffectId{number}));
            (Trial(EffectId{number}).*run)();
        }
    }
};

TEST_P(EveryTypeTest, EndsAfterItsOwnerAndLeavesNothingBehind) {
    ForEachType(&Trial::RunFromSpawnToEnd);
}

TEST_P(EveryTypeTest, SurvivesBadRequestsAndALoad) {
    ForEachType(&Trial::RunBadRequestsAndALoad);
}

INSTANTIATE_TEST_SUITE_P(From, EveryTypeTest, testing::Range(1, kEffectTypeCount + 1, EveryTypeTest::kTypesInARun),
                         testing::PrintToStringParamName());

}  // namespace
