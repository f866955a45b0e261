#pragma once

#include <cstdint>

#include "base/Flags.h"

/// What the player is looking at. An element shows while its own mask shares a bit with the HUD's; the server may use
/// further bits.
enum class HudView : uint32_t {
    Normal = 0x1,
    Scope = 0x2,
    CutScene = 0x4,
    Berserk = 0x8,
    Sniper = 0x10,
    Video = 0x20,
    Dead = 0x40,
};
KAVLO_FLAGS(HudView);
using RenderMask = Flags<HudView>;
