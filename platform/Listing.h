#pragma once

#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

// Shared by the sources of this layer; everyone else uses FileSystem.h.

namespace platform {

/// Up to and with the last separator; empty when there is none.
std::string_view FolderPart(std::string_view path);

bool IsDotName(std::string_view name);

/// Into the order of ListFolder.
void SortListing(std::vector<FolderEntry>& entries);

}  // namespace platform
