/*
 * Tests the entity inspector and the main game editor form against a test world. Selecting an
 * entity copies it into the inspector's one record. Edits stay in that record until another
 * selection, an apply or a drag writes them to the world. Many tests therefore guard against a
 * value of one entity reaching the next, and against writes after a map load. The main form makes
 * the inspector on demand, shows or hides it from its menu and passes the view's mouse events on
 * to it.
 */
#include "Quib/Controls/CheckBox.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/Controls/FlatButton.h"
#include "Quib/Controls/StatusBar.h"
#include "Quib/Controls/TreeView.h"
#include "Quib/EventSystem/Notice.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"
#include "Quib/VisualDataEditors/NumericSpin.h"
#include "Quib/VisualDataEditors/PropsTreeView.h"
#include "cl/Quib/GameEditor/EntEditorViewedFromEditor.h"
#include "cl/Quib/GameEditor/EntityInspectorForm.h"
#include "cl/Quib/GameEditor/MainGameEditorForm.h"
#include "cl/Quib/GameEditor/OpenDoorsForm.h"
#include "engine/XViewer.h"
#include "platform/FileSystem.h"
#include "tests/cl/Quib/GameEditor/EditorFixture.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/FullDisk.h"

namespace {

class InspectorTest : public EditorTest {
protected:
    // Opens the form on the first call and returns the same one later. Tests assert this call once
    // and then use the inspector field directly, which is null until then.
    CEntityInspectorForm* Inspector() {
        if (!inspector) inspector = Open<CEntityInspectorForm>();
        return inspector;
    }

    // Bit 1 is the left button and bit 2 the right one. Passing 0 gives an event with no button
    // held, as for a mouse up.
    CMouseEvent MouseAt(TPoint2D coords, uint32_t buttons = 1) {
        CMouseEvent event;
        event.coords = coords;
        event.butons = TButtonMask::FromBits(buttons);
        return event;
    }

    CEntityInspectorForm* inspector = nullptr;
};

TEST_F(InspectorTest, NeedsAWorldWithTheLocalPlayer) {
    // Renaming the player leaves the world without an entity of the local player's name, which is
    // enough for the form to refuse to open.
    player->name = "someone";
    EXPECT_EQ(Open<CEntityInspectorForm>(), nullptr);
    player->name = kLocalPlayerName;
    gameSide.table.pWorld = nullptr;
    EXPECT_EQ(Open<CEntityInspectorForm>(), nullptr);
    // The world is put back before the last attempt, which shows that both refusals came from the
    // missing conditions and leave nothing behind that blocks a later opening.
    gameSide.table.pWorld = &world;
    CEntityInspectorForm* form = Open<CEntityInspectorForm>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->caption.text, "Entitys Inspector");
    EXPECT_EQ(form->size, TPoint2D(250, desktop->size.y - 40));
}

TEST_F(InspectorTest, OnlySoundsAndTriggersHaveAStructAndCanBeMade) {
    // The comparison is case-sensitive: "sound" has a struct and "Sound" has none. Other types
    // give the text "unknown" and not null; a null entity, below, gives null.
    for (const auto& [type, infoClass] : {std::pair{"sound", "CSoundInfo"},
                                          {"trigger", "CTriggerInfo"},
                                          {"prop", "unknown"},
                                          {"Sound", "unknown"},
                                          {"", "unknown"}}) {
        EXPECT_STREQ(EntityTypeToInfoClass(type), infoClass) << type;
    }
    ASSERT_TRUE(Inspector());
    EXPECT_STREQ(inspector->GetInfoClassName(&Spawn(2, host::EntityType::Sound)), "CSoundInfo");
    EXPECT_STREQ(inspector->GetInfoClassName(nullptr), nullptr);
    ASSERT_EQ(inspector->cb_type->GetItemCount(), 2);
    EXPECT_EQ(inspector->cb_type->GetItem(0)->caption.text, "sound");
    // The box starts on "trigger", so tests that want a sound set its text before they create an
    // entity.
    EXPECT_EQ(inspector->cb_type->text.text, "trigger");
}

TEST_F(InspectorTest, TheStructsAreRegisteredOnceAndTheirErrorsNameTheGameEditorsFile) {
    // Takes the name beforehand with another type, so that registering the inspector's structs
    // runs into one error whose text and file can be checked.
    RegisterStruct<TPoint2D>("CSoundInfo");
    ErrorRecorder errors;
    RegisterEntityInfoStructs();
    EXPECT_THAT(errors.Take(),
                testing::ElementsAre("can not register struct 'CSoundInfo' this name is already in use"));
    EXPECT_THAT(errors.TakeFiles(), testing::ElementsAre(testing::HasSubstr("GameEditor/EntityInfo")));
    const int count = g_toolkit.pTypesList->GetCount();
    // CSoundInfo is still taken, so a real second attempt would report the error again. No error
    // and an unchanged count show that the call returns early.
    RegisterEntityInfoStructs();
    EXPECT_EQ(g_toolkit.pTypesList->GetCount(), count) << "a second call does nothing";
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

TEST_F(InspectorTest, ARecordOtherThanTheFormsIsCopiedOnItsOwn) {
    WorldEntity& crate = Spawn(2, host::EntityType::Prop, "crate");
    WorldEntity& barrel = Spawn(3, host::EntityType::Prop, "barrel");
    barrel.hitPoints = 30.0f;
    ASSERT_TRUE(Inspector());
    inspector->SelectEntity(&crate, false);
    EntityInfoRecord other;
    other.name = "kept";
    // The record has no entity yet, so there is nothing to load from and its name must stay.
    inspector->LoadEntityInfo(&other);
    EXPECT_EQ(other.name, "kept") << "a record of no entity is left alone";
    other.entity = &barrel;
    inspector->LoadEntityInfo(&other);
    EXPECT_EQ(other.name, "barrel");
    EXPECT_EQ(other.hit_points, 30.0f);
    other.name = "keg";
    // Storing goes to the entity named in the record and not to the selected one: barrel is
    // renamed, while crate and the form's own record stay as they were.
    inspector->StoreEntityInfo(&other);
    EXPECT_EQ(barrel.name, "keg");
    EXPECT_EQ(crate.name, "crate");
    EXPECT_EQ(inspector->GetInfo().name, "crate");
}

TEST_F(InspectorTest, ASelectionChangeStoresTheOldRecordAndLoadsTheNew) {
    WorldEntity& crate = Spawn(2, host::EntityType::Prop, "crate");
    crate.state.origin = {1000, 0, 0};
    WorldEntity& nameless = Spawn(3, host::EntityType::Prop);
    ASSERT_TRUE(Inspector());
    inspector->SelectEntity(&crate, false);
    EXPECT_EQ(inspector->se_id->GetTextAsInt64(), 2);
    EXPECT_EQ(inspector->cb_name->text.text, "crate");
    EXPECT_EQ(inspector->GetInfo().origin, XVec3(1000, 0, 0));
    EXPECT_EQ(inspector->props->struct_data, nullptr) << "a prop has no struct";
    EXPECT_FALSE(inspector->bt_destroy->Is(ControlState::disabled));

    // These edits touch the record alone. The crate changes when the next selection stores the
    // record, which has to happen before the new entity is loaded over it.
    inspector->GetInfo().name = "box";
    inspector->GetInfo().hit_points = 7.0f;
    inspector->SelectEntity(&nameless, false);
    EXPECT_EQ(crate.name, "box");
    EXPECT_EQ(crate.hitPoints, 7.0f);
    EXPECT_EQ(inspector->GetInfo().name, "") << "the old name must not go to the next entity";

    inspector->SelectEntity(nullptr, false);
    EXPECT_EQ(inspector->cb_name->text.text, "");
    EXPECT_TRUE(inspector->bt_destroy->Is(ControlState::disabled));
}

// Just the size of the edited box counts. {0, 0, 0} to {40, 20, 10} is halved to 20, 10 and 5 and
// laid around the origin {100, 0, 0}, so x runs from 80 to 120.
TEST_F(InspectorTest, AStoredBoxIsCentredOnTheOrigin) {
    WorldEntity& crate = Spawn(2, host::EntityType::Prop, "crate");
    ASSERT_TRUE(Inspector());
    inspector->SelectEntity(&crate, false);
    EntityInfoRecord& info = inspector->GetInfo();
    info.origin = {100, 0, 0};
    info.bbox = {{0, 0, 0}, {40, 20, 10}};
    inspector->OnApply();
    EXPECT_EQ(crate.state.origin, XVec3(100, 0, 0));
    EXPECT_EQ(crate.GetWorldBox().min, XVec3(80, -10, -5));
    EXPECT_EQ(crate.GetWorldBox().max, XVec3(120, 10, 5));
}

TEST_F(InspectorTest, SoundsAndTriggersCarryTheirOwnFields) {
    WorldEntity& trigger = Spawn(2, host::EntityType::Trigger, "gate");
    trigger.trigger = {
        .type = 2, .soundTrack = "music/a.ogg", .effectId = 3, .damage = 5, .period = 1, .objectMask = 1};
    WorldEntity& sound = Spawn(3, host::EntityType::Sound, "hum");
    ASSERT_TRUE(Inspector());
    inspector->SelectEntity(&trigger, false);
    EntityInfoRecord& info = inspector->GetInfo();
    EXPECT_EQ(info.sound_track, "music/a.ogg");
    EXPECT_EQ(info.effect_id, 3);
    // The property view works on the form's record itself and not on a copy, so edits made there
    // are stored with the next selection change.
    EXPECT_EQ(inspector->props->struct_data, &info);
    info.sound_track = "music/b.ogg";
    info.obj_mask = 6;
    inspector->SelectEntity(&sound, false);
    EXPECT_EQ(trigger.trigger.soundTrack, "music/b.ogg");
    EXPECT_EQ(trigger.trigger.objectMask, 6);

    EXPECT_EQ(info.sound.handle, kNoHandle);
    EXPECT_EQ(info.sound.name, "") << "no sample, no name";
    // From the address of the name alone the function finds the sample field that encloses it, and
    // that field leads on to the selected entity.
    EXPECT_EQ(&SoundSampleFieldOf(&info.sound.name), &info.sound);
    EXPECT_EQ(*info.sound.entity, &sound);
}

// Texts that the world does not give are emptied: kept, they would show the entity selected before and, stored, be
// written into the new one.
TEST_F(InspectorTest, ASoundWithoutASampleShowsNoSampleOfTheSoundBefore) {
    WorldEntity& humming = Spawn(2, host::EntityType::Sound, "hum");
    humming.state.loopSound = engine.sound.Obtain("waves/hum");
    WorldEntity& quiet = Spawn(3, host::EntityType::Sound, "quiet");
    ASSERT_TRUE(Inspector());
    // One reference serves for both selections, because the form refills the same record each
    // time.
    EntityInfoRecord& info = inspector->GetInfo();
    inspector->SelectEntity(&humming, false);
    ASSERT_EQ(info.sound.name, "waves/hum");
    inspector->SelectEntity(&quiet, false);
    EXPECT_EQ(info.sound.handle, kNoHandle);
    EXPECT_EQ(info.sound.name, "");
}

/// A world that, as the engine may, gives no name and no sound track for one entity.
class WorldWithoutTexts final : public host::World {
public:
    using host::World::World;

    // Null is returned for the chosen entity alone; other entities keep the name the base class
    // gives.
    const char* GetEntityName(WorldEntity* entity) override {
        return entity == textless ? nullptr : host::World::GetEntityName(entity);
    }
    void GetTriggerInfo(WorldEntity* entity, int32_t* type, const char** soundTrack, int32_t* effectId, float* damage,
                        float* period, int32_t* objectMask) override {
        // The base call fills every output first, and then the sound track alone is taken back.
        // The pointer is tested because a caller may pass null for a value it does not want.
        host::World::GetTriggerInfo(entity, type, soundTrack, effectId, damage, period, objectMask);
        if (entity == textless && soundTrack) *soundTrack = nullptr;
    }

    WorldEntity* textless = nullptr;
};

// Puts its own world into the module's table before a form is opened. That world needs a local
// player too, or the inspector would refuse to open. The destructor puts the first world back
// before the member quiet is destroyed, so the base fixtures do not shut down with a pointer to a
// dead world.
class InspectorWithoutTextsTest : public InspectorTest {
protected:
    InspectorWithoutTextsTest() {
        quiet.Spawn(1, host::EntityType::Player).name = kLocalPlayerName;
        gameSide.table.pWorld = &quiet;
    }
    ~InspectorWithoutTextsTest() override { gameSide.table.pWorld = &world; }

    // Spawns into quiet, whereas the inherited Spawn would put the entity into the world that the
    // inspector does not see here.
    WorldEntity& SpawnTrigger(int32_t number, const char* name, const char* soundTrack) {
        WorldEntity& trigger = quiet.Spawn(number, host::EntityType::Trigger);
        trigger.name = name;
        trigger.trigger.soundTrack = soundTrack;
        return trigger;
    }

    WorldWithoutTexts quiet{engine, scene};
};

// Kept, they would be stored into the next entity selected.
TEST_F(InspectorWithoutTextsTest, ANameOrSoundTrackThatTheWorldDoesNotGiveIsNotTheEntitysBefore) {
    WorldEntity& gate = SpawnTrigger(2, "gate", "music/a.ogg");
    WorldEntity& silent = SpawnTrigger(3, "silent", "music/b.ogg");
    // Set before silent is selected, since its texts are read at that moment.
    quiet.textless = &silent;
    ASSERT_TRUE(Inspector());
    inspector->SelectEntity(&gate, false);
    ASSERT_EQ(inspector->GetInfo().sound_track, "music/a.ogg");
    inspector->SelectEntity(&silent, false);
    EXPECT_EQ(inspector->GetInfo().name, "");
    EXPECT_EQ(inspector->GetInfo().sound_track, "");
    // The emptied texts are what gets stored, so "silent" and "music/b.ogg" are replaced by empty
    // ones and not by those of gate.
    inspector->OnApply();
    EXPECT_EQ(silent.name, "");
    EXPECT_EQ(silent.trigger.soundTrack, "");
}

TEST_F(InspectorTest, TheEntityListFollowsTheTwoOptions) {
    WorldEntity& crate = Spawn(2, host::EntityType::Prop, "crate");
    Spawn(3, host::EntityType::Prop, "UNNAMED");
    ASSERT_TRUE(Inspector());
    inspector->cb_type->text.text = "sound";
    // Making the sound through the inspector marks it as the editor's own and selects it. The
    // crate and the other prop come straight from the world and count as existing entities.
    inspector->OnCreateEntity();
    ASSERT_TRUE(inspector->GetSelectedEntity());
    world.SetEntityName(inspector->GetSelectedEntity(), "hum");

    // Rebuilds the list on each call, so a result reflects the check boxes as they stand at that
    // moment.
    const auto listed = [&] {
        inspector->FillEntityList();
        std::vector<std::string> names;
        for (int i = 0; i < inspector->cb_name->GetItemCount(); ++i) {
            names.emplace_back(inspector->cb_name->GetItem(i)->caption.text.View());
        }
        return names;
    };
    EXPECT_THAT(listed(), testing::ElementsAre("hum"));
    inspector->chb_edit_existing->SetCheckState(TCheckBoxState::checked);
    EXPECT_THAT(listed(), testing::ElementsAre("$client0", "crate", "hum"));
    EXPECT_EQ(inspector->cb_name->GetItem(1)->user_data, &crate) << "each item holds its entity";
    // Checking this box brings in the entity called UNNAMED, which the list before left out. An
    // editor's entity with an empty name is listed even while the box is unchecked, as the last
    // check shows.
    inspector->chb_skip_unnamed->SetCheckState(TCheckBoxState::checked);
    EXPECT_THAT(listed(), testing::ElementsAre("$client0", "crate", "UNNAMED", "hum"));
    inspector->chb_edit_existing->SetCheckState(TCheckBoxState::unchecked);
    world.SetEntityName(inspector->GetSelectedEntity(), "");
    inspector->chb_skip_unnamed->SetCheckState(TCheckBoxState::unchecked);
    EXPECT_THAT(listed(), testing::ElementsAre(""));
}

TEST_F(InspectorTest, OnlyTheEditorsEntitiesAreDestroyedUnlessExistingOnesMayBeEdited) {
    WorldEntity& crate = Spawn(2, host::EntityType::Prop, "crate");
    ASSERT_TRUE(Inspector());
    inspector->SelectEntity(&crate, false);
    // The crate was not made by the editor, so it survives, but the refused call still drops the
    // selection. That is why the second call fails for another reason, with nothing selected.
    EXPECT_EQ(inspector->OnDestroyEntity(), -1);
    EXPECT_EQ(inspector->GetSelectedEntity(), nullptr);
    EXPECT_TRUE(world.FindEntityById(2));
    EXPECT_EQ(inspector->OnDestroyEntity(), -1);
    EXPECT_EQ(inspector->status_bar->text.text, "No Ent Selected");
    // With existing entities open to editing, the same crate is destroyed and the call returns 0.
    inspector->chb_edit_existing->SetCheckState(TCheckBoxState::checked);
    inspector->SelectEntity(&crate, false);
    EXPECT_EQ(inspector->OnDestroyEntity(), 0);
    EXPECT_FALSE(world.FindEntityById(2));
}

TEST_F(InspectorTest, ADragFollowsTheButtonsAndTheAllowedAxes) {
    WorldEntity& crate = Spawn(2, host::EntityType::Prop, "crate");
    ASSERT_TRUE(Inspector());
    inspector->SelectEntity(&crate, false);
    inspector->bt_move->SelectInGroup();
    // The view's identity rotation: right is +x, up +y, forward +z.
    const struct {
        uint32_t buttons;
        TPoint2D move;
        XVec3 delta;
    } rows[] = {
        {1, {3, 2}, {30, -20, 0}},
        {2, {3, 2}, {30, 0, -20}},
        {3, {3, 2}, {0, -20, 30}},
        {4, {3, 2}, {0, 0, 0}},
    };
    for (const auto& row : rows) {
        // The press is a left one in every row, as no other starts a drag. The buttons of the move
        // event then pick the axes.
        CMouseEvent down = MouseAt({100, 100}, 1);
        inspector->OnViewMouseDown(&down);
        EXPECT_EQ(inspector->GetDragMode(), CEntityInspectorForm::kMoveEntity);
        // Taken anew in each row, because the crate stays where the row before left it.
        const XVec3 before = crate.state.origin;
        CMouseEvent move = MouseAt(TPoint2D(100, 100) + row.move, row.buttons);
        inspector->OnViewMouseMove(&move);
        EXPECT_EQ(crate.state.origin - before, row.delta) << row.buttons;
        inspector->EndDrag();
    }

    // With the x axis switched off, a move of {5, 5} loses its 50 units along x and keeps the -50
    // along y.
    inspector->bt_axis_x->state_flags.Clear(ControlState::selected);
    CMouseEvent down = MouseAt({0, 0});
    inspector->OnViewMouseDown(&down);
    CMouseEvent move = MouseAt({5, 5});
    const XVec3 before = crate.state.origin;
    inspector->OnViewMouseMove(&move);
    EXPECT_EQ(crate.state.origin - before, XVec3(0, -50, 0));

    CMouseEvent right = MouseAt({0, 0}, 2);
    // The drag before must end first, or its mode would still stand and hide that the right button
    // starts none.
    inspector->EndDrag();
    inspector->OnViewMouseDown(&right);
    EXPECT_EQ(inspector->GetDragMode(), CEntityInspectorForm::kNoDrag) << "only the left button starts a drag";
}

TEST_F(InspectorTest, ScalingWidensTheBoxAroundTheOrigin) {
    WorldEntity& crate = Spawn(2, host::EntityType::Prop, "crate");
    crate.state.box = {{-10, -10, -10}, {10, 10, 10}};
    ASSERT_TRUE(Inspector());
    inspector->SelectEntity(&crate, false);
    inspector->bt_scale->SelectInGroup();
    CMouseEvent down = MouseAt({0, 0});
    inspector->OnViewMouseDown(&down);
    // Two pixels are 20 units, added on both sides: x grows from -10..10 to -30..30. The vertical
    // movement is zero, so y and z keep their extent.
    CMouseEvent move = MouseAt({2, 0});
    inspector->OnViewMouseMove(&move);
    EXPECT_EQ(crate.GetWorldBox().max, XVec3(30, 10, 10));
    EXPECT_EQ(crate.GetWorldBox().min, XVec3(-30, -10, -10));
}

TEST_F(InspectorTest, AMapLoadForgetsTheSelectionWithoutWritingIt) {
    WorldEntity& crate = Spawn(2, host::EntityType::Prop, "crate");
    ASSERT_TRUE(Inspector());
    inspector->SelectEntity(&crate, false);
    // An edit that is still waiting to be stored. A change of selection would write it to the
    // crate, but a map load has to drop it, since the entities of the old map are about to go.
    inspector->GetInfo().name = "edited";
    inspector->bt_move->SelectInGroup();
    CMouseEvent down = MouseAt({0, 0});
    inspector->OnViewMouseDown(&down);
    // The event goes to the desktop, and the open inspector is expected to hear of it from there.
    SendToDeskTop(EV_MAP_LOADING);
    EXPECT_EQ(inspector->GetSelectedEntity(), nullptr);
    EXPECT_EQ(inspector->GetDragMode(), CEntityInspectorForm::kMoveEntity) << "only the mouse up ends a drag";
    EXPECT_EQ(crate.name, "crate");
    EXPECT_EQ(inspector->props->struct_data, nullptr);
}

TEST_F(InspectorTest, AViewedFromEditorOpenOverAMapLoadWritesNoRoomsToTheOldEntity) {
    // Gives the editor's tree its single row; without a room there would be nothing to check and
    // confirm after the load.
    scene.level.AddRoom("yard", {});
    WorldEntity& crate = Spawn(2, host::EntityType::Prop, "crate");
    ASSERT_TRUE(Inspector());
    inspector->SelectEntity(&crate, false);
    inspector->OnEditViewedFrom();
    CEntEditorViewedFromEditor* editor = inspector->viewed_from_editor;
    ASSERT_TRUE(editor && editor->rooms_tree->root->GetNodeCount() == 1);
    SendToDeskTop(EV_MAP_LOADING);
    // Every room is checked after the load, so OK has something to write. The crate still exists
    // in this test, which makes a write through an old pointer show up in viewedFrom.
    for (CTreeNode* row : editor->rooms_tree->root->ChildrenOf<CTreeNode>()) {
        row->check_state = TCheckBoxState::checked;
    }
    editor->OnOk();
    EXPECT_TRUE(crate.viewedFrom.empty());
}

TEST_F(InspectorTest, ARayNeedsAProjectionAndAScreen) {
    XViewer viewer;
    viewer.view = XMatrix();
    viewer.projection = XMatrix();
    XVec3 direction{7, 7, 7};
    XVec3 eye;
    // Both matrices are identity, so the centre of the screen looks straight along +z. The eye
    // position is optional and is left out in the next call.
    EXPECT_TRUE(ScreenPointToRay(direction, viewer, {320, 240}, {640, 480}, &eye));
    EXPECT_EQ(direction, XVec3(0, 0, 1));
    // The top right corner maps to 1 on both axes: 2 * 640 / 640 - 1 for x, and 1 - 2 * 0 / 480
    // for y. The direction is not normalized, hence {1, 1, 1}.
    EXPECT_TRUE(ScreenPointToRay(direction, viewer, {640, 0}, {640, 480}));
    EXPECT_EQ(direction, XVec3(1, 1, 1));
    // Each row sets one projection scale or screen side to zero, leaving no way to divide by it.
    // The call then returns false and must not touch the direction, which is why it is preset to a
    // value no ray here gives.
    for (const auto& [xScale, yScale, screen] : {std::tuple{0.0f, 1.0f, TPoint2D(640, 480)},
                                                 {1.0f, 0.0f, TPoint2D(640, 480)},
                                                 {1.0f, 1.0f, TPoint2D(0, 480)},
                                                 {1.0f, 1.0f, TPoint2D(640, 0)}}) {
        viewer.projection.At(0, 0) = xScale;
        viewer.projection.At(1, 1) = yScale;
        direction = {7, 7, 7};
        EXPECT_FALSE(ScreenPointToRay(direction, viewer, {10, 10}, screen));
        EXPECT_EQ(direction, XVec3(7, 7, 7));
    }
}

TEST_F(InspectorTest, TheSelectedBoxIsDrawnOverTheScene) {
    WorldEntity& crate = Spawn(2, host::EntityType::Prop, "crate");
    crate.state.box = {{-10, -10, -10}, {10, 10, 10}};
    ASSERT_TRUE(Inspector());
    inspector->SelectEntity(&crate, false);
    // Drops the draws made while opening and selecting, before one full frame is run.
    TakeDraws();
    RunFrame();
    const auto boxes = engine.renderer.GetLastFrame().boxes;
    ASSERT_FALSE(boxes.empty());
    // The crate stands at the world's origin, so its own box and the drawn one have the same
    // numbers. The selection must be the first box of the frame.
    EXPECT_EQ(boxes[0].box.max, XVec3(10, 10, 10));
}

// Opens the main editor form in the constructor, so a test that has to prepare the world or files
// first cannot use this fixture. Opening may give null, which is why tests assert the editor
// before they use it.
class GameEditorTest : public InspectorTest {
protected:
    GameEditorTest() { editor = Open<CMainGameEditorForm>(); }

    // Runs the menu handler as a click would, with the item as the sender. A null item fails the
    // test, but the assertion leaves just this function and the test body goes on.
    void Choose(CMenuItem* item) {
        ASSERT_TRUE(item);
        CMouseEvent click;
        click.sender = item;
        editor->OnMainMenuClick(&click);
    }

    CMainGameEditorForm* editor = nullptr;
};

TEST_F(GameEditorTest, TheToolsAreMadeOnceAndThenShownAndHidden) {
    ASSERT_TRUE(editor);
    Choose(editor->mi_entity);
    CEntityInspectorForm* made = editor->GetEntityInspector();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->pos, TPoint2D(100, 40));
    EXPECT_TRUE(made->IsVisible());
    // Choosing the entry again hides the form but does not destroy it, so its record and selection
    // can outlast being hidden.
    Choose(editor->mi_entity);
    EXPECT_FALSE(made->IsVisible());
    // Shown again by hand so that Close has a visible form to act on. The editor must still return
    // the same object.
    made->state_flags.Clear(ControlState::hidden);
    made->Close();
    EXPECT_EQ(editor->GetEntityInspector(), made) << "closing hides";

    // The check marks are brought up to date when the View entry is chosen. The inspector is
    // hidden at this point and the sounds are not drawn, so both marks are off; after both are
    // turned on, View has to be chosen again.
    Choose(editor->mi_view);
    EXPECT_FALSE(editor->mi_entity->IsChecked());
    EXPECT_FALSE(editor->mi_draw_sounds->IsChecked());
    Choose(editor->mi_draw_sounds);
    EXPECT_EQ(Cvar("cl_snd_drawsounds"), 1);
    Choose(editor->mi_entity);
    Choose(editor->mi_view);
    EXPECT_TRUE(editor->mi_entity->IsChecked());
    EXPECT_TRUE(editor->mi_draw_sounds->IsChecked());
}

TEST_F(GameEditorTest, NewRemovesOnlyTheEditorsEntities) {
    WorldEntity& crate = Spawn(2, host::EntityType::Prop, "crate");
    ASSERT_TRUE(editor);
    Choose(editor->mi_entity);
    CEntityInspectorForm* made = editor->GetEntityInspector();
    ASSERT_TRUE(made);
    made->cb_type->text.text = "sound";
    made->OnCreateEntity();
    made->OnCreateEntity();
    // The player, the crate and the two sounds just made. New takes away the two sounds, which
    // leaves the player and the crate.
    ASSERT_EQ(world.entities.size(), 4u);
    WorldEntity* selected = made->GetSelectedEntity();
    // Leaves an unstored edit on a selected entity that New is about to destroy, so the selection
    // has to be dropped along with it.
    made->GetInfo().name = "kept?";
    Choose(editor->mi_new);
    EXPECT_EQ(made->GetSelectedEntity(), nullptr);
    EXPECT_EQ(world.entities.size(), 2u);
    EXPECT_EQ(&world.entities.at(2), &crate);
    EXPECT_NE(selected, nullptr);
}

TEST_F(GameEditorTest, TheInspectorInTheEditorHearsOfAMapLoad) {
    WorldEntity& crate = Spawn(2, host::EntityType::Prop, "crate");
    ASSERT_TRUE(editor);
    Choose(editor->mi_entity);
    CEntityInspectorForm* made = editor->GetEntityInspector();
    ASSERT_TRUE(made);
    made->SelectEntity(&crate, false);
    // The inspector was made by the editor form here and not opened on the desktop by the test,
    // and the event must reach it there too.
    SendToDeskTop(EV_MAP_LOADING);
    EXPECT_EQ(made->GetSelectedEntity(), nullptr);
}

TEST_F(GameEditorTest, SaveWritesEntitiesOnlyOnceTheInspectorExists) {
    ASSERT_TRUE(editor);
    // Throws away calls recorded while the editor opened, so that the check sees those of the save
    // alone.
    TakeCalls();
    Choose(editor->mi_save);
    EXPECT_THAT(TakeCalls(), testing::Not(testing::Contains(testing::HasSubstr("SaveEntities"))));
    // Makes the inspector. From here on the same Save entry also writes the entities.
    Choose(editor->mi_entity);
    Choose(editor->mi_save);
    EXPECT_THAT(TakeCalls(), testing::Contains(testing::HasSubstr("SaveEntities")));
}

// Built on the inspector's fixture and not the editor's, because the map folder and its doors_info
// have to be there before the editor form opens and sets up door_sounds.
TEST_F(InspectorTest, ASaveThatCannotWriteTheDoorsFileSaysSoAndKeepsTheOldOne) {
    SKIP_WITHOUT_FULL_DISK();
    CopyGameData(COpenDoorsForm::kFormFile);
    world.mapFolder = "areas/one";
    WriteFile("areas/one/doors_info", "door_sounds");
    auto* editor = Open<CMainGameEditorForm>();
    ASSERT_TRUE(editor && editor->door_sounds);
    TakeLog();
    CMouseEvent save;
    save.sender = editor->mi_save.Get();
    {
        // The full disk lasts for this block alone, so the log and the files are checked under
        // normal conditions again.
        const FullDisk fullDisk(8);
        editor->OnMainMenuClick(&save);
    }
    EXPECT_THAT(TakeLog(host::LogChannel::Warning), testing::ElementsAre("Can't save doors_info!"));
    EXPECT_EQ(ReadFile("areas/one/doors_info"), "door_sounds");
    // A single match for the pattern means that the failed save left no partly written file beside
    // the old one.
    EXPECT_EQ(platform::ListFolder("areas/one/doors_info*").size(), 1u);
}

TEST_F(GameEditorTest, TheViewsMouseReachesTheInspector) {
    WorldEntity& crate = Spawn(2, host::EntityType::Prop, "crate");
    ASSERT_TRUE(editor);
    Choose(editor->mi_entity);
    CEntityInspectorForm* made = editor->GetEntityInspector();
    made->SelectEntity(&crate, false);
    made->bt_move->SelectInGroup();
    // The events go to the main form and not to the inspector. One pixel to the right moves the
    // crate by 10 units along x.
    CMouseEvent down = MouseAt({400, 300});
    editor->OnMouseDown(&down);
    CMouseEvent move = MouseAt({401, 300});
    editor->OnMouseMove(&move);
    // No button is held any more, and the mouse up is what ends the drag.
    CMouseEvent up = MouseAt({401, 300}, 0);
    editor->OnMouseUp(&up);
    EXPECT_EQ(made->GetDragMode(), CEntityInspectorForm::kNoDrag);
    EXPECT_EQ(crate.state.origin, XVec3(10, 0, 0));
}

}  // namespace
