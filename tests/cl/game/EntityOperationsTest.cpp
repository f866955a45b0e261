/*
 * Drives the game object's calls that create, replace, remove and address entities by number, with
 * a level already running. Results are read from the entity list, the log, the open sound channels
 * and the records that a frame adds to the scene. Several tests call PrepareUpdate first and
 * change an entity afterwards, because Frame works from the list built there and has to cope with
 * the change.
 */
#include "engine/EventPool.h"
#include "engine/ICollision.h"
#include "tests/cl/game/GameFixture.h"
#include "tests/support/MockEntityEffects.h"

namespace {

using namespace testing;
using EntityOperations = LevelTest;

TEST_F(EntityOperations, ANumberIsCreatedOnce) {
    gm->pCvars->SetInt("g_developer", 1);
    const CClEnt* entity = game.CreateEntity(7);
    ASSERT_NE(entity, nullptr);
    EXPECT_FALSE(entity->IsActive());
    EXPECT_EQ(entity->stateStamp, 67108863);

    // 7 is taken and INT32_MAX is out of range, and both leave a message. The -1 is refused
    // silently, which is why the log has three entries for four calls.
    for (const int32_t number : {7, -1, INT32_MAX}) EXPECT_EQ(game.CreateEntity(number), nullptr) << number;
    EXPECT_THAT(TakeLog(), ElementsAre("Creating new client entity 7", "Can't create 7, entity already exists",
                                       HasSubstr("2147483647")));
    EXPECT_EQ(game.GetEntityCount(), 1);
}

TEST_F(EntityOperations, ReplacingARecordReleasesItsChannelsAndKeepsTheListWhole) {
    CClEnt& first = Spawn(1);
    Spawn(2);
    game.SetEntitySound(1, kSpeechSoundSlot, engine.sound.Obtain("voice"));
    first.current.loopSound = engine.sound.Obtain("motor");
    first.CreateLoopChannel();
    ASSERT_THAT(engine.sound.GetChannels(), SizeIs(2));
    game.PrepareUpdate();

    // Source and target are the same record. The entity keeps its address and its place in the
    // list, so the following Frame still adds both entities without a new PrepareUpdate.
    game.SetEntityFromState(1, &first);
    EXPECT_THAT(engine.sound.GetChannels(), IsEmpty());
    EXPECT_EQ(game.GetEntity(1), &first);
    game.Frame();
    EXPECT_THAT(side.scene.added, SizeIs(2));
}

TEST_F(EntityOperations, ARemovedEntityIsLetGoAtOnce) {
    CClEnt& entity = Spawn(1);
    entity.current.loopSound = engine.sound.Obtain("motor");
    entity.CreateLoopChannel();
    game.PrepareUpdate();

    // The strict mock fails on any call beyond the one expected, so the second RemoveEntity must
    // pass without announcing the removal again.
    StrictMock<MockEntityEffects> effects;
    EXPECT_CALL(effects, OnEntityEvent(&entity, EventCode::None, -1, EntityLife::Removed));
    EXPECT_CALL(side.scene.instances[1], SetAnimState(nullptr, AnimTarget::ResetChannel0));
    game.RemoveEntity(1);
    game.RemoveEntity(1);
    game.Frame();

    EXPECT_THAT(side.scene.added, IsEmpty());
    EXPECT_THAT(engine.sound.GetChannels(), IsEmpty());
}

TEST_F(EntityOperations, BadNumbersGiveAMessageAndEventsAreStillConsumed) {
    for (const int32_t number : {4096, 4095}) {
        game.SetEntityEffect(number, EventCode::Burning, 0);
        game.SetEntitySound(number, 0, 1);
        // Ownership of the event goes to PostEvent, which has to give it back to the pool even
        // when it refuses the number.
        game.PostEvent(number, g_EventPool.Take().release());
    }
    // 4096 is out of range and gives three messages. 4095 is in range but has no entity, and there
    // PostEvent alone reports it.
    EXPECT_THAT(TakeLog(),
                ElementsAre("SetEntityEffect(): invalid entity number 4096", "SetEntitySound(): invalid entity number",
                            "PostEvent(): invalid entity number", "PostEvent(): entity doesn't exist"));
    EXPECT_EQ(g_EventPool.GetCount(), 0);
}

TEST_F(EntityOperations, ATraceReportsOnlyEntitiesThatTheClientHolds) {
    struct Collision final : ICollision {
        void Trace(TraceResult*, const int32_t*, XVec3, XVec3, XBBox, TraceMask, bool, bool) override {}
    } leavesResultAlone;
    side.GetGameInterface()->pCollision = &leavesResultAlone;
    Spawn(1);

    // The collision changes nothing, so the result is what the test put in. A hit on entity 2,
    // which does not exist here, becomes 4095 at fraction 0.5 but is kept at fraction 0.
    for (const auto& [fraction, hit, reported] : {std::tuple{0.5f, 1, 1}, {0.5f, 2, 4095}, {0.0f, 2, 2}}) {
        TraceResult result{.fraction = fraction, .entity = hit};
        EXPECT_EQ(game.Trace(&result, nullptr, {}, {}, {}, TraceMask::Shot)->entity, reported);
    }
}

TEST_F(EntityOperations, OutsideALevelNoEntityIsPresent) {
    CClEnt& player = Spawn(0);
    // Leaves the budget with a note about an entity that FreeResources then takes away. The cut
    // below must not depend on that entity.
    game.m_WeaponSoundBudget.NoteWeaponSound(&player, 1, 1);
    game.FreeResources();

    game.m_WeaponSoundBudget.CutQuietestWeaponSound();
    game.PlayPlayerSound(engine.sound.Obtain("voice"), 1);
    game.PrepareUpdate();
    EXPECT_EQ(game.CreateEntity(0), nullptr);
    EXPECT_EQ(game.FirstEntity(), -1);
    EXPECT_FALSE(game.Frame());
    EXPECT_THAT(engine.sound.GetChannels(), IsEmpty());
}

}  // namespace
