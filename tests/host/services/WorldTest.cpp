/*
 * Exercises the entity calls of the world: reading and writing entities, creating them for the
 * editor, trying effects, selecting and saving. Entities come from Spawn or CreateEntity, and the
 * tests then look at the public state the calls leave behind, such as triedEffect, effectsToSend
 * and the selected entity. Unusable input, such as a null or dead entity or an unknown name, must
 * leave that state as it was.
 */
#include "host/services/game/GameSide.h"
#include "tests/support/EngineRig.h"

namespace {

class WorldTest : public EngineTest {
protected:
    host::World& world = gameSide.world;
};

TEST_F(WorldTest, ANullOrDeadEntityReadsAsNoneAndTakesNoWrites) {
    WorldEntity& kept = world.Spawn(3, host::EntityType::Sound);
    kept.name = "hum";
    // The pointer is kept past DestroyEntity on purpose: the world has to recognise it as dead
    // when it comes back in the loop below.
    WorldEntity* dead = &world.Spawn(4, host::EntityType::Trigger);
    world.DestroyEntity(dead);
    for (WorldEntity* entity : {static_cast<WorldEntity*>(nullptr), dead}) {
        EXPECT_EQ(world.GetEntityId(entity), kNoEntity);
        EXPECT_STREQ(world.GetEntityName(entity), "");
        world.SetEntityName(entity, "ghost");
        const int32_t rooms[] = {1, 2};
        world.SetEntityRooms(entity, rooms, 2, EntityRoomList::ViewedFrom);
        int32_t read[kMaxRooms] = {};
        EXPECT_EQ(world.GetEntityRooms(entity, read, EntityRoomList::ViewedFrom), 0);
        world.TestEntityEffect(entity, "smoke");
        EXPECT_FALSE(world.IsEditorEntity(entity));
    }
    // The live entity proves that a refused write did not land on some other entity instead.
    EXPECT_EQ(kept.name, "hum");
    EXPECT_EQ(world.FindEntityByName("ghost"), nullptr);
    EXPECT_TRUE(world.effectsToSend.empty());
    EXPECT_EQ(world.GetSelectedEntity(), nullptr);
}

TEST_F(WorldTest, TheEditorMakesOnlyKnownTypesAndKeepsAtMostAllRooms) {
    EXPECT_EQ(world.CreateEntity("nothing"), nullptr);
    EXPECT_EQ(world.CreateEntity(nullptr), nullptr);
    WorldEntity* made = world.CreateEntity("sound");
    ASSERT_TRUE(made);
    EXPECT_TRUE(world.IsEditorEntity(made));
    EXPECT_STREQ(world.GetEntityTypeName(world.GetEntityType(made)), "sound");
    EXPECT_STREQ(world.GetEntitySampleName(made), "");
    // A new sound answers with an empty sample name but a prop with nullptr, so callers have to
    // tell the two apart.
    EXPECT_EQ(world.GetEntitySampleName(world.CreateEntity("prop")), nullptr);

    std::vector<int32_t> many(kMaxRooms + 5, 7);
    // The list is five longer than the limit, and the surplus is dropped rather than the whole
    // call refused. A count of -1 then empties the list.
    world.SetEntityRooms(made, many.data(), static_cast<int32_t>(many.size()), EntityRoomList::LocatedIn);
    EXPECT_EQ(made->locatedIn.size(), static_cast<size_t>(kMaxRooms));
    world.SetEntityRooms(made, many.data(), -1, EntityRoomList::LocatedIn);
    EXPECT_TRUE(made->locatedIn.empty());
}

MATCHER_P2(IsEffect, entity, code, "") {
    return arg.entity == entity && arg.code == code;
}

TEST_F(WorldTest, AnEffectIsTriedUntilThatEffectIsStopped) {
    using testing::ElementsAre;
    WorldEntity& actor = world.Spawn(2, host::EntityType::Actor);
    world.TestEntityEffect(&actor, "sparks");
    EXPECT_EQ(actor.triedEffect, "sparks");
    // An unknown effect neither replaces the one being tried nor sends anything, and stopping an
    // effect that is not the tried one does nothing either. That is why these six calls put only
    // three events in the queue.
    world.TestEntityEffect(&actor, "glitter");
    world.StopEntityEffect(&actor, "smoke");
    EXPECT_EQ(actor.triedEffect, "sparks");
    world.StopEntityEffect(&actor, "sparks");
    EXPECT_EQ(actor.triedEffect, "");
    world.StopEntityEffect(&actor, "sparks");
    world.TestEntityEffect(&actor, "burning");
    EXPECT_THAT(world.effectsToSend,
                ElementsAre(IsEffect(2, EventCode::BodySparks), IsEffect(2, EventCode::DetachEffects),
                            IsEffect(2, EventCode::Burning)));
}

TEST_F(WorldTest, TheEntityThatTheGameEditorTakesUpIsTheSelectedOne) {
    WorldEntity& guard = world.Spawn(7, host::EntityType::Actor);
    WorldEntity& crate = world.Spawn(8);
    // Asking for this file is what selects the entity; the result does not matter here. A null
    // entity leaves the last selection in place.
    world.GetEntitySmFile(&guard);
    EXPECT_EQ(world.GetSelectedEntity(), &guard);
    world.GetEntitySmFile(&crate);
    EXPECT_EQ(world.GetSelectedEntity(), &crate);
    world.GetEntitySmFile(nullptr);
    EXPECT_EQ(world.GetSelectedEntity(), &crate);
}

TEST_F(WorldTest, EntitiesAreSavedOnlyWhileALevelIsLoaded) {
    int saves = 0;
    world.saveEntities = [&] { ++saves; };
    world.SaveEntities();
    EXPECT_EQ(saves, 0);
    // A non-empty mapFolder is what counts as a loaded level, so the same call now reaches the
    // callback.
    world.mapFolder = "areas/sample";
    world.SaveEntities();
    EXPECT_EQ(saves, 1);
    world.SetEditorMode(WorldEditorMode::Script);
    EXPECT_EQ(world.editorMode, WorldEditorMode::Script);
}

}  // namespace
