#pragma once

#include <cstdint>

#include "base/Flags.h"

/// How the engine treats a variable or a command. The client only passes these on.
enum class CVarFlag : uint32_t {
    Session = 0x2,       ///< Back to its default at each start.
    Archive = 0x4,       ///< Kept in the user's settings.
    Internal = 0x8,      ///< Meant for the game's scripts, not for the player.
    SaveGame = 0x20,     ///< Stored in saved games.
    Replicated = 0x400,  ///< The server's value holds.
    Developer = 0x800,   ///< A tuning or debugging aid.
    PerLevel = 0x2000,   ///< A level may set it.
};
KAVLO_FLAGS(CVarFlag);
using CVarFlags = Flags<CVarFlag>;

/// A configuration variable, owned by the engine and alive as long as the module. The client reads the value in the
/// form it needs at each use, and in places writes one form alone, so the engine never derives one from another.
struct CVar {
    /// Set all three forms of the value, without telling the engine.
    void SetInt(int32_t value);
    void SetFloat(float value);

    const char* name = "";
    char text[256] = {};
    float floatValue = 0.0f;
    int32_t intValue = 0;
    CVarFlags flags;
};
static_assert(sizeof(void*) != 4 || sizeof(CVar) == 272);
