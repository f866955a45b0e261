#pragma once

#include <array>
#include <cstdint>

#include "Quib/Controls/ControlFlags.h"

class CBaseControl;

/// A row's fields that a `RowStack` depends on: the 32 bytes from `pos` in which `CBaseControl` holds the place, the
/// size, the drawing and state flags, the abilities and the docking side of a control, with the padding after them.
struct RowFields {
    static RowFields Of(const CBaseControl& row);
    /// The whole of the place, the size and the docking side, and these bits of the flags and abilities.
    static RowFields Mask(TControlDrawFlags drawing, TControlStateFlags states, TControlAbilities abilities);

    std::array<uint32_t, 8> words;
};

/// Whether each of `count` rows, the entries of their parent's list of children, has the `kept` fields wherever `mask`
/// has bits.
using RowsMatch = bool (*)(void* const* rows, const RowFields* kept, int count, const RowFields& mask);

/// The compare in vectors of 16 bytes, which every processor that the module runs on has.
bool RowsMatchBy16(void* const* rows, const RowFields* kept, int count, const RowFields& mask);
/// The compare in the widest vectors that this processor has.
RowsMatch WidestRowsMatch();
