#pragma once

#include <cstdint>

/// 32 bits wide in form files, but only the low byte counts.
enum class TCheckBoxState : int32_t { unchecked = 0, checked = 1, grayed = 2 };

constexpr TCheckBoxState SignificantPart(TCheckBoxState state) {
    return static_cast<TCheckBoxState>(static_cast<uint8_t>(state));
}

/// The low byte of `state` under the upper bits of `stored`, which a form file may have set and which are kept.
constexpr TCheckBoxState WithSignificantPart(TCheckBoxState stored, TCheckBoxState state) {
    const auto upper = static_cast<uint32_t>(stored) & ~0xffu;
    return static_cast<TCheckBoxState>(upper | static_cast<uint8_t>(state));
}

/// What a click makes of a state.
constexpr TCheckBoxState NextCheckState(TCheckBoxState state, bool allowGrayed) {
    using enum TCheckBoxState;
    if (SignificantPart(state) == unchecked) return checked;
    return allowGrayed && SignificantPart(state) == checked ? grayed : unchecked;
}
