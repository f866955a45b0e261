#include "Quib/Controls/Button.h"
#include "Quib/Controls/Edit.h"
#include "Quib/Forms/BaseForm.h"
#include "cl/Quib/GameEditor/BindControl.h"
#include "cl/Quib/GameEditor/EditorFileDialog.h"
#include "cl/Quib/GameEditor/GameWorld.h"
#include "cl/Quib/GameEditor/RefreshTimer.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "tests/cl/ClientRig.h"

namespace {

class ToolSupportTest : public ClientTest {
protected:
    CBaseForm* MakeForm() { return CreateControl<CBaseForm>(GetDornaDeskTop()); }
};

TEST_F(ToolSupportTest, ARefreshIsDueAtFirstAndThenAfterMoreThanTwoSeconds) {
    RefreshTimer timer;
    RunFrame(500);
    EXPECT_TRUE(timer.IsDue());
    for (const auto& [milliseconds, due] : {std::pair{1000u, false}, {1000u, false}, {20u, true}, {1900u, false}}) {
        RunFrame(milliseconds);
        EXPECT_EQ(timer.IsDue(), due) << milliseconds;
    }
}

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
    EXPECT_NE(initial, "waves/doors");
}

TEST_F(ToolSupportTest, TheWorldIsFetchedAtEachUseAndItsNullTextsAreEmpty) {
    EXPECT_EQ(CurrentWorld(), &gameSide.world);
    gameSide.table.pWorld = nullptr;
    EXPECT_EQ(CurrentWorld(), nullptr);
    EXPECT_STREQ(WorldText(nullptr), "");
    EXPECT_STREQ(WorldText("gate"), "gate");
}

}  // namespace
