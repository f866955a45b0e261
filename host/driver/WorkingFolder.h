#pragma once

#include <string>

namespace host {

/// Copies into `folder` the files of `gameData` that it lacks, and renews the copies that nobody has written to.
/// Both paths are native. Throws HostError.
void FillWorkingFolder(const std::string& folder, const std::string& gameData);

/// Makes `folder` the current one, and tells the module to keep the user's files there too. Throws HostError.
void EnterWorkingFolder(const std::string& folder);

}  // namespace host
