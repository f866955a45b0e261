/*
 * Checks the form that lists a level's doors and edits the sounds they make on opening and
 * closing. The fixture puts two doors and a prop into a world and writes a doors file; the tests
 * then open the form, which fills itself from both. They drive it through its handlers and look at
 * its captions, at the door entities and at the text of the saved file. The list and the file know
 * a door by the same key, entity name, colon and room name, so the spelling of that key matters
 * throughout.
 */
#include "cl/Quib/GameEditor/OpenDoorsForm.h"

#include "Quib/Controls/Button.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/Dialogs/OpenFileDialog.h"
#include "Quib/GUIManager.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "tests/cl/ClientRig.h"

namespace {

using testing::ElementsAre;

class OpenDoorsFormTest : public ClientTest {
protected:
    OpenDoorsFormTest() {
        CopyGameData(COpenDoorsForm::kFormFile);
        gameSide.world.mapFolder = "areas/one";
        scene.level.AddRoom("hall", {{0.0f, 0.0f, 0.0f}, {1000.0f, 1000.0f, 1000.0f}});
        // The room spans 0 to 1000 on each axis, so the gate at x 500 gets the key "gate:hall",
        // while the hatch at x 5000 lies in no room and gets "hatch:". The crate stands where the
        // gate does, to show that the entity's type keeps it off the list and not its place.
        AddEntity(2, "gate", host::EntityType::Door, {500.0f, 0.0f, 500.0f});
        AddEntity(3, "hatch", host::EntityType::Door, {5000.0f, 0.0f, 0.0f});
        AddEntity(4, "crate", host::EntityType::Prop, {500.0f, 0.0f, 500.0f});
        // A record is the door's key, its open sound and its close sound. The hatch has none,
        // which stands for a door without sounds.
        WriteFile("areas/one/doors_info", "door_sounds \"gate:hall\" \"waves/open.xsa\" \"\"");
    }

    // The room is looked up from the origin, so the level needs its rooms before an entity is
    // added; otherwise the key would lack its room part.
    void AddEntity(int32_t number, const char* name, host::EntityType type, const XVec3& origin) {
        WorldEntity& entity = gameSide.world.Spawn(number, type);
        entity.name = name;
        entity.state.origin = origin;
        entity.state.room = scene.level.RoomAt(origin);
    }

    COpenDoorsForm* Open() { return CreateControl<COpenDoorsForm>(GetDornaDeskTop()); }

    /// Chooses a file of waves/doors as the close sound; false when the dialog stays open.
    bool ChooseCloseSound(COpenDoorsForm& form, const char* file) {
        form.OnChooseCloseSound();
        auto* dialog = dynamic_cast<COpenFileDialog*>(form.FindChild(nullptr, COpenFileDialog::kClassName));
        if (!dialog) return false;
        dialog->SetDirectory("waves/doors");
        RunFrame();
        dialog->sdd_left_client->cb_selected_file->text.text = file;
        // The result may destroy the dialog, so the plain pointer can't be asked afterwards; the
        // weak reference turns empty when the dialog is gone.
        const WeakRef<COpenFileDialog> watched = dialog;
        dialog->FireDialogResult(COpenFileDialog::kResultOk);
        return !watched;
    }

    std::vector<std::string> Items(const COpenDoorsForm& form) {
        std::vector<std::string> items;
        for (int index = 0; index < form.doors->GetItemCount(); ++index) {
            items.emplace_back(form.doors->GetItem(index)->caption.text.View());
        }
        return items;
    }
};

TEST_F(OpenDoorsFormTest, ListsTheDoorsByEntityAndRoomWithTheirSounds) {
    COpenDoorsForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_THAT(Items(*form), ElementsAre("gate:hall", "hatch:"));
    EXPECT_EQ(form->open_sound_button->caption.text, "Open sound") << "the form file's, until a door is chosen";
    EXPECT_EQ(form->close_sound_button->caption.text, "Close sound");
    EXPECT_EQ(form->doors->GetItem(1)->user_data, gameSide.world.FindEntityById(3)) << "each item holds its door";
    form->doors->SetSelectedItem(form->doors->GetItem(0));
    EXPECT_EQ(form->open_sound_button->caption.text, "Open sound: \"waves/open.xsa\"");
    EXPECT_EQ(form->close_sound_button->caption.text, "Close sound: \"\"");
    // The hatch has no record, so its caption must go back to an empty sound and not keep the
    // gate's.
    form->doors->SetSelectedItem(form->doors->GetItem(1));
    EXPECT_EQ(form->open_sound_button->caption.text, "Open sound: \"\"");
}

// Cut to 127 characters for reading, the path of a deep level's doors file would not be the one that it is saved to,
// and the sounds saved there would be lost at the next opening.
TEST_F(OpenDoorsFormTest, ADeepLevelsDoorsAreReadFromWhereTheyAreSaved) {
    // The folder alone has 6 + 130 = 136 characters, past 127 before the file's name is added.
    const std::string folder = "areas/" + std::string(130, 'd');
    gameSide.world.mapFolder = folder;
    WriteFile(folder + "/doors_info", "door_sounds \"gate:hall\" \"waves/open.xsa\" \"\"");
    COpenDoorsForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->doors->SetSelectedItem(form->doors->GetItem(0));
    EXPECT_EQ(form->open_sound_button->caption.text, "Open sound: \"waves/open.xsa\"");
}

TEST_F(OpenDoorsFormTest, AfterALevelChangeItSavesThatLevelsDoors) {
    COpenDoorsForm* form = Open();
    ASSERT_NE(form, nullptr);
    gameSide.world.mapFolder = "areas/two";
    gameSide.world.Remove(2);
    WriteFile("areas/two/doors_info", "door_sounds \"hatch:\" \"waves/creak.xsa\" \"\"");

    // The list was filled for the first level. The save has to take up the present level's doors
    // and file first, or the gate would be written here and the creak lost.
    EXPECT_EQ(form->SaveDoorsInformation(), 0);
    EXPECT_EQ(ReadFile("areas/two/doors_info"), "door_sounds\r\n\r\n\"hatch:\"\r\n\"waves/creak.xsa\"\r\n\"\"\r\n\r\n");
    EXPECT_EQ(ReadFile("areas/one/doors_info"), "door_sounds \"gate:hall\" \"waves/open.xsa\" \"\"");
    EXPECT_THAT(Items(*form), ElementsAre("hatch:"));

    // Without a level folder there is no file to save to, and the result is -1 instead of 0.
    gameSide.world.mapFolder.clear();
    EXPECT_EQ(form->SaveDoorsInformation(), -1);
}

TEST_F(OpenDoorsFormTest, AChosenSoundGoesToTheDoorAtOnceButOneWithAQuoteIsRefused) {
    WriteFile("waves/doors/shut.xsa", "");
    COpenDoorsForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->doors->SetSelectedItem(form->doors->GetItem(1));
    const auto choose = [&](const char* file) { return ChooseCloseSound(*form, file); };
    WorldEntity* hatch = gameSide.world.FindEntityById(3);
    ASSERT_NE(hatch, nullptr);
    ASSERT_TRUE(choose("shut.xsa"));
    EXPECT_EQ(form->close_sound_button->caption.text, "Close sound: \"waves/doors/shut.xsa\"");
    // The entity has the sound before anything is saved.
    EXPECT_EQ(hatch->closeSound, "waves/doors/shut.xsa");

#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file with a quote in its name";
#endif
    // The doors file has no escape for a quote, so such a name would not read back as it was written.
    WriteFile("waves/doors/say\"hi.xsa", "");
    // True only says that the dialog closed; the refusal shows in the caption and the entity,
    // which keep the earlier sound.
    ASSERT_TRUE(choose("say\"hi.xsa"));
    EXPECT_EQ(form->close_sound_button->caption.text, "Close sound: \"waves/doors/shut.xsa\"");
    EXPECT_EQ(hatch->closeSound, "waves/doors/shut.xsa");
}

// A record named "" would be saved, and read back as the sounds of every door whose entity has no name.
TEST_F(OpenDoorsFormTest, ASoundChosenWithNoDoorNamedGoesNowhere) {
    WriteFile("waves/doors/shut.xsa", "");
    AddEntity(5, "", host::EntityType::Door, {500.0f, 0.0f, 500.0f});
    COpenDoorsForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_THAT(Items(*form), ElementsAre("gate:hall", "hatch:", ":hall"));
    // With the text emptied, the choice has no door's key to go to, though the list still has its
    // items.
    form->doors->text.text = "";
    ASSERT_TRUE(ChooseCloseSound(*form, "shut.xsa"));
    EXPECT_EQ(form->SaveDoorsInformation(), 0);
    // Only the gate is written: a door with no sounds gets no record.
    EXPECT_EQ(ReadFile("areas/one/doors_info"),
              "door_sounds\r\n\r\n\"gate:hall\"\r\n\"waves/open.xsa\"\r\n\"\"\r\n\r\n");

    // Reading the saved file back shows that the nameless door did not pick up the sound by way of
    // the file either.
    form->LoadDoorsInformation();
    form->doors->SetSelectedItem(form->doors->GetItem(2));
    EXPECT_EQ(form->close_sound_button->caption.text, "Close sound: \"\"");
}

TEST_F(OpenDoorsFormTest, ClosingHidesItAndGoToFindsTheDoorInItsRoom) {
    COpenDoorsForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->OnCloseButton();
    EXPECT_TRUE(form->IsAlive());
    EXPECT_FALSE(form->IsVisible());

    WorldEntity& player = gameSide.world.Spawn(1, host::EntityType::Actor);
    player.name = kLocalPlayerName;
    form->doors->SetSelectedItem(form->doors->GetItem(0));
    form->OnGoTo();
    EXPECT_NE(player.state.origin, XVec3{});
    // Drops what was logged so far, so that the check below sees the failed search alone.
    TakeLog();
    // The text is typed and not chosen from the list, so it can name a door that does not exist.
    form->doors->text.text = "well:cellar";
    form->OnGoTo();
    EXPECT_THAT(TakeLog(), ElementsAre("Entity with name \"well:cellar\" not found"));
}

TEST_F(OpenDoorsFormTest, NeedsAWorld) {
    gameSide.world.mapFolder.clear();
    GameInterface* game = gm->GetGameInterface();
    // The pointer is put back below whatever the check finds: EXPECT goes on after a failure,
    // where ASSERT would return and leave the game without its world.
    IGameWorld* world = std::exchange(game->pWorld, nullptr);
    EXPECT_EQ(Open(), nullptr);
    game->pWorld = world;
}

}  // namespace
