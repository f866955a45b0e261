/*
 * Runs a console in a child process and then looks, from the parent, at what it left under a
 * temporary documents folder. The log is written only if the user folder already exists, and each
 * run replaces the old one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cl/core/console/Console.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "tests/support/CoreRig.h"
#include "tests/support/TemporaryFolder.h"

namespace {

/// Runs in a child process, since the developer switch is read only once: starts and ends a console whose log goes to
/// the user folder under `documents`.
[[noreturn]] void RunConsole(const std::string& documents) {
    {
        // Set before the rig is built, so that whatever looks up the folder finds the temporary
        // one.
        platform::WriteEnvironment("XDG_DOCUMENTS_DIR", documents.c_str());
        const CoreRig rig;
        platform::WriteEnvironment("tovanquelis2_dev_vers", "0");
        Console console;
        console.Print(u"started");
    }
    // The block above has ended, so console and rig are destroyed before the process exits without
    // running static destructors.
    std::_Exit(0);
}

class ConsoleLog : public testing::Test {
protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "Windows has the shell's Documents folder, and Wine makes one that is moved as a link to the "
                        "user's home, where no test may write";
#endif
        documents = MakeUniqueFolder(testing::TempDir() + "kavlo-documents-");
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp, when the path is still empty.
        if (!documents.empty()) std::filesystem::remove_all(documents);
    }

    std::string documents;
};

TEST_F(ConsoleLog, IsNotStartedWhereTheUserFolderIsMissing) {
    EXPECT_EXIT(RunConsole(documents), testing::ExitedWithCode(0), "");
    // The console must not create the folder either.
    EXPECT_FALSE(platform::Exists(documents + "/TQ2"));
}

TEST_F(ConsoleLog, StartsEmptyInTheUserFolder) {
    const std::string log = documents + "/TQ2/kavlo.log";
    ASSERT_TRUE(platform::CreateParentFolders(log));
    ASSERT_TRUE(platform::ReplaceFile(log, "the last run\n"));
    EXPECT_EXIT(RunConsole(documents), testing::ExitedWithCode(0), "");
    EXPECT_EQ(platform::ReadWholeFile(log), "started\n");
}

}  // namespace
