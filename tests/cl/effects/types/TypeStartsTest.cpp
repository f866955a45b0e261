/*
 * Starts single effects through the manager and checks what the start alone leaves behind.
 * Depending on the test, that is read from the node that Spawn returns, from the state of the
 * shared random generator, from the particles in the scene or from the recorded engine calls.
 * Reading the calls empties the record, so a test has to read them between two spawns to tell them
 * apart. Where a test shows which fields a type keeps, the request has every field filled, so a
 * zero in the node means that the type dropped it.
 */
#include "cl/effects/EffectKit.h"
#include "tests/cl/effects/EffectsRig.h"

using enum EffectId;

namespace {

class TypeStarts : public EffectsTest {
protected:
    CClEnt& owner = AddEntity(1, {3000, 2000, 0});
};

// Every number that a start draws, or fails to draw, shifts what all later effects draw.
TEST_F(TypeStarts, EachDrawsAsManyNumbersAsItsTypeAsksFor) {
    const struct {
        const char* what;
        EffectId type;
        FxSpawnParams params;
        int draws;
    } rows[] = {
        {"plain debris", BouncingDebris, {.m_nVariant = 0}, 0},
        {"staining debris, which picks one of four second bodies", BouncingDebris, {.m_nVariant = 1}, 1},
        {"a light shard, which has no second body", BouncingDebris, {.m_nVariant = 2}, 0},
        {"a heavy shard", BouncingDebris, {.m_nVariant = 3}, 0},
        {"a chunk, whose second body is fixed", BouncingDebris, {.m_nVariant = 4}, 0},
        {"debris of an unknown kind", BouncingDebris, {.m_nVariant = 9}, 1},
    };
    for (const auto& row : rows) {
        // The copy is moved on by the row's number of draws and then compared with the real
        // generator, so one draw too many fails just as one too few does. The generator is not
        // reset between rows; each starts where the last one left it.
        RandomGenerator expected = ModuleRandom();
        for (int draw = 0; draw < row.draws; ++draw) expected.Next();
        Spawn(row.type, row.params);
        EXPECT_EQ(ModuleRandom(), expected) << row.what;
    }
}

// Saved games keep the lifetime, and these types give 1e30 rather than the largest float.
TEST_F(TypeStarts, SomeThatFollowAnOwnerLiveFor1e30Seconds) {
    for (const EffectId type : {RocketFlame, GlowingTrail, FollowingModel, SecondFollowingModel}) {
        const EffectNode& node = Spawn(type, {.m_pOwner = &owner});
        EXPECT_EQ(node.m_fLifetime, 1e30f) << static_cast<int>(type);
    }
}

// The box extends along x alone, so its diagonal is exactly 1000 and only the rounding of the
// factor decides the last bit. The two results are neighbouring floats, which only an exact
// comparison can tell apart.
TEST_F(TypeStarts, AnEntitysFlamesAreSizedByItsDiagonalTimesTheFloatNearestOneIn1700) {
    owner.current.box = {{0, 0, 0}, {1000, 0, 0}};
    Spawn(BurningEntity, {.m_pOwner = &owner});
    // Divided by 1700, the diagonal would give 0.588235319.
    EXPECT_EQ(scene.FindInstances("flaming.mif").at(0)->particles->controls.size, 0.588235259f);
}

TEST_F(TypeStarts, ASteamJetKeepsOnlyItsPointDirectionAndOwnerOfItsRequest) {
    const FxSpawnParams request = RequestWithEveryField(&owner);
    const EffectNode& jet = Spawn(SteamJet, request);
    EXPECT_EQ(jet.m_vOrigin, request.m_vOrigin);
    EXPECT_EQ(jet.m_vDir, request.m_vDir);
    EXPECT_EQ(jet.m_pOwner, &owner);
    // The request's own variant is overwritten by the channel, so it is not among the fields kept.
    EXPECT_TRUE(gm->pSound->IsChannelPlaying(jet.m_nVariant)) << "the variant holds the sound's channel";
    EXPECT_EQ(jet.m_vAux, XVec3{});
    EXPECT_EQ(jet.m_nParam, 0);
    EXPECT_EQ(jet.m_fParam, 0.0f);
    EXPECT_EQ(jet.m_vAux2, XVec3{});
}

TEST_F(TypeStarts, ASparkKeepsItsRequestButForItsOwnerAndFourthVector) {
    const FxSpawnParams request = RequestWithEveryField(&owner);
    const EffectNode& spark = Spawn(Spark, request);
    EXPECT_EQ(spark.m_vOrigin, request.m_vOrigin);
    EXPECT_EQ(spark.m_vDir, request.m_vDir);
    EXPECT_EQ(spark.m_vAux, request.m_vAux);
    EXPECT_EQ(spark.m_nVariant, request.m_nVariant);
    EXPECT_EQ(spark.m_nParam, request.m_nParam);
    EXPECT_EQ(spark.m_fParam, request.m_fParam);
    // The node keeps no pointer to the entity that the spark came from.
    EXPECT_EQ(spark.m_pOwner, nullptr);
    EXPECT_EQ(spark.m_vAux2, XVec3{});
}

TEST_F(TypeStarts, ASteamJetHissesOnlyOnAnOwnerAndPlacesItsChannelBeforeItPlays) {
    Spawn(SteamJet, {.m_vOrigin = {100, 0, 0}});
    EXPECT_THAT(TakeCalls("CreateChannel"), testing::IsEmpty());

    Spawn(SteamJet, {.m_vOrigin = {100, 0, 0}, .m_pOwner = &owner});
    std::vector<std::string> sounds;
    for (const std::string& call : TakeCalls()) {
        // Other engine calls of the spawn are left out, while those for the channel keep their
        // order.
        if (call.starts_with("CreateChannel") || call.starts_with("SetChannel")) sounds.push_back(call);
    }
    // Stops the test here if the count is wrong, as the lines below index all four entries.
    ASSERT_EQ(sounds.size(), 4u);
    EXPECT_THAT(sounds[0], testing::StartsWith("CreateChannel(\"waves/weapons/explosions/steam\""));
    EXPECT_THAT(sounds[1], testing::StartsWith("SetChannelPosition"));
    EXPECT_THAT(sounds[2], testing::StartsWith("SetChannelVolume"));
    EXPECT_THAT(sounds[3], testing::StartsWith("SetChannelPlaying"));
}

}  // namespace
