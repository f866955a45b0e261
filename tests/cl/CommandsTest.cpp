#include "cl/core/Variables.h"
#include "tests/cl/ClientRig.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using CommandsTest = ClientTest;

TEST_F(CommandsTest, NameAndModelUpdateTheClientInfo) {
    engine.commands.Add("update_clientinfo", [](CVarsContainer&) {});
    WriteFile("models/mifs/players/soldier.mif", "");
    for (const char* line : {"name", "model", "model ghost", "name Ada", "model soldier"}) CallsOf(line);

    EXPECT_THAT(TakeLog(), ElementsAre("name <player_name>", "model <mif>",
                                       "'models/mifs/players/ghost.mif' does not exist on local machine"));
    EXPECT_THAT(TakeCommands(), ElementsAre("update_clientinfo", "update_clientinfo"));
    EXPECT_STREQ(cl_username->text, "Ada");
    EXPECT_STREQ(cl_usermodel->text, "models/mifs/players/soldier.mif");

    CallsOf("model " + std::string(110, 'x'));
    EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("'models/mifs/players/.mif'")));
}

TEST_F(CommandsTest, AScreenshotLeavesThePauseAsItWas) {
    EXPECT_THAT(CallsOf("screenshot"),
                ElementsAre(StartsWith("PauseGame"), StartsWith("TakeScreenshot"), StartsWith("ResumeGame")));
    EXPECT_FALSE(engine.timer.IsPaused());
    gm->PauseGame();
    EXPECT_THAT(CallsOf("screenshot"), ElementsAre(StartsWith("TakeScreenshot")));
}

TEST_F(CommandsTest, OnlyChangedDeviceSettingsAreApplied) {
    const auto applyAfter = [this](std::initializer_list<CVar*> changed) {
        CallsOf("ui_checkdevicesettings 1");
        for (CVar* variable : changed) variable->SetInt(variable->intValue + 1);
        return CallsOf("ui_checkdevicesettings 0");
    };
    EXPECT_THAT(applyAfter({}), IsEmpty());
    EXPECT_THAT(applyAfter({r_gamma}), ElementsAre("ApplyGamma(5)", "ApplyGamma(2)"));
    EXPECT_THAT(applyAfter({r_texturesizeforlm, r_gamma}), testing::Contains(StartsWith("ApplyVideoSettings")));
    EXPECT_THAT(applyAfter({r_enablelevelbump, r_vsync}), IsEmpty());
}

}  // namespace
