#pragma once

#include <string>

/// Makes a new, empty folder whose native path is `prefix` and a few random letters, and returns that path. Throws
/// std::filesystem::filesystem_error.
std::string MakeUniqueFolder(const std::string& prefix);

/// An empty folder that is the process's working folder while this object lives, and is then removed.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Absolute, without a closing separator.
    const std::string& GetPath() const { return m_Path; }

private:
    std::string m_Path;
    std::string m_PreviousFolder;
};
