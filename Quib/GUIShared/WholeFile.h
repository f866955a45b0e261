#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files of the toolkit's file system. Neither reports a failure: the caller words it.

std::optional<std::string> ReadToolkitFile(const char* name);

/// 0, or -1 when the file cannot be opened or does not take every byte.
int WriteToolkitFile(const char* name, std::string_view bytes);
