#pragma once

#include <cstdint>

#include "base/Flags.h"

/// The side to which a control docks in its parent, or on which a text or a picture lies in its rectangle.
enum class TAlign : uint8_t { none, top, left, bottom, right, client, center, absolute_center };

enum class StdAlignFlag : uint16_t {
    keep_aspect = 1,
    scale_if_larger = 2,
    scale_if_smaller = 4,
};
KAVLO_FLAGS(StdAlignFlag);
using TStdAlignFlags = Flags<StdAlignFlag>;

/// The placement of a text or a picture in a rectangle.
struct TStdAlign {
    constexpr bool operator==(const TStdAlign&) const = default;

    TAlign horz = TAlign::none;
    TAlign vert = TAlign::none;
    TStdAlignFlags flags;
};
