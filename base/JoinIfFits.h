#pragma once

#include "base/FixedString.h"

/// Both texts or, unless they stay below the capacity of `Joined` together, the first alone: a part of a path is never
/// cut.
template <class Joined = XString>
constexpr Joined JoinIfFits(std::string_view first, std::string_view second) {
    Joined joined = first;
    if (first.size() + second.size() < Joined::kMaxLength) joined.Append(second);
    return joined;
}
