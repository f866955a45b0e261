#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct stat;

// Shared by the sources of this layer; everyone else uses FileSystem.h.

namespace platform {

/// The native names in a native folder, "." and ".." among them, in byte order. Empty when it cannot be read.
std::vector<std::string> ReadNativeFolder(const std::string& folder);

/// Nanoseconds since 1970.
int64_t ModificationTime(const struct stat& status);

}  // namespace platform
