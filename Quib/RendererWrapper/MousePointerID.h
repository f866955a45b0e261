#pragma once

#include <cstdint>

/// The standard mouse pointers. An application may register more under other numbers.
enum class TMousePointerID : int32_t {
    none = -1,
    def_arrow = 1,
    hor_size,
    vert_size,
    tl_br_size,
    tr_bl_size,
    move,
    def_hand,
    horz_split,
    vert_split,
    wait,
    system_busy,
};
