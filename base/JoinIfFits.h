#pragma once

#include "base/FixedString.h"

/// Both texts or, unless they stay below 127 characters together, the first alone: a part of a path is never cut.
constexpr XString JoinIfFits(std::string_view first, std::string_view second) {
    XString joined = first;
    if (first.size() + second.size() < XString::kMaxLength) joined.Append(second);
    return joined;
}
