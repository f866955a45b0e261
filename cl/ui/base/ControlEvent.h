#pragma once

#include <cstdint>

#include "base/FixedString.h"
#include "base/XVec2.h"

enum class ControlEventId : int32_t {
    Draw = 0,
    Click = 1,
    RightClick = 2,
    FocusGained = 3,
    FocusLost = 4,
    Character = 5,    ///< `arg1` is its UTF-16 code.
    SetCell = 6,      ///< Row `arg1`, column `arg2` takes `text`.
    RebuildRows = 7,  ///< `arg1` is a flag.
    UpdateData = 8,   ///< Back to the script's values, and read the data source.
    ApplyData = 9,    ///< Write to the data source.
    FormDeactivated = 10,
    SelectRow = 11,           ///< Row `arg1`, column `arg2`.
    SelectPermanentRow = 12,  ///< Row `arg1`, column `arg2`.
    ResetToDefaults = 13,
    LeftDown = 14,
    LeftUp = 15,
    RereadSettings = 16,
    DoubleClick = 17,
};

/// What a form tells a control. Fields that an event does not use are 0.
struct ControlEvent {
    ControlEventId id = ControlEventId::Draw;
    int32_t arg1 = 0;
    int32_t arg2 = 0;
    XVec2 pointer = {};  ///< In UI units, for the events of the mouse.
    XStringW text = {};
};
