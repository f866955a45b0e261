#include "cl/Quib/GameEditor/OpenDoorsForm.h"

#include "Quib/Controls/Button.h"
#include "Quib/Controls/ComboBox.h"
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
        AddEntity(2, "gate", host::EntityType::Door, {500.0f, 0.0f, 500.0f});
        AddEntity(3, "hatch", host::EntityType::Door, {5000.0f, 0.0f, 0.0f});
        AddEntity(4, "crate", host::EntityType::Prop, {500.0f, 0.0f, 500.0f});
        WriteFile("areas/one/doors_info", "door_sounds \"gate:hall\" \"waves/open.xsa\" \"\"");
    }

    void AddEntity(int32_t number, const char* name, host::EntityType type, const XVec3& origin) {
        WorldEntity& entity = gameSide.world.Spawn(number, type);
        entity.name = name;
        entity.state.origin = origin;
        entity.state.room = scene.level.RoomAt(origin);
    }

    COpenDoorsForm* Open() { return CreateControl<COpenDoorsForm>(GetDornaDeskTop()); }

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
    form->doors->SetSelectedItem(form->doors->GetItem(0));
    EXPECT_EQ(form->open_sound_button->caption.text, "Open sound: \"waves/open.xsa\"");
    EXPECT_EQ(form->close_sound_button->caption.text, "Close sound: \"\"");
    form->doors->SetSelectedItem(form->doors->GetItem(1));
    EXPECT_EQ(form->open_sound_button->caption.text, "Open sound: \"\"");
}

TEST_F(OpenDoorsFormTest, AfterALevelChangeItSavesThatLevelsDoors) {
    COpenDoorsForm* form = Open();
    ASSERT_NE(form, nullptr);
    gameSide.world.mapFolder = "areas/two";
    gameSide.world.Remove(2);
    WriteFile("areas/two/doors_info", "door_sounds \"hatch:\" \"waves/creak.xsa\" \"\"");

    EXPECT_EQ(form->SaveDoorsInformation(), 0);
    EXPECT_EQ(ReadFile("areas/two/doors_info"), "door_sounds\r\n\r\n\"hatch:\"\r\n\"waves/creak.xsa\"\r\n\"\"\r\n\r\n");
    EXPECT_EQ(ReadFile("areas/one/doors_info"), "door_sounds \"gate:hall\" \"waves/open.xsa\" \"\"");
    EXPECT_THAT(Items(*form), ElementsAre("hatch:"));

    gameSide.world.mapFolder.clear();
    EXPECT_EQ(form->SaveDoorsInformation(), -1);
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
    TakeLog();
    form->doors->text.text = "well:cellar";
    form->OnGoTo();
    EXPECT_THAT(TakeLog(), ElementsAre("Entity with name \"well:cellar\" not found"));
}

TEST_F(OpenDoorsFormTest, NeedsAWorld) {
    gameSide.world.mapFolder.clear();
    GameInterface* game = gm->GetGameInterface();
    IGameWorld* world = std::exchange(game->pWorld, nullptr);
    EXPECT_EQ(Open(), nullptr);
    game->pWorld = world;
}

}  // namespace
