/*
 * Creates a randomly named folder below the system's temporary one, makes it the working folder
 * and undoes both on destruction. The working folder belongs to the whole process, so nested
 * objects must end in reverse order.
 */
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <random>

#include "platform/Path.h"

namespace fs = std::filesystem;

std::string MakeUniqueFolder(const std::string& prefix) {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<size_t> letter(0, kLetters.size() - 1);
    // Only a taken name leads to another round; other errors throw and so end the loop.
    while (true) {
        std::string path = prefix;
        for (int i = 0; i < 6; ++i) path += kLetters[letter(random)];
        // False when the name is taken.
        if (fs::create_directory(path)) return path;
    }
}

TemporaryFolder::TemporaryFolder()
    : m_Path(MakeUniqueFolder((fs::temp_directory_path() / "kavlo-test-").string())),
      m_PreviousFolder(fs::current_path().string()) {
    fs::current_path(m_Path);
    platform::ReleasePathCache();
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The process leaves the folder first, since Windows refuses to remove a working folder. The
    // error codes keep the destructor from throwing.
    fs::current_path(m_PreviousFolder, ignored);
    fs::remove_all(m_Path, ignored);
}
