/*
 * Checks the helpers that the editor's tool forms lean on: the refresh timer, the binding of
 * controls by id, the folder shared between file dialogs, the access to the current world and the
 * types that the host declares to the toolkit. The dialog folder and the world pointer are state
 * outside the forms, so those tests change it between two uses and look at what the next use sees.
 */
#include "Quib/Controls/Button.h"
#include "Quib/Controls/Edit.h"
#include "Quib/Forms/BaseForm.h"
#include "Quib/PropSystem/EnumTypes.h"
#include "Quib/PropSystem/TypeBuilders.h"
#include "Quib/PropSystem/TypesList.h"
#include "cl/Quib/GameEditor/BindControl.h"
#include "cl/Quib/GameEditor/EditorFileDialog.h"
#include "cl/Quib/GameEditor/GameWorld.h"
#include "cl/Quib/GameEditor/RefreshTimer.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "host/services/game/ToolTypes.h"
#include "tests/cl/ClientRig.h"

namespace {

class ToolSupportTest : public ClientTest {
protected:
    CBaseForm* MakeForm() { return CreateControl<CBaseForm>(GetDornaDeskTop()); }
};

// The first question is answered with yes whatever the time. Then 1000 and 2000 ms are not enough,
// as it takes more than two seconds, and 2020 ms are. That yes starts a new period, so 1900 ms
// later the answer is no again.
TEST_F(ToolSupportTest, ARefreshIsDueAtFirstAndThenAfterMoreThanTwoSeconds) {
    RefreshTimer timer;
    RunFrame(500);
    EXPECT_TRUE(timer.IsDue());
    for (const auto& [milliseconds, due] : {std::pair{1000u, false}, {1000u, false}, {20u, true}, {1900u, false}}) {
        RunFrame(milliseconds);
        EXPECT_EQ(timer.IsDue(), due) << milliseconds;
    }
}

// The class may be a base of the control's own, so a button is also found as `CBaseControl`. A
// wrong class and an unknown id both give null.
TEST_F(ToolSupportTest, AControlIsBoundOnlyByItsIdAndClass) {
    CBaseForm* form = MakeForm();
    ASSERT_TRUE(form);
    CButton* button = CreateControl<CButton>(form);
    ASSERT_TRUE(button);
    button->SetName("OkButton");
    EXPECT_EQ(BindControl<CButton>(*form, "OkButton"), button);
    EXPECT_EQ(BindControl<CBaseControl>(*form, "OkButton"), button);
    EXPECT_EQ(BindControl<CEdit>(*form, "OkButton"), nullptr);
    EXPECT_EQ(BindControl<CButton>(*form, "CancelButton"), nullptr);
}

// The folder is remembered by `RememberDialogFolder`, called while the dialog still exists, and
// outlives its closing. A folder given in the options goes before the remembered one, as the third
// dialog shows.
TEST_F(ToolSupportTest, TheNextDialogOpensWhereTheLastChoiceWasMade) {
    WriteFile("waves/doors/open.xsa", "XSAMPLE 1.0\n");
    CBaseForm* form = MakeForm();
    ASSERT_TRUE(form);
    COpenFileDialog* first = OpenFileDialog(*form, {.mask = "*.xsa", .description = "XSA (*.xsa)"});
    ASSERT_TRUE(first);
    const std::string initial = first->GetDirectory();
    first->SetDirectory("waves/doors");
    RememberDialogFolder(*first);
    first->OnCloseButton();
    EXPECT_STREQ(GetLastDialogFolder(), "waves/doors");

    COpenFileDialog* second = OpenFileDialog(*form, {.mask = "*.xsa", .description = "XSA (*.xsa)"});
    ASSERT_TRUE(second);
    EXPECT_STREQ(second->GetDirectory(), "waves/doors");
    COpenFileDialog* third = OpenFileDialog(*form, {.folder = "waves"});
    ASSERT_TRUE(third);
    EXPECT_STREQ(third->GetDirectory(), "waves");
    // Makes sure that the second dialog did not open in "waves/doors" merely because dialogs start
    // there.
    EXPECT_NE(initial, "waves/doors");
}

// A world pointer kept from the first call would still be returned after the table has lost it.
TEST_F(ToolSupportTest, TheWorldIsFetchedAtEachUseAndItsNullTextsAreEmpty) {
    EXPECT_EQ(CurrentWorld(), &gameSide.world);
    gameSide.table.pWorld = nullptr;
    EXPECT_EQ(CurrentWorld(), nullptr);
    EXPECT_STREQ(WorldText(nullptr), "");
    EXPECT_STREQ(WorldText("gate"), "gate");
}

TEST_F(ToolSupportTest, TheHostDeclaresItsTypesByTheirNumbersThroughTheWindowsFactory) {
    CTypeBuilderFactory* const factory = engine.windowInfo.typeBuilder;
    ASSERT_TRUE(factory);
    CSetTypeBuilder* const builder = factory->CreateSetType("TTestMask", 4);
    // The values keep the order in which they were added, so index 1 below is "high" with 4.
    builder->AddValue("low", 1);
    builder->AddValue("high", 4);
    builder->Commit();
    const auto* mask = dynamic_cast<const CSetVariableType*>(FindRegisteredType("TTestMask"));
    ASSERT_TRUE(mask);
    ASSERT_EQ(mask->GetValues().GetCount(), 2);
    EXPECT_EQ(mask->GetValues()[1].value, 4);

    host::DeclareToolTypes(engine.windowInfo);
    const auto* entityTypes = dynamic_cast<const CEnumVariableType*>(FindRegisteredType("TEntityType"));
    ASSERT_TRUE(entityTypes);
    // Only the bits under `kDoorTypeMask` are compared; the value may carry others.
    EXPECT_EQ(entityTypes->GetValues().FindByName("door")->value & kDoorTypeMask, 0x20);
    for (const char* name : {"TTriggerType", "TEffMgrEffectID", "TTriggerObjectsMask"}) {
        EXPECT_TRUE(FindRegisteredType(name)) << name;
    }
}

}  // namespace
