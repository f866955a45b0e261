#include "Quib/Controls/TreeNode.h"
#include "Quib/EventSystem/Notice.h"
#include "Quib/GUIManager.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/VisualDataEditors/PropsTreeView.h"
#include "cl/Quib/GameEditor/RoomsInspectorForm.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/game/CClEntManager.h"
#include "tests/cl/ClientRig.h"
#include "tests/support/ErrorRecorder.h"

namespace {

constexpr int32_t kArena = 9;
constexpr int32_t kCave = 8;

class RoomsInspectorTest : public ClientTest {
protected:
    RoomsInspectorTest() {
        gameSide.world.mapFolder = "areas/test";
        MakeRooms({"yard", "hall", "store"});
        rooms[0].preset = kArena;
        inspector = CreateControl<CRoomsInspectorForm>(GetDornaDeskTop());
        TakeLog();
    }

    void MakeRooms(std::initializer_list<const char*> names) {
        scene.level.rooms.clear();
        float start = 0.0f;
        for (const char* name : names) {
            scene.level.AddRoom(name, {{start, 0.0f, 0.0f}, {start + 1000.0f, 2000.0f, 4000.0f}});
            start += 1000.0f;
        }
    }

    RoomRecord* rooms = g_pGame->m_RoomSound.m_Rooms;
    CRoomsInspectorForm* inspector = nullptr;
};

TEST_F(RoomsInspectorTest, AnEditReachesItsRoomWhenAnotherIsChosenAndResetDiscardsIt) {
    ASSERT_NE(inspector, nullptr);
    EXPECT_EQ(inspector->GetSelectedRoom(), 0);
    EXPECT_EQ(inspector->FindRoomInfo(0)->EAXPreset, kArena);

    inspector->FindRoomInfo(0)->EAXPreset = kCave;
    inspector->SelectRoom(0);
    EXPECT_EQ(rooms[0].preset, kArena);
    inspector->SelectRoom(1);
    EXPECT_EQ(rooms[0].preset, kCave);

    rooms[1].preset = kArena;
    inspector->FindRoomInfo(1)->EAXPreset = kCave;
    inspector->OnResetClicked();
    EXPECT_EQ(inspector->FindRoomInfo(1)->EAXPreset, kArena);
    inspector->FindRoomInfo(1)->EAXPreset = 2;
    inspector->OnApplyClicked();
    EXPECT_EQ(rooms[1].preset, 2);
}

// The records are read from their rooms before the file is written, so an edit that was not applied is given up, and
// choosing another room afterwards does not bring it in.
TEST_F(RoomsInspectorTest, SavingGivesUpEditsThatWereNotApplied) {
    inspector->FindRoomInfo(0)->EAXPreset = kCave;
    inspector->SaveRoomsInformation();
    EXPECT_EQ(inspector->FindRoomInfo(0)->EAXPreset, kArena);
    inspector->SelectRoom(1);
    EXPECT_EQ(rooms[0].preset, kArena);
}

// The record is read from its room before the grid is handed it: the grid takes the values as it is given the record,
// and would otherwise show those of the record before the read.
TEST_F(RoomsInspectorTest, TheGridShowsTheRoomsPresentValuesAsSoonAsTheRoomIsChosen) {
    rooms[1].preset = kCave;
    inspector->SelectRoom(1);
    auto* grid = static_cast<CPropsTreeView*>(inspector->FindChild(nullptr, CPropsTreeView::kClassName));
    ASSERT_TRUE(grid && grid->root);
    const auto* row = static_cast<CTreeNode*>(grid->root->FindChild("EAXPreset", CTreeNode::kClassName));
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->column_texts[CPropsTreeView::kValueText]->c_str(), "cave");
}

// After a level change the records are the rooms file's, in its order: the cellar's stands second. Were a room's record
// taken by its index, the cellar's edit would go to the attic.
TEST_F(RoomsInspectorTest, AfterALevelChangeTheRecordsAreThoseOfTheRoomsFileFoundByTheirRoom) {
    MakeRooms({"cellar", "attic", "well"});
    WriteFile("areas/test/rooms_info", "room attic { EAXPreset cave }\nroom cellar { EAXPreset arena }\n");
    SendToDeskTop(EV_MAP_LOADING);

    auto* grid = static_cast<CPropsTreeView*>(inspector->FindChild(nullptr, CPropsTreeView::kClassName));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->struct_data, nullptr);
    EXPECT_EQ(inspector->GetSelectedRoom(), 0);
    ASSERT_NE(inspector->FindRoomInfo(0), nullptr);
    ASSERT_NE(inspector->FindRoomInfo(1), nullptr);
    EXPECT_EQ(inspector->FindRoomInfo(2), nullptr);
    EXPECT_EQ(inspector->FindRoomInfo(0)->EAXPreset, kArena);
    EXPECT_EQ(inspector->FindRoomInfo(1)->EAXPreset, kCave);

    inspector->FindRoomInfo(0)->EAXPreset = 4;
    inspector->SelectRoom(1);
    EXPECT_EQ(rooms[0].preset, 4);
    EXPECT_EQ(rooms[1].preset, kCave);
    EXPECT_EQ(grid->struct_data, inspector->FindRoomInfo(1));

    // A room without a block has no record: the grid keeps what it showed.
    inspector->SelectRoom(2);
    EXPECT_EQ(grid->struct_data, inspector->FindRoomInfo(1));
}

TEST_F(RoomsInspectorTest, GotoTakesThePlayerToTheMiddleOfTheRoomIfThereIsOne) {
    inspector->SelectRoom(1);
    inspector->OnGotoClicked();

    WorldEntity& player = gameSide.world.Spawn(1, host::EntityType::Actor);
    player.name = kLocalPlayerName;
    inspector->OnGotoClicked();
    EXPECT_EQ(player.state.origin, (XVec3{1500.0f, 1000.0f, 2000.0f}));
    EXPECT_EQ(player.state.room, 1);
}

TEST_F(RoomsInspectorTest, ClosingOnlyHidesItAndTheGlobalFollowsItsLife) {
    EXPECT_EQ(g_pRoomsInspector, inspector);
    inspector->OnCloseButton();
    EXPECT_TRUE(IsLiveObject(inspector));
    EXPECT_FALSE(inspector->IsVisible());
    DestroyControl(inspector);
    EXPECT_EQ(g_pRoomsInspector, nullptr);
}

TEST_F(RoomsInspectorTest, ARegistrationAgainIsReportedFromTheGameEditorsFile) {
    ErrorRecorder errors;
    CRoomsInspectorForm::Register();
    EXPECT_THAT(errors.Take(),
                testing::ElementsAre("can not register class 'CRoomsInspectorForm' this name is already in use"));
    EXPECT_THAT(errors.TakeFiles(), testing::ElementsAre(testing::HasSubstr("GameEditor/RoomsInspectorForm")));
}

}  // namespace
