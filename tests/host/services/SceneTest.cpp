/*
 * Exercises the scene: traces against the level, entities and meshes, particle effects, instance
 * handles, and the models that are drawn. Instances last until they are deleted or the scene is
 * cleared. AddEntity makes a model from a render record, and GetModel finds it by render id; it
 * can still be read after EndFrame and goes when the next frame begins to add or render. What is
 * done to such a model must not reach its instance or the models of later frames.
 */
#include <vector>

#include "engine/EntityState.h"
#include "engine/ModelLinkBlock.h"
#include "engine/WorldLimits.h"
#include "host/services/scene/Model.h"
#include "tests/support/EngineRig.h"

namespace {

class SceneTest : public EngineTest {
protected:
    // The path has to give an instance, as the pointer is followed unchecked. The reference ends
    // when the scene drops the instance, so tests that call Clear keep the handle instead.
    host::Instance& Make(const char* path) { return *scene.GetInstance(scene.CreateAttachedInstance(path)); }

    // Goes in 50 frames of 20 ms a second rather than in one long step.
    void Play(int seconds) {
        for (int frame = 0; frame < 50 * seconds; ++frame) AdvanceTime(20);
    }
};

TEST_F(SceneTest, TracesStopAtWhatTheirMaskNames) {
    scene.level.AddFloor(0.0f, Surface::Sand);
    // The water stands 300 above the sand and reaches 500 to each side, so a drop at x 100 passes
    // through it and one at x 2000 meets the sand alone.
    scene.level.AddBlock({{-500, 0, -500}, {500, 300, 500}}, Surface::Water);
    const auto drop = [&](float x, uint32_t mask) {
        return scene.TraceLine({x, 1000, 0}, {x, -1000, 0}, static_cast<TraceMask>(mask));
    };

    for (const uint32_t mask : {0u, 2u, 8u, 0x4Du, 0x80100u, 0x100002u, 0x100080u, 0x200000u, 0x200100u}) {
        const TraceResult hit = drop(2000, mask);
        EXPECT_TRUE(hit.HitSurface()) << mask;
        // The drop goes from 1000 to -1000, and the sand at 0 is halfway.
        EXPECT_EQ(hit.fraction, 0.5f);
        EXPECT_EQ(hit.endPos, (XVec3{2000, 0, 0}));
        EXPECT_EQ(hit.normal, kWorldUp);
        EXPECT_EQ(hit.GetSurfaceId(), 1);
    }
    // These masks do the reverse: they pass the sand, so nothing blocks at x 2000, and stop at the
    // top of the water.
    for (const uint32_t mask : {0x300u, 0x100300u}) {
        EXPECT_FALSE(drop(2000, mask).IsBlocked()) << mask;
        EXPECT_EQ(drop(100, mask).endPos.y, 300.0f) << mask;
        EXPECT_EQ(drop(100, mask).distance, 400.0f);
    }
    // Mask 0 goes through the water in the middle and ends on the sand below.
    EXPECT_EQ(drop(0, 0).endPos.y, 0.0f);
}

TEST_F(SceneTest, ABoxOnTheFloorSlidesAndLeavesButDoesNotSink) {
    scene.level.AddFloor();
    const auto sweep = [&](XVec3 start, XVec3 end) {
        // The box reaches 10 to each side of its centre, so with the centre at y 10 it just
        // touches the floor. Touching must not block, or nothing could slide along the ground or
        // rise from it; moving down from there does.
        return scene.TraceSweep(start, end, {{-10, -10, -10}, {10, 10, 10}}, TraceMask::Solid);
    };
    EXPECT_FALSE(sweep({0, 10, 0}, {500, 10, 0}).IsBlocked());
    EXPECT_FALSE(sweep({0, 10, 0}, {0, 90, 0}).IsBlocked());
    EXPECT_TRUE(sweep({0, 10, 0}, {0, -90, 0}).HitSurface());
    // Centred at -50, the box spans -60 to -40, wholly below the floor. Going deeper it stays in
    // the solid all the way, which allSolid tells; going up to 90 it begins in the solid and comes
    // out.
    EXPECT_TRUE(sweep({0, -50, 0}, {0, -90, 0}).allSolid);
    EXPECT_TRUE(sweep({0, -50, 0}, {0, 90, 0}).startSolid);
}

TEST_F(SceneTest, RoomTracesFindOnlyCrossings) {
    scene.level.AddRoom("west", {{-1000, 0, 0}, {0, 1000, 1000}});
    scene.level.AddRoom("east", {{0, 0, 0}, {1000, 1000, 1000}});
    // The rooms meet at x 0, which is 100 units into a line of 400, hence the fraction of 0.25.
    const TraceResult crossing = scene.TraceLine({-100, 5, 5}, {300, 5, 5}, TraceMask::Rooms);
    EXPECT_EQ(crossing.room, 1);
    EXPECT_EQ(crossing.fraction, 0.25f);
    // Starts and ends in the east room, so there is nothing to cross.
    EXPECT_FALSE(scene.TraceLine({100, 5, 5}, {300, 5, 5}, TraceMask::Rooms).IsBlocked());
}

TEST_F(SceneTest, CollisionMeetsEntitiesExceptTheIgnoredOne) {
    // Its box spans 900 to 1100 along x, so a ray from the origin stops at 900, or runs its full
    // 2000 when the entity is ignored.
    gameSide.world.Spawn(7, {1000, 0, 0}, {{-100, -100, -100}, {100, 100, 100}});
    const int32_t seven = 7;
    // The entity to ignore is passed by address, and null ignores none.
    for (const int32_t* ignored : {static_cast<const int32_t*>(nullptr), &seven}) {
        TraceResult result;
        gm->GetGameInterface()->pCollision->Trace(&result, ignored, {}, {2000, 0, 0}, {}, TraceMask::Shot, true, true);
        EXPECT_EQ(result.entity, ignored ? kNoEntity : 7);
        EXPECT_EQ(result.endPos.x, ignored ? 2000.0f : 900.0f);
    }
}

TEST_F(SceneTest, OneShotParticlesEndAndLoopingOnesWaitToBeStopped) {
    host::Instance& blast = Make("mifs/sfx/boom.mif");
    host::Instance& fire = Make("mifs/sfx/flaming.mif");
    EXPECT_TRUE(blast.IsRunning());
    Play(4);
    EXPECT_FALSE(blast.IsRunning());
    EXPECT_TRUE(fire.IsRunning());

    // Ends the emission but not the particles in flight, and the instance runs until those are
    // gone. Paused time does not age them: 3 seconds in the pause change nothing, and 3 after it
    // are enough.
    fire.StopEmitting();
    gm->PauseGame();
    Play(3);
    EXPECT_TRUE(fire.IsRunning());
    gm->ResumeGame();
    Play(3);
    EXPECT_FALSE(fire.IsRunning());
}

TEST_F(SceneTest, ParticleCommandsReachOnlyAnInstanceWithParticles) {
    using enum InstanceCommand;
    host::Instance& crate = Make("models/crate.mif");
    ASSERT_FALSE(crate.particles);
    for (const InstanceCommand command :
         {StopEmitting, IsRunning, Advance, SetFade, SetEmissionFade, SetEmitVolume, SetEmitScale, SetSpeedScale,
          SetSize, AddDecal, static_cast<InstanceCommand>(14), static_cast<InstanceCommand>(-1)}) {
        // Keeps its three sevens if the refused command leaves its argument alone.
        XVec3 argument{7.0f, 7.0f, 7.0f};
        EXPECT_FALSE(crate.Command(command, &argument, nullptr, nullptr)) << static_cast<int>(command);
        EXPECT_EQ(argument, (XVec3{7.0f, 7.0f, 7.0f}));
    }
    // The offset of marks belongs to the instance itself, so it can be asked for without
    // particles.
    crate.markOffset = 2.5f;
    float offset = 0.0f;
    EXPECT_TRUE(crate.Command(GetMarkOffset, &offset, nullptr, nullptr));
    EXPECT_EQ(offset, 2.5f);

    host::Instance& fire = Make("mifs/sfx/flaming.mif");
    ASSERT_TRUE(fire.particles);
    const host::ParticleControls& controls = fire.particles->controls;
    // Pairs a command with the one control that it sets. The pointers lead into the live system,
    // so they show the value after the command has run.
    const struct {
        InstanceCommand command;
        const float* control;
    } numbers[] = {{SetFade, &controls.fade},
                   {SetEmissionFade, &controls.emission},
                   {SetSpeedScale, &controls.speed},
                   {SetSize, &controls.size}};
    for (const auto& [command, control] : numbers) {
        float number = 0.25f;
        EXPECT_TRUE(fire.Command(command, &number, nullptr, nullptr));
        EXPECT_EQ(*control, 0.25f) << static_cast<int>(command);
    }
    XVec3 volume{1.0f, 2.0f, 3.0f};
    // Differs from volume in each number, so a mix-up of the two commands would show.
    XVec3 stretch{4.0f, 5.0f, 6.0f};
    EXPECT_TRUE(fire.Command(SetEmitVolume, &volume, nullptr, nullptr));
    EXPECT_TRUE(fire.Command(SetEmitScale, &stretch, nullptr, nullptr));
    EXPECT_EQ(controls.volume, volume);
    EXPECT_EQ(controls.stretch, stretch);
    EXPECT_TRUE(fire.Command(IsRunning, nullptr, nullptr, nullptr));
    // Having particles does not help a number that names no command.
    EXPECT_FALSE(fire.Command(static_cast<InstanceCommand>(14), &volume, nullptr, nullptr));
}

TEST_F(SceneTest, HandlesAreNeverReusedAndUnknownOnesAreAccepted) {
    // Keeps the number alone, as Clear ends the instance.
    const InstanceHandle first = Make("mifs/sfx/brick1.mif").handle;
    scene.Clear();
    EXPECT_NE(Make("mifs/sfx/brick1.mif").handle, first);
    scene.DeleteInstance(first);
    // Deleting a handle that is gone, or none at all, does nothing; the count of 1 below shows
    // that the living instance was spared.
    scene.DeleteInstance(kNoHandle);
    EXPECT_EQ(scene.GetInstance(scene.CreateInstance(kNoHandle)), nullptr);
    EXPECT_EQ(scene.CountInstances(), 1u);
}

TEST_F(SceneTest, ARestoredInstanceKeepsItsHandleWhichIsNotGivenOutAgain) {
    const InstanceHandle saved = Make("mifs/sfx/brass.mif").handle;
    scene.Clear();
    // Leaves a gap after the last handle. Restoring moves the numbering past this one, so the next
    // new instance gets a higher handle and not one from the gap.
    const InstanceHandle later = saved + 100;
    ASSERT_NE(scene.RestoreInstance("mifs/sfx/brass.mif", later), nullptr);
    // A restored instance counts as the client's; one made for an entity does not.
    EXPECT_TRUE(scene.GetInstance(later)->isClients);
    EXPECT_EQ(scene.GetInstance(later)->model.path, "mifs/sfx/brass.mif");
    EXPECT_GT(Make("mifs/sfx/brick1.mif").handle, later);
    EXPECT_FALSE(scene.CreateEntityInstance("models/characters/guard.mif").isClients);

    // Handles in use, those of entities and those that are not handles at all are refused.
    const InstanceHandle entity = scene.CreateEntityInstance("models/characters/guard.mif", true).handle;
    for (const InstanceHandle taken : {later, entity, kNoHandle, 0, 0x7fffffff}) {
        EXPECT_EQ(scene.RestoreInstance("mifs/sfx/brass.mif", taken), nullptr) << taken;
    }
    // Reserving the highest number must not take the numbering with it: there is none above it to
    // give, and new handles still have to come out valid and above later.
    scene.ReserveHandle(0x7fffffff);
    EXPECT_GT(Make("mifs/sfx/brick1.mif").handle, later);
}

TEST_F(SceneTest, AWeaponHangsInTheHandOfATurnedCharacter) {
    const InstanceHandle guard = scene.CreateEntityInstance("models/characters/guard.mif").handle;
    scene.AddEntity({.handle = guard, .renderId = 7, .origin = {5000, 0, 0}, .angles = {.pitch = 90}});
    // The weapon's render id is worked out from the character's, so that the two can be found
    // together.
    scene.AddEntity({.handle = gameSide.items.GetWeaponModel(16), .renderId = WeaponRenderId(7)});
    // The models can still be read after this, until the next frame begins.
    engine.renderer.EndFrame();

    host::Instance& body = *scene.GetModel(7);
    host::Instance& weapon = *scene.GetModel(WeaponRenderId(7));
    weapon.AttachTo(&body, "tag_weapon1", "tag_weapon1");
    // Taking one position from the other leaves the way from the hand to the muzzle, free of the
    // character's own place at x 5000. With the body turned by 90 degrees, the weapon has to point
    // along negative z, with next to nothing along x.
    const XVec3 barrel =
        weapon.GetTagPosition(weapon.FindTag("tag_fire1")) - body.GetTagPosition(body.FindTag("tag_weapon1"));
    EXPECT_NEAR(barrel.x, 0.0f, 0.1f);
    EXPECT_LT(barrel.z, -500.0f);
    // Without a tag the answer is the place of the model itself.
    EXPECT_EQ(body.GetTagPosition(kNoTag), (XVec3{5000, 0, 0}));

    scene.RenderScene();
    EXPECT_EQ(scene.GetModel(7), nullptr);
}

TEST_F(SceneTest, TheHandsHoldTheViewWeaponByItsGripWhereverItGoes) {
    XViewer viewer;
    viewer.origin = {1000, 1650, -2000};
    viewer.anglesSet = true;
    viewer.angles = {.yaw = 10, .pitch = 30};
    scene.SetViewEntity(viewer);
    const InstanceHandle weapon = scene.CreateEntityInstance("models/weapons/stg44.mif").handle;
    const InstanceHandle hands = scene.CreateEntityInstance("models/weapons/hands.mif").handle;

    struct Pose {
        XVec3 offset;
        XEuler angles;
    };
    // At rest, lowered and turned for a reload, and thrust ahead in a stroke.
    for (const Pose pose : {Pose{}, Pose{{0, -45, 0}, {.yaw = -6, .pitch = -15}}, Pose{{0, 0, 260}, {}}}) {
        scene.AddEntity({.handle = weapon,
                         .renderId = kViewWeaponRenderId,
                         .origin = host::kViewWeaponOrigin + pose.offset,
                         .angles = pose.angles});
        // The hands are given no place of their own. They have to take the weapon's, which is why
        // the weapon is added first in the same frame.
        scene.AddEntity({.handle = hands, .renderId = kViewHandsRenderId});
        const host::Instance& held = *scene.GetModel(kViewWeaponRenderId);
        const host::Instance& holding = *scene.GetModel(kViewHandsRenderId);
        EXPECT_EQ(holding.GetPlacement().TransformPoint({}), held.GetPlacement().TransformPoint({})) << pose.offset.y;
        // The first point shows that the positions agree, and this one, 400 along x, that the
        // direction does too.
        EXPECT_EQ(holding.GetPlacement().TransformPoint({400, 0, 0}), held.GetPlacement().TransformPoint({400, 0, 0}))
            << pose.offset.y;
        // Closes the frame, so that the next pose starts with new models.
        engine.renderer.EndFrame();
    }

    // Without a weapon they rest where one would be held.
    scene.AddEntity({.handle = weapon, .renderId = kViewWeaponRenderId, .origin = host::kViewWeaponOrigin});
    // The weapon was added once more at rest, just to note where its grip is. The next frame has
    // the hands alone.
    const XVec3 grip = scene.GetModel(kViewWeaponRenderId)->GetPlacement().TransformPoint({});
    engine.renderer.EndFrame();
    scene.AddEntity({.handle = hands, .renderId = kViewHandsRenderId});
    // Makes sure that the hands don't find the last frame's weapon.
    EXPECT_EQ(scene.GetModel(kViewWeaponRenderId), nullptr);
    EXPECT_EQ(scene.GetModel(kViewHandsRenderId)->GetPlacement().TransformPoint({}), grip);
}

TEST_F(SceneTest, AnEntitysModelHoldsTheItemsThatItsInstanceHoldsInThatFrame) {
    host::Instance& guard = scene.CreateEntityInstance("models/characters/guard.mif");
    const RenderEntityRecord body{.handle = guard.handle, .renderId = 7};
    // Adds the body for one frame and copies the items of its model, as the model does not outlast
    // the frame.
    const auto itemsOfItsModel = [&] {
        scene.AddEntity(body);
        host::HeldItems::Map items = scene.GetModel(7)->items.Get();
        engine.renderer.EndFrame();
        return items;
    };
    using Items = host::HeldItems::Map;

    EXPECT_EQ(itemsOfItsModel(), (Items{{"itemslot0", "glasses"}}));
    // Edits the instance, not a model, so the change shows in the frames that follow.
    guard.items.Edit()["itemslot1"] = "helmet";
    EXPECT_EQ(itemsOfItsModel(), (Items{{"itemslot0", "glasses"}, {"itemslot1", "helmet"}}));
    guard.items.Edit().erase("itemslot0");
    EXPECT_EQ(itemsOfItsModel(), (Items{{"itemslot1", "helmet"}}));

    scene.AddEntity(body);
    // Edits the model this time. The two may share their items until one is changed, but the
    // change must stay with the model: the next frame has the helmet again.
    scene.GetModel(7)->items.Edit().clear();
    engine.renderer.EndFrame();
    EXPECT_EQ(itemsOfItsModel(), (Items{{"itemslot1", "helmet"}}));
}

TEST_F(SceneTest, AnAddedModelIsNewInEveryFrameWhateverTheLastOneDidToIt) {
    const InstanceHandle guard = scene.CreateEntityInstance("models/characters/guard.mif").handle;
    const InstanceHandle fire = scene.CreateEntityInstance("mifs/sfx/flaming.mif").handle;
    const RenderEntityRecord body{.handle = guard, .renderId = 7, .origin = {100, 0, 0}, .scale = {2, 2, 2}};
    scene.AddEntity(body);
    scene.AddEntity({.handle = fire, .renderId = 9});
    // Alters the model of id 7 and, further down, the effect of id 9. Whatever the next frame
    // keeps under these ids shows against ids 8 and 10, which get the same instances but were not
    // used before.
    host::Instance& used = *scene.GetModel(7);
    used.SetFlags({});
    used.SetMode(3);
    used.items.Edit()["itemslot1"] = "helmet";
    used.animCommands.push_back({.text = "step"});
    used.marks.emplace_back();
    used.markOffset = 5.0f;
    used.Place({1, 2, 3}, {.yaw = 10});
    used.isInView = true;
    ModelLinkBlock block = ModelLinkBlock::ForEntityModel();
    // Hands over the address of a local; the next frame's model must not still point to it.
    used.SetLinkBlock(&block);
    host::Instance& burnt = *scene.GetModel(9);
    burnt.SetSize(3.0f);
    burnt.SetFade(0.5f);
    burnt.Advance(0.5f);
    burnt.StopEmitting();
    // Without particles here, finding none in the next frame would prove nothing.
    ASSERT_FALSE(burnt.particles->GetParticles().empty());
    engine.renderer.EndFrame();

    scene.AddEntity(body);
    scene.AddEntity({.handle = fire, .renderId = 9});
    scene.AddEntity({.handle = guard, .renderId = 8, .origin = body.origin, .scale = body.scale});
    scene.AddEntity({.handle = fire, .renderId = 10});
    const host::Instance& again = *scene.GetModel(7);
    const host::Instance& fresh = *scene.GetModel(8);
    EXPECT_EQ(again.position, fresh.position);
    EXPECT_EQ(again.angles, fresh.angles);
    EXPECT_EQ(again.scale, fresh.scale);
    EXPECT_EQ(again.flags, fresh.flags);
    EXPECT_EQ(again.detail, fresh.detail);
    EXPECT_EQ(again.items, fresh.items);
    EXPECT_TRUE(again.animCommands.empty());
    EXPECT_TRUE(again.marks.empty());
    EXPECT_EQ(again.markOffset, 0.0f);
    EXPECT_EQ(again.isInView, fresh.isInView);
    EXPECT_EQ(again.linkBlock, fresh.linkBlock);

    // The particle system starts again, with its generator and its controls: the two emit the same particles.
    host::Instance& relit = *scene.GetModel(9);
    host::Instance& lit = *scene.GetModel(10);
    EXPECT_TRUE(relit.particles->GetParticles().empty());
    EXPECT_EQ(relit.particles->controls.fade, lit.particles->controls.fade);
    // Equal steps from an equal start, so a generator that had run on from the last frame would
    // give other velocities.
    relit.Advance(0.5f);
    lit.Advance(0.5f);
    const auto flights = [](const host::Instance& system) {
        std::vector<XVec3> velocities;
        for (const host::Particle& particle : system.particles->GetParticles()) velocities.push_back(particle.velocity);
        return velocities;
    };
    // Two empty lists would be equal as well, so there has to be something to compare.
    EXPECT_FALSE(flights(lit).empty());
    EXPECT_EQ(flights(relit), flights(lit));

    // The same render id for another model, and for the model of a weapon rather than an instance.
    const InstanceHandle crate = scene.CreateEntityInstance("models/crate.mif").handle;
    // Takes the place of the guard under id 7 within the same frame, and must bring none of the
    // guard's items along.
    scene.AddEntity({.handle = crate, .renderId = 7});
    EXPECT_EQ(scene.GetModel(7)->model.path, "models/crate.mif");
    EXPECT_TRUE(scene.GetModel(7)->items.Get().empty());
    scene.AddEntity({.handle = gameSide.items.GetWeaponModel(16), .renderId = 7});
    EXPECT_EQ(scene.GetModel(7)->handle, gameSide.items.GetWeaponModel(16));
    // Adding under a used id replaces its model, so after six more calls than none the ids 7 to 10
    // still make 4.
    EXPECT_EQ(scene.GetFrameModels().size(), 4u);
    engine.renderer.EndFrame();

    scene.AddEntity(body);
    // The first entity of the new frame has ended the old one, so ids 8 to 10 are gone although
    // nothing removed them.
    EXPECT_EQ(scene.GetModel(8), nullptr);
    EXPECT_EQ(scene.GetFrameModels(), std::vector<const host::Instance*>{scene.GetModel(7)});
}

TEST_F(SceneTest, AHoleIsTracedAndAShatteredModelIsNoLongerSeen) {
    host::Instance& pane = scene.CreateEntityInstance("models/crate.mif");
    // Drops the calls made while the pane was created, so that the two below are all there is.
    TakeCalls();
    pane.MakeHole({1, 2, 3}, {0, 0, 1});
    EXPECT_TRUE(pane.flags.Has(RenderFlag::Visible));
    pane.Shatter({1, 2, 3}, {0, 0, 1}, {1, 0, 0});
    EXPECT_FALSE(pane.flags.Has(RenderFlag::Visible));
    const Lines calls = TakeCalls();
    // Stops the test if the count is wrong, as the lines below index into the list.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_THAT(calls[0], testing::StartsWith("MakeHole(\"models/crate.mif\""));
    EXPECT_THAT(calls[1], testing::StartsWith("Shatter(\"models/crate.mif\""));
}

TEST_F(SceneTest, ARayMeetsTheOutwardFaceOfAMesh) {
    const std::vector<XVec3>& corners = Make("models/crate.mif").model.corners;
    std::vector<float> hits;
    // Each three corners in a row make a triangle.
    for (size_t i = 0; i < corners.size(); i += 3) {
        float t, u, v;
        const XVec3 ray{-1000, 0, 0};
        // The order of the corners gives the normal, and a triangle faces the ray when its normal
        // points against it. The far side of the crate is left out this way.
        const bool faces = Dot(Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]), ray) < 0.0f;
        if (faces && scene.TraceMark({1000, 100, 50}, ray, corners[i], corners[i + 1], corners[i + 2], &t, &u, &v)) {
            hits.push_back(t);
        }
    }
    // t is a fraction of the ray: 0.6 of 1000 units from x 1000 puts the face at x 400. One hit
    // means that just one triangle of that face holds the point.
    EXPECT_THAT(hits, testing::ElementsAre(testing::FloatEq(0.6f)));
}

TEST_F(SceneTest, TheViewerGetsItsMatrices) {
    XViewer viewer;
    viewer.origin = {100, 200, 300};
    viewer.lookAt = {1100, 200, 300};
    scene.SetViewEntity(viewer);
    // From the viewer, who looks along x, the point lies 1000 ahead, 20 up and 30 along z. In view
    // space, ahead is z and the world's z runs towards negative x, hence -30, 20, 1000.
    EXPECT_LT(Distance(viewer.view.TransformPoint({1100, 220, 330}), {-30, 20, 1000}), 0.01f);
    EXPECT_NEAR(viewer.projection.m[0], 1.0f, 1e-5f);
    // SetViewEntity fills in the viewer that it is given, and the renderer has to hold the same
    // matrix.
    EXPECT_EQ(engine.renderer.GetMatrix(CameraMatrix::WorldToView), viewer.view);
}

}  // namespace
