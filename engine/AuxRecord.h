#pragma once

#include <cstddef>
#include <cstdint>

#include "base/FixedString.h"

/// What the client knows of a player, by player number. Of the six values it reads only value2.
struct AuxRecord {
    bool HasOwnModel() const { return value2 != -1; }

    XString name;
    XString gender;  ///< "female", "neutral", or anything else for male.
    int32_t value0 = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
};

static_assert(sizeof(AuxRecord) == 288 && offsetof(AuxRecord, value2) == 272);
