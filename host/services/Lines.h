#pragma once

#include <string_view>
#include <vector>

namespace host {

/// The text without the white space around it.
std::string_view Trimmed(std::string_view text);

/// The trimmed lines of a text, but for those that are empty or begin with //.
std::vector<std::string_view> ContentLines(std::string_view text);

}  // namespace host
