#pragma once

#include <cstdint>

/// 32 bits wide in form files, but only the low byte counts.
enum class TCheckBoxState : int32_t { unchecked = 0, checked = 1, grayed = 2 };

constexpr TCheckBoxState SignificantPart(TCheckBoxState state) {
    return static_cast<TCheckBoxState>(static_cast<uint8_t>(state));
}

/// What a click makes of a state.
constexpr TCheckBoxState NextCheckState(TCheckBoxState state, bool allowGrayed) {
    using enum TCheckBoxState;
    if (SignificantPart(state) == unchecked) return checked;
    return allowGrayed && SignificantPart(state) == checked ? grayed : unchecked;
}
