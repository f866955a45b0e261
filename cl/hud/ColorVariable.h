#pragma once

#include <cstdint>

#include "base/ParseNumber.h"
#include "engine/CVar.h"

/// The colour in a variable's text, mostly written like "0xff00ff00". What is no number gives 0.
inline uint32_t ParseColorVariable(const CVar& variable) {
    return ParseUInt(variable.text, kAutoBase);
}
