/*
 * Runs a four-line Lua script under the debugger and checks where it pauses and which variables
 * are set by then. Each test writes the script anew, calls Start with a line to stop at or 0 for
 * none, and then calls Run, with StepOver or Continue to leave a break. Run gives the line it
 * stopped before, or nullopt when there is no new stop.
 */
#include "host/services/game/ScriptDebugger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "tests/support/TemporaryFolder.h"

namespace {

constexpr const char* kScript = "areas/test/lua/doors.lua";

class ScriptDebuggerTest : public testing::Test {
protected:
    ScriptDebuggerTest() {
        EXPECT_TRUE(platform::CreateParentFolders(kScript));
        // The value of count shows how far a run got: 1 after the first line, 4 only after the
        // last.
        EXPECT_TRUE(platform::ReplaceFile(kScript, "count = 1\r\n-- note = 2\r\ndoor = \"gate\"\r\ncount = 4\r\n"));
    }

    TemporaryFolder folder;
    host::ScriptDebugger scripts;
};

TEST_F(ScriptDebuggerTest, RunsToItsEndAndSetsVariables) {
    ASSERT_TRUE(scripts.Start(kScript, 0));
    EXPECT_EQ(scripts.Run(), std::nullopt);
    EXPECT_FALSE(scripts.IsRunning());
    EXPECT_STREQ(scripts.GetVariable("count"), "4");
    EXPECT_STREQ(scripts.GetVariable("door"), "\"gate\"");
    EXPECT_EQ(scripts.GetVariable("note"), nullptr);
    EXPECT_FALSE(scripts.Start("areas/test/lua/none.lua", 0));
}

TEST_F(ScriptDebuggerTest, StopsBeforeTheLineAndStepsOneAtATime) {
    ASSERT_TRUE(scripts.Start(kScript, 3));
    EXPECT_EQ(scripts.Run(), 3);
    EXPECT_TRUE(scripts.IsInBreak());
    EXPECT_EQ(scripts.Run(), std::nullopt);
    EXPECT_EQ(scripts.GetVariable("door"), nullptr);

    scripts.StepOver();
    EXPECT_FALSE(scripts.IsInBreak());
    EXPECT_EQ(scripts.Run(), 4);
    EXPECT_STREQ(scripts.GetVariable("door"), "\"gate\"");
    EXPECT_STREQ(scripts.GetVariable("count"), "1");

    scripts.Continue();
    EXPECT_EQ(scripts.Run(), std::nullopt);
    EXPECT_STREQ(scripts.GetVariable("count"), "4");
}

TEST_F(ScriptDebuggerTest, BreakPointsMatchTheScriptWithoutRegardToCase) {
    scripts.AddBreakPoint(2, "AREAS/test/lua/doors.lua");
    scripts.AddBreakPoint(4, "areas/test/lua/other.lua");
    const LuaBreakPointTable& table = *scripts.GetBreakPoints();
    // A new break point goes to the front of the chain: record 1 leads to record 0, which ends it.
    ASSERT_EQ(table.first, 1);
    EXPECT_EQ(table.records[1].next, 0);
    EXPECT_EQ(table.records[0].next, kNoBreakPoint);
    EXPECT_STREQ(table.records[0].script, "AREAS/test/lua/doors.lua");

    ASSERT_TRUE(scripts.Start(kScript, 0));
    EXPECT_EQ(scripts.Run(), 2);
    scripts.Continue();
    EXPECT_EQ(scripts.Run(), std::nullopt);
}

}  // namespace
