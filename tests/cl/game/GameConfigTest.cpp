/*
 * Reads, changes and writes the game configuration, a text file with a client and a server section
 * of names and quoted values. Read puts a text on disk and loads it through the game object,
 * replacing what was loaded before. The tests then query variables by section and look at the log,
 * the console commands and the written file.
 */
#include "base/UserPath.h"
#include "tests/cl/game/GameFixture.h"

namespace {

using namespace testing;
using enum ConfigSection;

// The client's name holds a brace and the word server inside its quotes, so a search for the
// section that ignored quotes would stop there. Tabs and the blank line match the writer's layout
// exactly.
constexpr std::string_view kFile =
    "game_config\n{\n\tclient\n\t{\n\t\tname\t\"a server { b\"\n\t\tserver\t\"near\"\n\t}\n\n"
    "\tserver\n\t{\n\t\tname\t\"arena\"\n\t\tlimit\t\"20\"\n\t}\n}\n";

class Config : public GameTest {
protected:
    void Read(std::string_view text) {
        WriteFile("game.cfg", text);
        game.ReadGameConfig("game.cfg");
    }
};

TEST_F(Config, IsWrittenAsItWasRead) {
    Read(kFile);
    EXPECT_EQ(game.GetGameConfigVarCount(Server), 2);
    XString name, value;
    EXPECT_FALSE(game.GetGameConfigVar(Server, 2, &name, &value));

    game.WriteGameConfig("new/game.cfg");
    EXPECT_EQ(ReadFile(MakeUserPath("new/game.cfg")), kFile);
}

TEST_F(Config, AMissingSectionOrFileIsEmpty) {
    // Both closing braces are missing, and client appears as a variable name within server, which
    // must not count as a section.
    Read("game_config\r\n{\r\n server\r\n {\r\n client \"1\"\r\n");
    EXPECT_EQ(game.GetGameConfigVarCount(Client), 0);
    EXPECT_STREQ(game.FindGameConfigVar(Server, "client"), "1");

    // Only the first section of each name is read.
    Read("client { a \"1\" } client { b \"2\" } server { c \"3\" } server { d \"4\" }");
    EXPECT_EQ(game.GetGameConfigVarCount(Client), 1);
    EXPECT_EQ(game.FindGameConfigVar(Client, "b"), nullptr);
    EXPECT_EQ(game.GetGameConfigVarCount(Server), 1);

    game.ReadGameConfig("missing.cfg");
    EXPECT_THAT(TakeLog(), Contains("Can't open game config file"));
    EXPECT_EQ(game.GetGameConfigVarCount(Server), 0);
}

TEST_F(Config, AFileThatCannotBeWrittenIsReportedAndLeavesWhatWasThere) {
    Read(kFile);
    WriteFile(MakeUserPath("taken"), "kept");
    game.WriteGameConfig("taken/game.cfg");  // a folder that is a file
    game.WriteGameConfig("");                // the user folder itself
    EXPECT_THAT(TakeLog(host::LogChannel::Warning),
                ElementsAre(HasSubstr("Can't write game config file"), HasSubstr("Can't write game config file")));
    EXPECT_EQ(ReadFile(MakeUserPath("taken")), "kept");
}

TEST_F(Config, OnlyASafeChangeOfAClientVariableIsAnnounced) {
    Read(kFile);
    // The first value is announced and the second is no change. The last three are refused with a
    // warning: an unbalanced bracket would end the command's argument early, and a line break or a
    // quote is not accepted either.
    for (const char* value : {"Ann (2)", "Ann (2)", "a) (b", "a\nexit", "a\"b"})
        game.UpdateGameConfigVar("name", value);
    // A server variable changes as well, but without a command.
    game.UpdateGameConfigVar("limit", "30");

    EXPECT_THAT(TakeCommands(), ElementsAre("update_cfg_var (name) (Ann (2))"));
    EXPECT_THAT(TakeLog(host::LogChannel::Warning), SizeIs(3));
    EXPECT_STREQ(game.FindGameConfigVar(Client, "name"), "Ann (2)");
    EXPECT_STREQ(game.FindGameConfigVar(Server, "name"), "arena");
    EXPECT_STREQ(game.FindGameConfigVar(Server, "limit"), "30");
}

}  // namespace
