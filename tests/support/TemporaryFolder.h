#pragma once

#include <string>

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
