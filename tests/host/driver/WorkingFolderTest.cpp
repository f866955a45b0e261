/*
 * Checks that filling a working folder a second time brings over new and changed data files but
 * keeps a file that was edited there since the first fill.
 */
#include "host/driver/WorkingFolder.h"

#include "tests/support/EngineRig.h"

namespace host {
namespace {

using WorkingFolderTest = EngineTest;

TEST_F(WorkingFolderTest, FollowsTheGameDataExceptWhereTheUserHasWritten) {
    WriteFile("data/ui/plain.form", "first");
    WriteFile("data/ui/edited.form", "first");
    FillWorkingFolder("game", "data");

    // Has to come between the two fills: the file now differs from what the first one left.
    WriteFile("game/ui/edited.form", "mine");
    for (const char* file : {"data/ui/plain.form", "data/ui/edited.form", "data/new.hud"}) WriteFile(file, "second");
    FillWorkingFolder("game", "data");

    EXPECT_EQ(ReadFile("game/ui/plain.form"), "second");
    EXPECT_EQ(ReadFile("game/ui/edited.form"), "mine");
    EXPECT_EQ(ReadFile("game/new.hud"), "second");
}

}  // namespace
}  // namespace host
