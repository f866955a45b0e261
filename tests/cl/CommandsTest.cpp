#include "cl/core/Variables.h"
#include "cl/game/CClEntManager.h"
#include "tests/cl/ClientRig.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using CommandsTest = ClientTest;

TEST_F(CommandsTest, EachButtonHoldsItsOwnBit) {
    const std::string byBit[] = {"attack1",    "attack2",  "reload",     "use",         "attack3",  "forward",
                                 "backward",   "left",     "right",      "duck",        "jump",     "run",
                                 "playerlist", "zoom",     "rotateleft", "rotateright", "rotateup", "rotatedown",
                                 "push",       "leanleft", "leanright",  "statis",      "attack4"};
    uint32_t held = 0;
    for (const std::string& button : byBit) {
        CallsOf(button + "_on");
        CallsOf(button + "_on");
        held = held << 1 | 1;
        EXPECT_EQ(g_pGame->m_Input.ButtonBits.Bits(), held) << button;
    }
    for (const std::string& button : byBit) {
        CallsOf(button + "_off");
        held &= held - 1;
        EXPECT_EQ(g_pGame->m_Input.ButtonBits.Bits(), held) << button;
    }
}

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
