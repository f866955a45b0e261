#pragma once

#include <string_view>
#include <vector>

#include "base/SmartStr.h"

// The paths and masks of the file dialogs. Both '/' and '\' separate; only '/' is added.

/// Puts the system's separator between the two unless the folder is empty or ends in one.
TSmartStr JoinPath(std::string_view folder, std::string_view name);
/// Empty above a relative path of one part. The root is its own parent.
TSmartStr ParentPath(std::string_view folder);

/// Whether one of the masks, which ';' separates, matches, without regard to the case of ASCII letters. A mask need
/// not reach the end of the name: "*.cff" also matches "a.cffbak", and an empty one matches all.
bool MatchMaskList(std::string_view name, std::string_view masks);

struct FileFilter {
    std::string_view description;
    std::string_view mask;
};

/// Adds the pairs of "description|mask|description|mask" to `filters`. False when something is left that is no pair.
bool ParseFilterText(std::string_view text, std::vector<FileFilter>& filters);
