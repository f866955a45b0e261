#pragma once

#include <cstdint>

#include "base/Color.h"
#include "base/ParseNumber.h"
#include "engine/CVar.h"

/// The colour in a variable's text, mostly written like "0xff00ff00". What is no number gives 0.
inline uint32_t ParseColorVariable(const CVar& variable) {
    return ParseUInt(variable.text, kAutoBase);
}

/// Each channel by itself, truncated: `from` at a fraction of 0 and `to` at 1.
inline uint32_t BlendColors(uint32_t from, uint32_t to, float fraction) {
    const auto blend = [=](int (*channelOf)(uint32_t)) {
        return Truncate(Lerp(static_cast<float>(channelOf(from)), static_cast<float>(channelOf(to)), fraction));
    };
    return PackColor(blend(AlphaOf), blend(RedOf), blend(GreenOf), blend(BlueOf));
}
