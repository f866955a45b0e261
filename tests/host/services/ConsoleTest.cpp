/*
 * Exercises the console services through the rig: variables, queued and immediate lines, exec
 * files, completion, the lists, and the passing of log lines to the module's console. Lines run
 * directly with engine.commands.Run, or go through gm->pCommands, where they may wait for
 * BeginFrame. Most results are read back with TakeLog, which hands over what was logged since it
 * was last called, so the order of commands and checks matters.
 */
#include <algorithm>

#include "base/Text.h"
#include "engine/CVarsContainer.h"
#include "engine/IConsole.h"
#include "tests/support/EngineRig.h"

namespace {

using testing::ElementsAre;
using HostConsole = EngineTest;

TEST_F(HostConsole, AVariableKeepsItsValueAndItsFirstDefault) {
    // Set before anything registers the variable, and in another case: registering has to find it
    // and keep 75.5. This first spelling is also the one printed at the end.
    engine.commands.Run("set CL_FOV 75.5");
    CVar* fov = gm->pCvars->RegisterInt("cl_fov", 90, CVarFlag::Archive);
    // A second registration gives the same variable and changes neither flags nor default: the
    // reset below leads to 90, not to 0.
    EXPECT_EQ(gm->pCvars->RegisterInt("cl_fov", 0, {}), fov);
    EXPECT_TRUE(fov->intValue == 75 && fov->floatValue == 75.5f && fov->flags == CVarFlag::Archive);

    // A number written straight into the field is what GetInt gives, but the text does not follow
    // it and stays "75.5".
    fov->intValue = 3;
    EXPECT_EQ(gm->pCvars->GetInt("cl_fov"), 3);
    EXPECT_STREQ(gm->pCvars->GetString("cl_fov"), "75.5");

    engine.commands.Run("reset cl_fov");
    engine.commands.Run("cl_fov");
    EXPECT_THAT(TakeLog(), ElementsAre("CL_FOV = \"90\""));
}

TEST_F(HostConsole, UnknownAndEmptyNamesAreSafe) {
    gm->pCvars->SetString("", "x");
    // The cast gives all three elements one type; a bare nullptr would keep the type of the list
    // from being deduced.
    for (const char* name : {"", "nobody", static_cast<const char*>(nullptr)}) {
        gm->pCvars->Reset(name);
        EXPECT_STREQ(gm->pCvars->GetString(name), "");
        EXPECT_EQ(gm->pCvars->Find(name), nullptr);
    }
}

TEST_F(HostConsole, LinesRunAtOnceOrInTheNextFrame) {
    // The first argument is at index 1. Round brackets make one argument of several words, so "say
    // (one word)" prints "one word".
    gm->pCommands->AddCommand("say", [](CVarsContainer* args) { gm->Printf("%s\n", (*args)[1].GetString()); });
    gm->pCommands->ExecuteText("say (one word)");
    // Unlike say, echo prints the rest of the line as it stands, with both spaces and the
    // brackets.
    gm->pCommands->ExecuteText("echo a,  (b)", ExecMode::Script);
    // Now runs the line inside the call, so it is logged ahead of the two that were queued before
    // it.
    gm->pCommands->ExecuteText("SAY now", ExecMode::Now);
    EXPECT_THAT(TakeLog(), ElementsAre("now"));
    engine.BeginFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("one word", "a,  (b)"));

    engine.commands.RemoveModuleCommands();
    EXPECT_FALSE(engine.commands.Run("say gone"));
    EXPECT_TRUE(engine.commands.Run("echo kept"));
    EXPECT_THAT(TakeLog(), ElementsAre("Unknown command 'say'", "kept"));
}

TEST_F(HostConsole, LoopsOfCommandsAndFilesEnd) {
    // The command queues itself while the queue is being run. A frame may run just what was
    // waiting when it began, or BeginFrame would not return; one "again" is left for the next
    // frame.
    gm->pCommands->AddCommand("again", [](CVarsContainer*) { gm->pCommands->ExecuteText("again"); });
    gm->pCommands->ExecuteText("again");
    engine.BeginFrame();
    EXPECT_THAT(engine.commands.GetQueued(), ElementsAre("again"));

    // The comment, the blank line and the CRLF endings must not disturb the lines that follow. The
    // last line runs the file from within itself, so the limit on depth ends it, with a single
    // message.
    WriteFile("loop.cfg", "// comment\r\n\r\ng_developer 2\r\nexec loop.cfg");
    engine.commands.Run("exec loop.cfg");
    EXPECT_STREQ(gm->pCvars->GetString("g_developer"), "2");
    EXPECT_THAT(TakeLog(), ElementsAre("Can't run 'loop.cfg': files run by exec go 16 deep at most"));
}

// Depth alone would let a file that runs itself on two lines run 65,535 times, and on three 3^16 times.
TEST_F(HostConsole, OneExecRunsAtMost256FilesHoweverOftenTheyRunThemselves) {
    for (const int selfRuns : {2, 3}) {
        std::string text = "echo run";
        for (int line = 0; line < selfRuns; ++line) text += "\nexec fan.cfg";
        WriteFile("fan.cfg", text);
        // The second round shows that the count starts anew with each exec from outside: it gets
        // its 256 files as well.
        for (int exec = 0; exec < 2; ++exec) {
            engine.commands.Run("exec fan.cfg");
            const Lines log = TakeLog();
            EXPECT_EQ(std::ranges::count(log, "run"), 256) << selfRuns << " lines, exec " << exec;
            EXPECT_THAT(log, testing::Contains("Can't run 'fan.cfg': one exec runs 256 files at most")) << selfRuns;
        }
    }
}

TEST_F(HostConsole, CompletesCommandsAndVariablesInOrder) {
    // By name it falls between the variables, so the result shows commands and variables merged
    // into one order.
    engine.commands.Add("cl_vol_mute", [](CVarsContainer&) {});
    // Being empty, it makes the first call below start the search; once it holds a name, the calls
    // go on from there until null ends the loop.
    Lines names;
    while (const char* name = gm->pCommands->CompleteCommand("CL_VOL", names.empty())) names.push_back(name);
    EXPECT_THAT(names, ElementsAre("cl_vol_ambient", "cl_vol_mute", "cl_vol_snd", "cl_vol_stream"));
}

TEST_F(HostConsole, ListsTheCommandsAndVariablesThatBeginWithAText) {
    engine.commands.Add("cl_vol_mute", [](CVarsContainer&) {});
    engine.commands.Run("cvarlist CL_VOL");
    EXPECT_THAT(TakeLog(),
                ElementsAre("cl_vol_ambient \"1\"", "cl_vol_snd \"1\"", "cl_vol_stream \"1\"", "3 variables"));
    engine.commands.Run("cmdlist cl_");
    EXPECT_THAT(TakeLog(), ElementsAre("cl_vol_mute", "1 command"));
    engine.commands.Run("cmdlist nothing");
    EXPECT_THAT(TakeLog(), ElementsAre("0 commands"));

    engine.commands.Run("cmdlist");
    const Lines all = TakeLog();
    EXPECT_THAT(all, testing::IsSupersetOf({"bind", "cmdlist", "cvarlist", "cl_vol_mute", "echo"}));
    // The count is the last line and leaves itself out: 41 lines would end in "40 commands".
    EXPECT_EQ(all.back(), std::to_string(all.size() - 1) + " commands");
}

/// What the module's console was given to print.
class ConsoleLines final : public IConsole {
public:
    void SetMiniConsole(bool) override {}
    void SetActive(bool) override {}
    bool IsActive() const override { return false; }
    void Print(const char16_t* text) override { lines.push_back(WideToAnsi(text)); }
    void KeyEvent(const char16_t*) override {}
    void Frame() override {}
    void PumpMessages() override {}
    void Clear() override {}

    std::vector<std::string> lines;
};

TEST_F(HostConsole, DeveloperLinesReachTheConsoleOnlyForADeveloper) {
    ConsoleLines console;
    engine.log.console = &console;
    for (const int developer : {0, 1}) {
        gm->pCvars->SetInt("g_developer", developer);
        gm->Printf("plain %d", developer);
        gm->DPrintf("developer %d", developer);
        gm->pLog->Printf(LogKind::Trace, "trace %d", developer);
    }
    // The log holds the address of a local, so it is taken back before the local goes; lines
    // logged while the fixture is torn down would otherwise reach a destroyed object.
    engine.log.console = nullptr;
    // The trace lines are missing here at both settings, while the log below has all six lines
    // whatever the setting.
    EXPECT_THAT(console.lines, ElementsAre("plain 0", "plain 1", "developer 1"));
    EXPECT_THAT(TakeLog(), ElementsAre("plain 0", "developer 0", "trace 0", "plain 1", "developer 1", "trace 1"));
}

}  // namespace
