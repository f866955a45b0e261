#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <random>
#include <string>

#include "platform/Path.h"

namespace fs = std::filesystem;

namespace {

/// A new folder of a name that no other test process takes at the same time.
std::string CreateUniqueFolder() {
    std::random_device seed;
    std::mt19937_64 numbers(seed());
    while (true) {
        const fs::path folder = fs::temp_directory_path() / ("kavlo-test-" + std::to_string(numbers() % 1'000'000'000));
        if (fs::create_directory(folder)) return folder.string();
    }
}

}  // namespace

TemporaryFolder::TemporaryFolder() : m_Path(CreateUniqueFolder()), m_PreviousFolder(fs::current_path().string()) {
    fs::current_path(m_Path);
    platform::ReleasePathCache();
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::current_path(m_PreviousFolder, ignored);
    fs::remove_all(m_Path, ignored);
}
