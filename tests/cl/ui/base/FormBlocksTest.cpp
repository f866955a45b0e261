#include "base/Format.h"
#include "tests/cl/ui/FormRig.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

class FormBlocks : public FormTest {
protected:
    /// Shows a form that runs the commands on activation.
    void Run(std::string_view commands, std::string_view sections = "") {
        manager->RemoveCustomForms();
        Show(Format("text t { x 3 y 9 text \"On\" }\nblock on_activate form {\n%s\n}\n%s", commands, sections));
    }
};

TEST_F(FormBlocks, AConditionGuardsTheNextCommand) {
    game.clientConfig = {{"both", "client"}};
    game.serverConfig = {{"both", "server"}, {"limit", "5"}};
    const struct {
        const char* condition;
        bool holds;
    } rows[] = {
        {"if_prop_eq t x 3", true},
        {"if_prop_eq t x y", false},
        {"if_prop_neq t x 3", false},
        {"if_prop_less t x y", true},
        {"if_prop_less t x 3", false},
        {"if_prop_greater t x -1", true},
        {"if_prop_greater t x 3", false},
        {"if_prop_eq_s t text On", true},
        {"if_prop_eq_s t text on", false},
        {"if_prop_neq_s t text text", false},
        {"if_prop_eq nobody x 1", true},
        {"if_var_eq cl_msgbox_max_width 500", true},
        {"if_var_neq cl_msgbox_max_width 500", false},
        {"if_var_eq no_such_variable 1", true},
        {"if_config_var_eq both client", true},
        {"if_config_var_neq limit 5", false},
        {"if_config_var_eq absent 1", false},
    };
    for (const auto& row : rows) {
        Run(Format("%s\nexecute guarded\nexecute after", row.condition));
        EXPECT_EQ(TakeCommands(), row.holds ? (Lines{"guarded", "after"}) : Lines{"after"}) << row.condition;
    }
}

TEST_F(FormBlocks, CommandsChangeProperties) {
    game.serverConfig = {{"limit", "5"}};
    const struct {
        const char* commands;
        const char* property;
        const char* expected;
    } rows[] = {
        {"change_prop t text \"two words\"", "text", "two"},
        {"change_prop t text $gamemode_name", "text", ""},
        {"inc_prop t x", "x", "4"},
        {"inc_prop t x y", "x", "4"},
        {"inc_prop t y x", "y", "3"},
        {"inc_prop t x nothing", "x", "3"},
        {"dec_prop t int0", "int0", "-1"},
        {"dec_prop t x y", "x", "9"},
        {"change_prop t x 2147483647\ninc_prop t x", "x", "2147483647"},
        {"change_prop t x -2147483648\ndec_prop t x", "x", "-2147483648"},
        {"copy_prop t text t y", "text", "9"},
        {"set_var r_gamma 1.2\nset_prop_var t text r_gamma", "text", "1.2"},
        {"set_var_prop r_gamma t y\nset_prop_var t x r_gamma", "x", "9"},
        {"set_prop_from_config_var t x limit", "x", "5"},
        {"set_prop_from_config_var t text absent", "text", ""},
        {"set_config_var t y mine\nset_prop_from_config_var t x mine", "x", "9"},
        {"inc_prop t x\nupdate_form_data nothing test", "x", "3"},
        {"end_block\ninc_prop t x", "x", "3"},
    };
    for (const auto& row : rows) {
        Run(row.commands);
        EXPECT_EQ(Value("t", row.property), row.expected) << row.commands;
    }
}

TEST_F(FormBlocks, FaultsAreReported) {
    const struct {
        const char* command;
        const char* message;
        bool goesOn;
    } rows[] = {
        {"change_prop t z 1", "CForm::ExecuteCommand : There's no property 'z' or control 't'", true},
        {"if_var_neq nope 1", "CForm::ExecuteCommand : There's no CVar 'nope'", true},
        {"runwait_trans nope 1", "CForm::ExecuteCommand : can't start transition 'nope 1'", true},
        {"on_prop t x L a b", "WARNING: value of property 'L' (3) exceeds number of cases (2)", true},
        {"stop_transition $0", "Incorrect parameter number '0' in block for 'form'", true},
        {"fade_start", "Unrecognized command", false},
    };
    for (const auto& row : rows) {
        Run(Format("%s\nexecute after", row.command));
        EXPECT_THAT(TakeLog(), Contains(row.message));
        EXPECT_EQ(!TakeCommands().empty(), row.goesOn) << row.command;
    }
}

TEST_F(FormBlocks, AScriptSetsOnlyAPictureOrASoundInsideTheGame) {
    Run("change_prop b image ../outside/picture\nchange_prop c image C:/picture\nchange_prop d image "
        "textures/ui/inside\nchange_prop b click_sound /outside/click.xsa\nchange_prop c over_sound waves/ui/inside",
        "button b { image \"textures/ui/first\" click_sound \"waves/ui/first\" }\nbutton c { }\nbutton d { }");
    EXPECT_THAT(TakeLog(),
                IsSupersetOf({
                    R"(ui/test.form, line 5: "../outside/picture" lies outside the game's folder and is not used)",
                    R"(ui/test.form, line 6: "C:/picture" lies outside the game's folder and is not used)",
                    R"(ui/test.form, line 8: "/outside/click.xsa" lies outside the game's folder and is not used)",
                }));
    EXPECT_EQ(Value("b", "image"), "textures/ui/first");
    EXPECT_NE(Value("c", "image"), "C:/picture");
    EXPECT_EQ(Value("d", "image"), "textures/ui/inside");
    EXPECT_EQ(Value("b", "click_sound"), "waves/ui/first");
    EXPECT_EQ(Value("c", "over_sound"), "waves/ui/inside");
}

TEST_F(FormBlocks, ACalledBlockIsWaitedFor) {
    Run("call_block sub one\non_prop t int0 L case0 case1\nexecute done",
        "block direct_exec sub {\nexecute $0 $1\n}\nblock direct_exec case0 {\nexecute first case\n}");
    EXPECT_THAT(TakeCommands(), ElementsAre("sub one"));
    Frame();
    EXPECT_THAT(TakeCommands(), ElementsAre("done", "first case"));
}

TEST_F(FormBlocks, ABlockThatRestartsItselfRunsOnceAFrame) {
    Run("run_block loop", "block direct_exec loop {\ninc_prop t int0\nrun_block loop\n}");
    Frame();
    Frame();
    EXPECT_EQ(Value("t", "int0"), "3");

    Run("execute once\nactivate_form test\nexecute never");
    Frame();
    EXPECT_THAT(TakeCommands(), ElementsAre("once", "once"));
}

/// Gives each command of its block the result that stands at the command's place.
class ResultsByPlace : public CForm {
public:
    explicit ResultsByPlace(std::vector<CommandResult> results) : m_results(std::move(results)) {
        FormBlock& block = blocks.Emplace();
        block.type = EEvent::DirectExec;
        block.element = "b";
        for (int place = 0; place < static_cast<int>(m_results.size()); ++place) block.commands.Emplace().line = place;
    }

    CommandResult ExecuteCommand(const FormBlockCommand& command) override {
        ran.push_back(command.line);
        // A runner that is stuck on one command ends here instead of hanging the test.
        return ran.size() > 10 ? CommandResult::End : m_results[static_cast<size_t>(command.line)];
    }

    std::vector<int> ran;

private:
    std::vector<CommandResult> m_results;
};

TEST_F(FormBlocks, TheRunnerActsOnEachResult) {
    constexpr auto kNext = CommandResult::Next;
    constexpr auto kSkip = CommandResult::Skip;
    const auto kOther = static_cast<CommandResult>(7);
    const struct {
        std::vector<CommandResult> results;
        std::vector<int> ran;
    } rows[] = {
        {{kNext, kOther, kNext}, {0, 1, 2}},
        {{kNext, kSkip, kNext}, {0, 1}},
    };
    for (const auto& row : rows) {
        ResultsByPlace results(row.results);
        ASSERT_TRUE(results.ExecuteBlock(EEvent::DirectExec, "b"));
        results.Update();
        EXPECT_EQ(results.ran, row.ran);
        EXPECT_FALSE(results.blocks.First()->running);
        EXPECT_EQ(results.blocks.First()->position, 0);
    }
}

TEST_F(FormBlocks, AWaitingBlockEndsWhenItsCommandsAreDeleted) {
    Run("inc_prop t x\nrunwait_trans slow", "transition slow { duration 9 }");
    form->blocks.First()->commands.RemoveAt(1);
    Frame();
    EXPECT_FALSE(form->blocks.First()->running);
}

TEST_F(FormBlocks, AWaitedTransitionThatIsRemovedIsReported) {
    Run("runwait_trans slow\nexecute after", "transition slow { duration 9 }");
    EXPECT_THAT(TakeCommands(), IsEmpty());
    form->RemoveTransition(*form->FindTransition("slow"));
    Frame();
    EXPECT_THAT(TakeLog(), Contains("CForm::ExecuteCommand : can't start transition 'slow'"));
    EXPECT_THAT(TakeCommands(), ElementsAre("after"));
}

TEST_F(FormBlocks, APieceThatDoesNotFitIsLeftOutOfTheLine) {
    const std::string big(70, 'x');
    Run("run_block sub " + big, "block direct_exec sub {\nexecute $1 $1 end\n}");
    EXPECT_THAT(TakeCommands(), ElementsAre(big + "  end"));
}

TEST_F(FormBlocks, TheGameRulesNameTitleFormsAndFile) {
    const char* commands = "change_prop t text $gamemode_name\nsave_game_config\nactivate_game_config_form server";
    Run(commands);
    EXPECT_EQ(CurrentName(), "test");
    EXPECT_THAT(game.writtenConfig, IsEmpty());

    WriteFile("server.form", "overlay 1");
    gameSide.rules = {.title = "Free for all", .gameConfigFile = "ffa.cfg", .serverConfigForm = "server.form"};
    engine.cvars.SetString("g_game_cur_rules", "ffa", SetBy::Code);
    Run(commands);
    EXPECT_EQ(Value("t", "text"), "Free for all");
    EXPECT_EQ(game.writtenConfig, "ffa.cfg");
    EXPECT_EQ(CurrentName(), "ffa_server_game_config_form");
    EXPECT_TRUE(manager->IsOverlay());
}

// Transitions

constexpr const char* kSlide = "transition slide { duration 2 action t { x 0 400 } }\n";

TEST_F(FormBlocks, ATransitionRunsUntilJustAfterItsDuration) {
    Run("runwait_trans slide\nexecute done", kSlide);
    EXPECT_EQ(Value("t", "x"), "0");
    Frame(1001);
    EXPECT_EQ(Value("t", "x"), "200");

    form->StartTransition(*form->FindTransition("slide"), "again");
    Frame(1001);
    EXPECT_EQ(Value("t", "x"), "400");
    EXPECT_THAT(TakeCommands(), IsEmpty());
    Frame();
    EXPECT_THAT(TakeCommands(), ElementsAre("done"));
}

TEST_F(FormBlocks, TransitionsJumpToTheirEnds) {
    const struct {
        const char* commands;
        const char* x;
    } rows[] = {
        {"run_transition slide\nstop_transition slide", "400"},
        {"stop_transition slide", "3"},
        {"run_transition instant t", "7"},
        {"run_transition slide\nrun_transition instant t", "7"},
        {"run_transition slide\nrun_transition instant t\nclose_form", "400"},
        // So short that its reciprocal overflows: elapsed 0 times that is no number, which counts as the end.
        {"run_transition blink", "400"},
    };
    for (const auto& row : rows) {
        Run(row.commands, std::string(kSlide) +
                              "transition instant { element $1 { int x 5 7 } }\n"
                              "transition blink { duration 1e-40 action t { x 0 400 } }");
        EXPECT_EQ(Value("t", "x"), row.x) << row.commands;
    }
}

TEST_F(FormBlocks, StartingGivesTheTransitionsPlaceAmongThoseRunning) {
    std::string sections;
    for (int i = 0; i < 65; ++i) sections += Format("transition t%d { duration 9 }\n", i);
    Run("", sections);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(form->StartTransition(*form->GetTransitions()[i], {}), i + 1);
    FormTransition& last = *form->GetTransitions()[64];
    form->StartTransition(last, {});
    EXPECT_FALSE(form->IsRunning(&last));
    EXPECT_EQ(form->StartTransition(*form->GetTransitions()[2], {}), 2);
}

TEST_F(FormBlocks, RemovingARunningTransitionLeavesTheOthersRunning) {
    Run("run_transition first\nrun_transition slide", std::string("transition first { duration 9 }\n") + kSlide);
    form->RemoveTransition(*form->FindTransition("first"));
    Frame(1001);
    EXPECT_EQ(Value("t", "x"), "200");
}

}  // namespace
