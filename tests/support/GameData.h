#pragma once

#include <string>
#include <string_view>

/// Copies a file of the sample game's data, as the host would find it, into the working folder.
void CopyGameData(std::string_view path);
