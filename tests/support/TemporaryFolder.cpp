#include "tests/support/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/Path.h"

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
    : m_Path(fs::temp_directory_path() / "kavlo-test-XXXXXX"), m_PreviousFolder(fs::current_path()) {
    if (!mkdtemp(m_Path.data())) throw std::system_error(errno, std::generic_category(), m_Path);
    fs::current_path(m_Path);
    platform::ReleasePathCache();
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::current_path(m_PreviousFolder, ignored);
    fs::remove_all(m_Path, ignored);
}
