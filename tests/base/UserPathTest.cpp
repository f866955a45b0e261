#include "base/UserPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Text.h"
#include "platform/Environment.h"
#include "tests/support/TemporaryFolder.h"

#ifdef _WIN32
#include <shlobj.h>
#include <windows.h>
#endif

namespace {

/// Runs in a child process, since the developer switch is read only once. The exit code says whether the user path is
/// `expected`; the path itself goes to the error output.
[[noreturn]] void CheckUserPath(const char* developerSwitch, const std::optional<std::string>& documents,
                                const std::string& expected) {
    platform::WriteEnvironment("tovanquelis2_dev_vers", developerSwitch);
    if (documents) platform::WriteEnvironment("XDG_DOCUMENTS_DIR", documents->c_str());
    const std::string made = MakeUserPath("saves\\a");
    std::fprintf(stderr, "[%s]\n", made.c_str());
    std::_Exit(made == expected ? 0 : 1);
}

struct Row {
    const char* developerSwitch;
    std::optional<std::string> documents;  ///< where the environment moves the Documents folder
    std::string expected;
};

#ifdef _WIN32
// The shell's own folder: Wine makes one that is moved as a link to the user's home, which no test may touch.
std::vector<Row> Rows() {
    char documents[MAX_PATH] = {};
    EXPECT_TRUE(SHGetSpecialFolderPathA(nullptr, documents, CSIDL_PERSONAL, FALSE));
    const std::string underDocuments = std::string(ToForwardSlashes(documents)) + "/TQ2/saves/a";
    return {{"0", std::nullopt, underDocuments}, {"11", std::nullopt, underDocuments}, {"1", std::nullopt, "saves\\a"}};
}
#else
std::vector<Row> Rows() {
    const std::string documents = MakeUniqueFolder(testing::TempDir() + "kavlo-documents-");
    std::filesystem::remove(documents);
    const std::string underDocuments = documents + "/TQ2/saves/a";
    return {{"0", documents, underDocuments},
            {"11", documents, underDocuments},
            {"1", documents, "saves\\a"},
            {"0", "/dev/null/documents", "saves\\a"}};
}
#endif

TEST(UserPath, LiesUnderDocumentsUnlessSwitchedOffOrUnavailable) {
    const std::vector<Row> rows = Rows();
    for (const Row& row : rows) {
        EXPECT_EXIT(CheckUserPath(row.developerSwitch, row.documents, row.expected), testing::ExitedWithCode(0), "")
            << row.developerSwitch << " " << row.documents.value_or("the shell's");
    }
    if (rows.front().documents) std::filesystem::remove_all(*rows.front().documents);
}

}  // namespace
