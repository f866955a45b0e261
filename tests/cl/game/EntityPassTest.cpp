/*
 * Checks which entities a frame hands to the scene and with what flags, links and transforms.
 * Drawn builds the update list and then runs the entity pass on it, returning the ids in the order
 * they were added. The other tests go through Frame or use the room collection directly. Mocked
 * models and instances record what reaches the renderer, so expectations on them have to be set
 * before the pass runs.
 */
#include "cl/effects/pools/BrassQueue.h"
#include "tests/cl/game/GameFixture.h"

namespace {

using namespace testing;

/// The eye is at the origin and looks along +z.
class ScenePass : public LevelTest {
protected:
    // Clears the records of earlier passes first, so a test can call this repeatedly and see one
    // pass at a time.
    std::vector<int32_t> Drawn() {
        side.scene.added.clear();
        game.PrepareUpdate();
        game.m_EntityPass.AddEntities(game);
        std::vector<int32_t> ids;
        for (const RenderEntityRecord& record : side.scene.added) ids.push_back(record.renderId);
        return ids;
    }
};

TEST_F(ScenePass, LeavesOutWhatCannotBeSeen) {
    Spawn(1);
    Spawn(2, {0.0f, 0.0f, -10.0f});
    Spawn(3, {0.0f, 0.0f, 6000.0f});
    // As far away as entity 3 but with a taller box, 110 units instead of 20, which is enough to
    // be drawn.
    Spawn(4, {0.0f, 0.0f, 6000.0f}).current.box.max.y = 100.0f;
    Spawn(5).current.flags = EntityFlag::Hidden;
    Spawn(6).current.renderFlags = {};
    Spawn(7).current.instance = kNoHandle;
    Spawn(8).current.flags = EntityFlag::LocalPlayer;
    Spawn(9).Deactivate();
    EXPECT_THAT(Drawn(), ElementsAre(1, 4));
    EXPECT_EQ(game.m_EntityPass.statistics.total, 9);
    EXPECT_EQ(game.m_EntityPass.statistics.updated, 8);

    // With a cut scene's camera active, neither the place behind the eye nor the small size rules
    // an entity out, and the local player is drawn. Entities 5, 6 and 7 stay out: hidden, without
    // render flags, without an instance.
    game.m_CurState.m_nGameState = ViewMode::CutScene;
    game.m_CurState.cameraActive = true;
    EXPECT_THAT(Drawn(), ElementsAre(1, 2, 3, 4, 8));
    EXPECT_EQ(game.m_EntityPass.statistics.updated, 8);
}

TEST_F(ScenePass, CullingMeasuresFromTheEyePlaneAndScalesTheSizeByTheInverseDistance) {
    // Each pair lies where the order of the arithmetic decides: the first of each is left out, the second drawn.
    XViewer& viewer = game.m_View.m_Viewer;
    // A scale of 1 leaves the comparison as plain size over distance against 0.01.
    viewer.projection.m[0] = 1.0f;

    // Size: 50.06 / 5006 rounds above 0.01, 50.06 times the inverse of 5006 does not; 50.13 and 5013 the other way.
    Spawn(1, {0.0f, 0.0f, 5006.0f}).current.box = {{}, {0.0f, 50.0600014f, 0.0f}};
    Spawn(2, {0.0f, 0.0f, 5013.0f}).current.box = {{}, {0.0f, 50.1300011f, 0.0f}};
    EXPECT_THAT(Drawn(), ElementsAre(2));

    // Distance: the eye plane's offset is taken apart from the point; the point minus the eye would lie just in front.
    viewer.view.m[2] = 0.6f, viewer.view.m[6] = 0.0f, viewer.view.m[10] = 0.8f;
    // The eye's share of the depth is 0.6 * 27307 = 16384.2, where neighbouring floats lie about
    // 0.002 apart. Entity 3 is ahead by 0.8 * 0.000997, about 0.0008, which is lost in the sum;
    // entity 4 is ahead by 0.8 and survives.
    viewer.origin = {27307.0f, 0.0f, 0.0f};
    game.RemoveEntity(1);
    game.RemoveEntity(2);
    Spawn(3, {27307.0f, 0.0f, 0.000997112715f}).current.box = {};
    Spawn(4, {27307.0f, 0.0f, 1.0f}).current.box = {};
    EXPECT_THAT(Drawn(), ElementsAre(4));
}

TEST_F(ScenePass, RefusesEntitiesThatShouldHaveStayedOnTheServer) {
    CClEnt& entity = Spawn(3);
    Drawn();
    EXPECT_EQ(entity.renderHandle, 0);

    // The flag is checked while the list is built, so the entity never reaches the scene and its
    // handle drops from 0 to -1.
    entity.current.flags = EntityFlag::NoTransmit;
    EXPECT_THAT(Drawn(), IsEmpty());
    EXPECT_EQ(entity.renderHandle, -1);
    EXPECT_THAT(TakeLog(),
                ElementsAre("CClEntManager::BuildUpdateList : Entity 3 not allowed to be transmitted to client"));
}

TEST_F(ScenePass, AFollowerTakesItsMastersLinkAndIsDrawnWithoutOne) {
    CClEnt& follower = Spawn(2);
    // Spawn makes an entity its own master. Entity 1 does not exist yet, so the first pass logs
    // the bad id and draws the follower with its own link block.
    follower.current.master = 1;
    EXPECT_CALL(side.scene.models[2], SetLinkBlock(&follower.m_LinkBlock)).Times(2);
    EXPECT_THAT(Drawn(), ElementsAre(2));
    EXPECT_THAT(TakeLog(), ElementsAre("Invalid master id: 1 for entity 2"));

    CClEnt& master = Spawn(1);
    master.m_LinkBlock.vectors[3].z = 5.0f;
    master.current.renderFlags.Set(RenderFlag::Highlighted);
    // The follower itself is merely Visible; the highlight comes from its master.
    EXPECT_CALL(side.scene.models[2], SetFlags(RenderFlags(RenderFlag::Highlighted)));
    Drawn();
    EXPECT_EQ(follower.m_LinkBlock.vectors[3].z, 5.0f);
    EXPECT_FALSE(follower.m_LinkBlock.selfMaster);
}

TEST_F(ScenePass, AStaticInstanceIsUpdatedWhereItIsAndGivesTheEntityItsBox) {
    CClEnt& door = Spawn(1);
    door.current.instance = kStaticInstanceBit | 4;
    // Hidden keeps the door from being added as a record, yet its instance still receives flags
    // and a transform. Visible is not passed on to the instance, Active is.
    door.current.flags = EntityFlag::Hidden | EntityFlag::Moving;
    door.current.renderFlags = RenderFlag::Visible | RenderFlag::Active;
    MockInstance& instance = side.scene.instances[door.current.instance];
    instance.box = {{100.0f, 0.0f, 0.0f}, {140.0f, 80.0f, 10.0f}};

    EXPECT_CALL(instance, SetFlags(RenderFlags(RenderFlag::Active)));
    EXPECT_CALL(instance, SetTransform(Pointee(door.current.origin), NotNull(), nullptr));
    game.PrepareUpdate();
    game.Frame();

    EXPECT_THAT(side.scene.added, IsEmpty());
    EXPECT_EQ(door.GetWorldBounds(), instance.box);
    // The local box is half the instance's extent on either side: 40, 80 and 10 give 20, 40 and 5.
    // The height stays at the 20 of the box from Spawn and does not become 80.
    EXPECT_EQ(door.GetLocalBounds().max, (XVec3{20.0f, 40.0f, 5.0f}));
    EXPECT_EQ(door.GetHeight(), 20.0f);
}

TEST_F(ScenePass, DebugDisplaysShowBoxesAndAxesAndDoWithoutAPlayer) {
    for (const char* display :
         {"cl_debug_drawentbboxes", "cl_debug_entity_orgs", "cl_debug_playerlerp", "cl_debug_selfmodel"}) {
        gm->pCvars->SetInt(display, 1);
    }
    gm->pCvars->SetInt("cl_debug_draw_only_active", 0);
    // No entity 0 is spawned, so the displays about the player find none.
    Spawn(1, {});
    CClEnt& inactive = Spawn(2);
    inactive.current.flags = EntityFlag::NotSolid;
    inactive.Deactivate();
    EXPECT_THAT(Drawn(), ElementsAre(1));

    const host::DrawList drawn = TakeDraws();
    EXPECT_THAT(drawn.boxes,
                ElementsAre(Field(&host::DrawnBox::color, 0xFF00FFFF), Field(&host::DrawnBox::color, 0x00FF0000)));
    // Three axes for each of the two entities. The inactive one counts because
    // cl_debug_draw_only_active is 0, although the pass does not draw its model.
    ASSERT_THAT(drawn.lines, SizeIs(6));
    EXPECT_EQ(drawn.lines[1].to, (XVec3{0.0f, 1000.0f, 0.0f}));
    EXPECT_EQ(drawn.lines[1].color, 0xFF00FF00);
}

TEST_F(ScenePass, TheRoomsNearTheEyeAreCollectedBeforeTheLocalEntitiesMove) {
    game.m_RoomSound.m_nCurrentRoom = 2;
    game.m_LocalEntities.SpawnShell({.instance = 7, .origin = {0.0f, 0.0f, 100.0f}, .velocity = {0.0f, 0.0f, 10.0f}});
    MockInstance& shell = side.scene.instances[7];

    // Expectations made from here on must be met in this order, so moving the shell before the
    // rooms are collected fails the test.
    InSequence order;
    EXPECT_CALL(side.scene, CollectRooms(_, _, _)).WillOnce(Return(0));
    EXPECT_CALL(shell, SetTransform(_, _, _)).Times(AtLeast(1));
    game.Frame();
}

TEST_F(ScenePass, TheCountOfNearRoomsIsNotTrusted) {
    NearRooms rooms;
    // The mock writes one room but claims 100000. Taking that count at its word would read far
    // beyond what was filled in.
    EXPECT_CALL(side.scene, CollectRooms(2, XBBox{{-300, -300, -300}, {300, 300, 300}}, _))
        .WillOnce(DoAll(SetArgPointee<2>(5), Return(100000)));
    rooms.Collect(2, {});
    EXPECT_TRUE(rooms.Contains(5));
    EXPECT_FALSE(rooms.Contains(6));

    // Room 0 must empty the earlier result without asking the scene, since the expectation above
    // accepts one call, for room 2.
    rooms.Collect(0, {});
    EXPECT_FALSE(rooms.Contains(5));
}

}  // namespace
