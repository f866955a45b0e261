/*
 * Opens the game editor's tool forms on a test desktop and checks both directions of their work:
 * what they show of the cvars, the player, the rooms and the selected entity, and what they write
 * back. A form is made either directly by its class or by running its console command, which also
 * switches `cl_show_ui_editor` on; closing a form opened that way switches it off again. Periodic
 * forms refresh only inside `RunFrame`, so the tests step the clock by milliseconds and look at
 * the fields afterwards. `gameSide.table.pWorld` is set to null where a form has to cope without a
 * world.
 */
#include "Quib/Controls/AdvEdit.h"
#include "Quib/Controls/Button.h"
#include "Quib/Controls/CheckBox.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/Controls/Edit.h"
#include "Quib/Controls/SelectDir.h"
#include "Quib/Controls/TreeView.h"
#include "base/Format.h"
#include "cl/Quib/GameEditor/EditorFileDialog.h"
#include "cl/Quib/GameEditor/EntDebugPanel.h"
#include "cl/Quib/GameEditor/EntEditorViewedFromEditor.h"
#include "cl/Quib/GameEditor/EntityPropertysForm.h"
#include "cl/Quib/GameEditor/LuaDebuggerForm.h"
#include "cl/Quib/GameEditor/OpenDoorsForm.h"
#include "cl/Quib/GameEditor/PlayerInfoForm.h"
#include "engine/IEngineAllocator.h"
#include "tests/cl/Quib/GameEditor/EditorFixture.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/GameData.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using DebugPanelTest = EditorTest;

// Box i stands for bit i of `game_debugentitiesfilter`. There are six boxes here, so slot 5 is
// filled and slot 6 is empty.
TEST_F(DebugPanelTest, TheButtonsAndBoxesSetTheFilterByType) {
    auto* panel = Open<CEntDebugPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->close_action, TBaseFormCloseAction::hide);
    ASSERT_TRUE(panel->type_checks[5]);
    EXPECT_FALSE(panel->type_checks[6]);
    EXPECT_EQ(panel->type_checks[3]->caption.text, "sound");
    // Box 3 ends the first row and box 4 starts the next, 18 lower and back at x 10. The x of 280
    // fits a step of 90 for each box: 10 + 3 * 90.
    EXPECT_EQ(panel->type_checks[3]->pos, TPoint2D(280, 50));
    EXPECT_EQ(panel->type_checks[4]->pos, TPoint2D(10, 68));

    // The order of the clicks matters, since the toggle works on what the click before it left: -1
    // (every bit set) becomes 0, and the second toggle brings -1 back, which gives the last button
    // something to clear.
    const struct {
        CButton* button;
        int32_t filter;
    } clicks[] = {
        {panel->bt_select_all, -1}, {panel->bt_toggle_all, 0}, {panel->bt_toggle_all, -1}, {panel->bt_deselect_all, 0}};
    for (const auto& [button, filter] : clicks) {
        EXPECT_EQ(panel->OnFilterButton(button), 0);
        EXPECT_EQ(Cvar("game_debugentitiesfilter"), filter);
        // Only 0 and -1 occur in this table, so bit 0 is set exactly when the whole filter is not
        // 0.
        EXPECT_EQ(panel->type_checks[0]->IsChecked(), filter != 0);
    }
    // A sender that is none of the filter buttons is answered with -1 instead of 0.
    EXPECT_EQ(panel->OnFilterButton(panel->type_checks[0]), -1);

    // The last click left the filter at 0, so checking box 3 alone has to give 1 << 3, which is 8.
    panel->type_checks[3]->SetCheckState(TCheckBoxState::checked);
    EXPECT_EQ(Cvar("game_debugentitiesfilter"), 8);
    // 0x30 is bits 4 and 5. Box 3 was checked above and must lose its mark, and box 5 must gain
    // one. Changing a box by hand writes the cvar, so the refresh has to set the boxes without
    // such a write altering the filter.
    engine.cvars.SetInt("game_debugentitiesfilter", 0x30);
    panel->RefreshFilterChecks();
    EXPECT_FALSE(panel->type_checks[3]->IsChecked());
    EXPECT_TRUE(panel->type_checks[5]->IsChecked());
    EXPECT_EQ(Cvar("game_debugentitiesfilter"), 0x30) << "a refresh changes no bit";
}

// The first frame uses up the refresh that is due at once. After it 1000 ms are too few, while
// 1000 + 1100 = 2100 ms pass the two seconds.
TEST_F(DebugPanelTest, AVisiblePanelFollowsTheFilterEveryTwoSeconds) {
    auto* panel = Open<CEntDebugPanel>();
    ASSERT_TRUE(panel);
    RunFrame();
    // Set only after the first refresh, otherwise that one would already show bit 0 and the wait
    // would prove nothing.
    engine.cvars.SetInt("game_debugentitiesfilter", 1);
    RunFrame(1000);
    EXPECT_FALSE(panel->type_checks[0]->IsChecked());
    RunFrame(1100);
    EXPECT_TRUE(panel->type_checks[0]->IsChecked());
}

// The panel made by `fltent` differs from the plain one above: its close action is `free` and not
// `hide`, and it takes the desktop switch with it when it closes.
TEST_F(DebugPanelTest, ThePanelOfTheCommandLeavesTheToolkitWhenClosed) {
    engine.cvars.SetInt("cl_show_ui_editor", 0);
    EXPECT_TRUE(engine.commands.Run("fltent"));
    // The desktop is searched only if it has children. Either way a missing panel ends as null and
    // is caught by the assertion.
    auto* panel = dynamic_cast<CEntDebugPanelEx*>(
        desktop->children.Count() ? desktop->FindChild(nullptr, CEntDebugPanelEx::kClassName) : nullptr);
    ASSERT_TRUE(panel);
    EXPECT_EQ(Cvar("cl_show_ui_editor"), 1);
    EXPECT_EQ(panel->pos, TPoint2D(100, 100));
    EXPECT_EQ(panel->close_action, TBaseFormCloseAction::free);
    // A window of the developer's tools, or design mode would send every press inside it to no control.
    EXPECT_TRUE(panel->Can(Ability::system_control));
    // Closing destroys the panel, so only the weak reference may be asked about it afterwards;
    // `panel` itself dangles from then on.
    const WeakRef<CEntDebugPanelEx> watched = panel;
    panel->OnCloseButton();
    EXPECT_EQ(Cvar("cl_show_ui_editor"), 0);
    EXPECT_FALSE(watched);

    // Without a world the command still counts as run, but it puts no panel on the desktop.
    gameSide.table.pWorld = nullptr;
    EXPECT_TRUE(engine.commands.Run("fltent"));
    EXPECT_EQ(desktop->FindChild(nullptr, CEntDebugPanelEx::kClassName), nullptr);
}

// Two rooms meet at x = 1000. Room 0 is "yard" and room 1 has an empty name, so that a room
// without a name can be told from being in no room at all. The player starts inside room 0.
class PlayerInfoTest : public EditorTest {
protected:
    PlayerInfoTest() {
        scene.level.AddRoom("yard", {{-1000, -1000, -1000}, {1000, 1000, 1000}});
        scene.level.AddRoom("", {{1000, -1000, -1000}, {3000, 1000, 1000}});
        world.SetEntityOrigin(player, {10, 20, 30});
    }

    // Gives the fields in the fixed order x, y, z, room name, room number, which the expected
    // lists below rely on.
    std::vector<std::string> Texts(CPlayerInfoForm& form) {
        std::vector<std::string> texts;
        for (CEdit* edit :
             {form.ed_x.Get(), form.ed_y.Get(), form.ed_z.Get(), form.ed_room_name.Get(), form.ed_room_number.Get()}) {
            texts.emplace_back(edit->text.text.View());
        }
        return texts;
    }
};

TEST_F(PlayerInfoTest, ShowsWhereThePlayerIsEveryTwoSecondsWhileShown) {
    auto* form = Open<CPlayerInfoForm>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->caption.text, "Player Info");
    EXPECT_TRUE(form->ed_x->Is(ControlState::read_only));
    RunFrame();
    EXPECT_THAT(Texts(*form), ElementsAre("10.000000", "20.000000", "30.000000", "yard", "0"));

    // x = 5000 lies beyond both boxes, which end at 3000, so the number becomes -1. The old
    // 10.000000 has to stand until more than two seconds have gone by since the last refresh.
    world.SetEntityOrigin(player, {5000, 0, 0});
    RunFrame(1000);
    EXPECT_EQ(Texts(*form)[0], "10.000000");
    RunFrame(1100);
    EXPECT_THAT(Texts(*form), ElementsAre("5000.000000", "0.000000", "0.000000", "yard", "-1"))
        << "outside the rooms the last room's name stays";
    // Now the player is in room 1. Its empty name does replace "yard", unlike the case of no room
    // just before.
    world.SetEntityOrigin(player, {2000, 0, 0});
    RunFrame(2100);
    EXPECT_THAT(Texts(*form), ElementsAre("2000.000000", "0.000000", "0.000000", "", "1"));

    // A hidden form is not refreshed although 2100 ms pass, so x keeps the 2000 of the last
    // refresh.
    form->state_flags.Set(ControlState::hidden);
    world.SetEntityOrigin(player, {0, 0, 0});
    RunFrame(2100);
    EXPECT_EQ(Texts(*form)[0], "2000.000000");
    // Renaming the entity is enough to leave the form without a player. The form is visible again
    // and its refresh is due, and the entity stands at the origin, so a refresh that still found
    // it would show 0.000000.
    player->name = "gone";
    form->state_flags.Clear(ControlState::hidden);
    RunFrame(2100);
    EXPECT_EQ(Texts(*form)[0], "2000.000000") << "without a player nothing changes";
}

// The rooms are numbered 0 to 3 and room 2 has no name. Rows exist only for named rooms, so rows
// 0, 1 and 2 stand for rooms 0, 1 and 3: a row's place and its room number part after the gap. The
// crate's `viewedFrom` names room 2 on purpose.
class ViewedFromTest : public EditorTest {
protected:
    ViewedFromTest() {
        for (const char* name : {"yard", "hall", "", "store"}) scene.level.AddRoom(name, {});
        crate = &Spawn(2, host::EntityType::Prop, "crate");
        crate->viewedFrom = {0, 2, 3};
        crate->locatedIn = {1};
    }

    // Counts only the tree nodes among the root's children and gives null past the last one. The
    // tests use the result unchecked, so the index has to be below the number of rows.
    CTreeNode* Row(CEntEditorViewedFromEditor& editor, int index) {
        int at = 0;
        for (CTreeNode* row : editor.rooms_tree->root->ChildrenOf<CTreeNode>()) {
            if (at++ == index) return row;
        }
        return nullptr;
    }

    WorldEntity* crate = nullptr;
};

// With {0, 2, 3} the rows for rooms 0 and 3 are checked, while room 2 has no row to show it.
TEST_F(ViewedFromTest, ModeWritesTheShownListBeforeSwitching) {
    auto* editor = Open<CEntEditorViewedFromEditor>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->rooms_tree->root->GetNodeCount(), 3) << "a room without a name has no row";
    editor->SetEntity(crate);
    EXPECT_EQ(editor->caption.text, "VFE [crate]");
    EXPECT_EQ(Row(*editor, 0)->check_state, TCheckBoxState::checked);
    EXPECT_EQ(Row(*editor, 1)->check_state, TCheckBoxState::unchecked);
    EXPECT_EQ(Row(*editor, 2)->check_state, TCheckBoxState::checked);

    Row(*editor, 1)->check_state = TCheckBoxState::checked;
    // The marks exist only in the rows until they are written. `OnMode` therefore stores them in
    // `viewedFrom` first and only then loads `locatedIn`, {1}, into the same rows; the other way
    // round the new mark would be lost.
    editor->OnMode();
    EXPECT_EQ(crate->viewedFrom, (std::vector<int32_t>{0, 1, 3})) << "the unnamed room 2 is dropped";
    EXPECT_EQ(editor->bt_mode->hint, "Located In");
    EXPECT_EQ(Row(*editor, 0)->check_state, TCheckBoxState::unchecked);
    EXPECT_EQ(Row(*editor, 1)->check_state, TCheckBoxState::checked);

    // Cancelling writes nothing, but it does not reset the rows either. The `OnOk` that follows
    // still finds rows 1 and 2 checked and stores rooms 1 and 3, now in the list of the second
    // mode.
    Row(*editor, 2)->check_state = TCheckBoxState::checked;
    editor->OnCancel();
    EXPECT_EQ(crate->locatedIn, (std::vector<int32_t>{1}));
    editor->OnOk();
    EXPECT_EQ(crate->locatedIn, (std::vector<int32_t>{1, 3}));
}

// The editor is opened before the fifth room exists, so the fourth row can only come from
// `SetEntity` building the rows anew. Room 4 then survives the writing, and the unnamed room 2
// drops out: {0, 2, 3, 4} becomes {0, 3, 4}.
TEST_F(ViewedFromTest, TheRowsFollowTheLevelOfEachShowing) {
    auto* editor = Open<CEntEditorViewedFromEditor>();
    ASSERT_TRUE(editor);
    scene.level.AddRoom("cellar", {});
    crate->viewedFrom.push_back(4);
    editor->SetEntity(crate);
    ASSERT_EQ(editor->rooms_tree->root->GetNodeCount(), 4);
    editor->OnOk();
    EXPECT_EQ(crate->viewedFrom, (std::vector<int32_t>{0, 3, 4}));

    // Without an entity the caption keeps its brackets with nothing between them, and the mode
    // still switches although there is no list to write to.
    editor->SetEntity(nullptr);
    EXPECT_EQ(editor->caption.text, "VFE []");
    editor->OnMode();
    EXPECT_EQ(editor->GetShownList(), EntityRoomList::LocatedIn);
}

/// The form file with its ten controls, less any that `leftOut` names.
std::string PropertiesFormFile(std::string_view leftOut = "") {
    const std::pair<const char*, const char*> controls[] = {
        {"CBaseControl", "BaseControl1"}, {"CButton", "OkButton"},     {"CButton", "CancelButton"},
        {"CImageButton", "BrowseButton"}, {"CAdvEdit", "TextAdvEdit"}, {"CEdit", "Name"},
        {"CComboBox", "CBAnim"},          {"CComboBox", "CBEffect"},   {"CButton", "TestEffectBtn"},
        {"CButton", "StopEffectBtn"},
    };
    // The form itself takes object pointer 0x1 and index 0, which the `parent_index 0` of each
    // control refers to.
    std::string text =
        "Object CEntityPropertysForm\r\nParent CBaseForm\r\n"
        "construct_object \"CEntityPropertysForm\" object_ptr 0x1 object_index 0 { ids \"form\" }\r\n";
    int index = 1;
    for (const auto& [className, id] : controls) {
        // The comparison is by content, since one side is a string view. A control left out uses
        // up no index, so the numbering of the others stays without a gap.
        if (id == leftOut) continue;
        // Only the name field carries a text of its own. The test of an unnamed entity looks for
        // exactly this text.
        const char* value = std::string_view(id) == "Name" ? " text.text \"UNNAMED\"" : "";
        // The pointer is one more than the index, because the form has already taken 0x1: the
        // first control gets pointer 0x2 and index 1.
        text += Format("construct_object \"%s\" object_ptr 0x%x object_index %d { parent_index 0 ids \"%s\"%s }\r\n",
                       className, index + 1, index, id, value);
        ++index;
    }
    return text;
}

// The form file is written before any form is opened, and entity 7 is the selected one, so each
// test starts with a complete file and a guard to show.
class PropertiesFormTest : public EditorTest {
protected:
    PropertiesFormTest() {
        WriteFile(CEntityPropertysForm::kFormFile, PropertiesFormFile());
        guard = &Spawn(7, host::EntityType::Actor, "guard");
        guard->text = "walks";
        guard->animation = "run";
        world.selectedEntity = 7;
    }

    // Null means that the command left no such form on the desktop, which some tests expect. The
    // command has to be accepted even then.
    CEntityPropertysForm* OpenByCommand() {
        EXPECT_TRUE(engine.commands.Run("propent"));
        return dynamic_cast<CEntityPropertysForm*>(desktop->FindChild(nullptr, CEntityPropertysForm::kClassName));
    }

    WorldEntity* guard = nullptr;
};

/// The engine's heap as the form sees it, which notes the entity's animation whenever a block is handed back.
class AnimationAtEachFree final : public IEngineAllocator {
public:
    AnimationAtEachFree(IEngineAllocator& heap, const WorldEntity& entity) : m_heap(heap), m_entity(entity) {}

    void* Alloc(size_t size, MemoryTag tag) override { return m_heap.Alloc(size, tag); }
    void Free(void* block) override {
        // The animation is noted before the block is passed on, so the list tells the state at the
        // moment of each free. Freeing null hands nothing back and is not noted.
        if (block) animations.push_back(m_entity.animation);
        m_heap.Free(block);
    }
    void CreateTag(MemoryTag tag, size_t size, int32_t flags, const char* name) override {
        m_heap.CreateTag(tag, size, flags, name);
    }
    void ResetTag(MemoryTag tag) override { m_heap.ResetTag(tag); }
    void LogCheckpoint(const char* label, ...) override { m_heap.LogCheckpoint("%s", label); }
    int32_t GetUsedMemory() override { return m_heap.GetUsedMemory(); }
    int32_t GetTotalMemory() override { return m_heap.GetTotalMemory(); }
    const char* GetTagUsage(MemoryTag tag) override { return m_heap.GetTagUsage(tag); }

    std::vector<std::string> animations;

private:
    IEngineAllocator& m_heap;
    const WorldEntity& m_entity;
};

// The animation is emptied first, so "idle" can only come from `FillAnimations`. If the list of
// names were freed before its first animation is played, the note would read "" instead. The
// single entry also shows that just one block goes back through this heap.
TEST_F(PropertiesFormTest, TheListOfNamesIsHandedBackAfterTheCurrentAnimationHasPlayed) {
    CEntityPropertysForm* form = OpenByCommand();
    ASSERT_TRUE(form);
    AnimationAtEachFree heap(*gm->pAllocator, *guard);
    // The swap covers only the call under test. The engine's own heap must be put back before
    // `heap`, a local object, goes out of scope.
    IEngineAllocator* const engineHeap = std::exchange(gm->pAllocator, &heap);
    guard->animation.clear();
    form->FillAnimations();
    gm->pAllocator = engineHeap;
    EXPECT_THAT(heap.animations, ElementsAre("idle"));
}

TEST_F(PropertiesFormTest, IsAToolWindowWhosePressesDesignModeLeavesToItsControls) {
    const CEntityPropertysForm* form = OpenByCommand();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->Can(Ability::system_control));
}

TEST_F(PropertiesFormTest, NeedsEveryControlOfItsFile) {
    // Three controls stand for the ten: the first, one from the middle and the last.
    for (const char* leftOut : {"BaseControl1", "Name", "StopEffectBtn"}) {
        WriteFile(CEntityPropertysForm::kFormFile, PropertiesFormFile(leftOut));
        EXPECT_EQ(Open<CEntityPropertysForm>(), nullptr) << leftOut;
    }
    // The whole file is put back first, so that the null below can only be due to the absent
    // world.
    WriteFile(CEntityPropertysForm::kFormFile, PropertiesFormFile());
    gameSide.table.pWorld = nullptr;
    EXPECT_EQ(Open<CEntityPropertysForm>(), nullptr);
    EXPECT_TRUE(engine.commands.Run("propent"));
    EXPECT_EQ(desktop->FindChild(nullptr, CEntityPropertysForm::kClassName), nullptr);
}

// The whole way of an edit: the command fills the fields from entity 7, the test changes their
// texts directly, and `OnOk` copies them back, frees the form and switches the desktop off.
TEST_F(PropertiesFormTest, ShowsAndWritesBackTheSelectedEntity) {
    engine.cvars.SetInt("cl_show_ui_editor", 0);
    CEntityPropertysForm* form = OpenByCommand();
    ASSERT_TRUE(form);
    EXPECT_EQ(Cvar("cl_show_ui_editor"), 1);
    EXPECT_EQ(form->pos, TPoint2D(100, 100));
    EXPECT_EQ(form->caption.text, "guard");
    EXPECT_EQ(form->ed_name->text.text, "guard");
    EXPECT_EQ(form->ed_text->text.text, "walks");
    EXPECT_EQ(form->cb_animation->text.text, "run");
    EXPECT_EQ(form->cb_effect->text.text, "burning") << "without a current effect, the first";
    // Filling the list of animations must not replace one that the entity already has.
    EXPECT_EQ(guard->animation, "run");

    form->ed_name->text.text = "sentry";
    form->ed_text->text.text = "stands";
    form->cb_effect->text.text = "smoke";
    const WeakRef<CEntityPropertysForm> watched = form;
    form->OnOk();
    EXPECT_EQ(guard->name, "sentry");
    EXPECT_EQ(guard->text, "stands");
    EXPECT_EQ(guard->effect, "smoke");
    EXPECT_FALSE(watched);
    EXPECT_EQ(Cvar("cl_show_ui_editor"), 0);
}

// Both "UNNAMED" and an empty name leave the field with the text from the form file. The empty
// name is the telling case, since copying it would clear the field.
TEST_F(PropertiesFormTest, AnUnnamedEntityKeepsTheNameOfTheFormFile) {
    guard->name = "UNNAMED";
    CEntityPropertysForm* form = OpenByCommand();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->ed_name->text.text, "UNNAMED");
    guard->name = "";
    form->SetEntity();
    EXPECT_EQ(form->ed_name->text.text, "UNNAMED");
}

// The form closes at once, and its closing switches the desktop off; a tool open beside it is only hidden.
TEST_F(PropertiesFormTest, WithoutASelectedEntityTheFormClosesAndSwitchesTheDesktopOff) {
    ASSERT_TRUE(engine.commands.Run("fltent"));
    // Held weakly so that a panel which is merely hidden can be told from one that was freed.
    const WeakRef<CBaseControl> panel = desktop->FindChild(nullptr, CEntDebugPanelEx::kClassName);
    ASSERT_TRUE(panel);
    world.selectedEntity = kNoEntity;
    // The switch has to end at 0 whether it was on or off before the command.
    for (const int shown : {1, 0}) {
        engine.cvars.SetInt("cl_show_ui_editor", shown);
        // Drops what was logged earlier, so the check below covers this one opening.
        TakeLog();
        EXPECT_EQ(OpenByCommand(), nullptr) << shown;
        EXPECT_EQ(Cvar("cl_show_ui_editor"), 0) << shown;
        EXPECT_THAT(TakeLog(), IsEmpty()) << shown;
        EXPECT_TRUE(panel) << shown;
    }
}

TEST_F(PropertiesFormTest, AChosenModelGoesToTheEntityAndTheFolderIsKept) {
    WriteFile("models/props/lamp.mif", "");
    CEntityPropertysForm* form = OpenByCommand();
    ASSERT_TRUE(form);
    // Opens the dialog from the form, names a file in it and ends it with `result`. It gives true
    // only if a dialog appeared and was destroyed by its result.
    const auto choose = [&](int result) {
        form->OnBrowseModel();
        auto* dialog = dynamic_cast<COpenFileDialog*>(form->FindChild(nullptr, COpenFileDialog::kClassName));
        if (!dialog) return false;
        dialog->SetDirectory("models/props");
        RunFrame();
        dialog->sdd_left_client->cb_selected_file->text.text = "lamp.mif";
        const WeakRef<COpenFileDialog> watched = dialog;
        dialog->FireDialogResult(result);
        return !watched;
    };
    // Cancelling comes first, while the model and the remembered folder are still empty: neither
    // may change although the dialog had already been moved to another folder.
    ASSERT_TRUE(choose(COpenFileDialog::kResultCancel));
    EXPECT_EQ(guard->model, "");
    EXPECT_STREQ(GetLastDialogFolder(), "");
    // With the animation emptied, "idle" afterwards shows that accepting the model filled the list
    // again.
    guard->animation.clear();
    ASSERT_TRUE(choose(COpenFileDialog::kResultOk));
    EXPECT_THAT(guard->model, testing::EndsWith("lamp.mif"));
    EXPECT_STREQ(GetLastDialogFolder(), "models/props");
    EXPECT_EQ(guard->animation, "idle") << "the refilled list plays the first animation";
}

using OwnFormFileTest = EditorTest;

/// Each tool form reads its own file. One that holds a second block of the form's own class is read once, without
/// that block, where it used to make form after form until the stack ran out.
TEST_F(OwnFormFileTest, AFormOfTheClassThatTheFileIsReadForIsNotMadeAgainFromIt) {
    world.mapFolder = "areas/one";
    const struct {
        const char* file;
        const char* className;
    } forms[] = {
        {CEntityPropertysForm::kFormFile, CEntityPropertysForm::kClassName},
        {CLuaDebuggerForm::kFormFile, CLuaDebuggerForm::kClassName},
        {COpenDoorsForm::kFormFile, COpenDoorsForm::kClassName},
    };
    for (const auto& [file, className] : forms) {
        CopyGameData(file);
        const std::string whole = ReadFile(file).value_or("");
        // The extra block goes after the complete file and names the form, index 0, as its parent.
        // If it were accepted, it would be a child with the id "Again".
        WriteFile(file, whole + Format("construct_object \"%s\"\r\nobject_ptr 0x99\r\nobject_index 99\r\n{\r\n"
                                       "\tparent_index 0\r\n\tids \"Again\"\r\n}\r\n",
                                       className));
        ErrorRecorder errors;
        CBaseControl* form = CreateControl(className, desktop);
        ASSERT_TRUE(form) << className;
        // Other errors may be recorded beside this one, so the message only has to be among them.
        EXPECT_THAT(errors.Take(), testing::Contains(Format("Class \"%s\" is being read from \"%s\" and cannot be "
                                                            "created again from it",
                                                            className, file)))
            << className;
        EXPECT_EQ(form->FindControlById("Again"), nullptr) << className;
        EXPECT_NE(form->children.Count(), 0) << "the rest of the file is read, " << className;
        DestroyControl(form);
    }
}

}  // namespace
