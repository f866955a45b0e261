#include "base/UserPath.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Environment.h"

namespace {

/// Runs in a child process, since the developer switch is read only once.
[[noreturn]] void PrintUserPath(const char* developerSwitch, const char* documents) {
    platform::WriteEnvironment("tovanquelis2_dev_vers", developerSwitch);
    platform::WriteEnvironment("XDG_DOCUMENTS_DIR", documents);
    std::fprintf(stderr, "[%s]", MakeUserPath("saves\\a"));
    std::_Exit(0);
}

TEST(UserPath, LiesUnderDocumentsUnlessSwitchedOffOrUnavailable) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has the shell's Documents folder, not the environment's";
#endif
    const struct {
        const char* developerSwitch;
        const char* documents;
        const char* pattern;
    } rows[] = {
        {"0", "/tmp", R"(\[/tmp/TQ2/saves/a\])"},
        {"11", "/tmp", R"(\[/tmp/TQ2/saves/a\])"},
        {"1", "/tmp", R"(\[saves\\a\])"},
        {"0", "/dev/null/documents", R"(\[saves\\a\])"},
    };
    for (const auto& row : rows) {
        EXPECT_EXIT(PrintUserPath(row.developerSwitch, row.documents), testing::ExitedWithCode(0), row.pattern);
    }
}

}  // namespace
