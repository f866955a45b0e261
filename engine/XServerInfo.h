#pragma once

#include <cstddef>
#include <cstdint>

#include "base/FixedString.h"
#include "base/Flags.h"

enum class ServerFlag : uint32_t { Password = 0x1, Dedicated = 0x2 };
KAVLO_FLAGS(ServerFlag);
using ServerFlags = Flags<ServerFlag>;

/// A server that the engine has found and posts to the server browser.
struct XServerInfo {
    XString name;
    XString address;      ///< "host:port".
    XString mapTitle;     ///< UTF-8.
    XPathString mapName;  ///< The map's folder under "areas/".
    int32_t hostWord = 0;
    int32_t players = 0;
    int32_t maxPlayers = 0;
    XString gameRules;  ///< The name of the rules that are played.
    ServerFlags flags{};
};

static_assert(sizeof(XServerInfo) == 808);
static_assert(offsetof(XServerInfo, mapName) == 396 && offsetof(XServerInfo, players) == 664);
static_assert(offsetof(XServerInfo, gameRules) == 672 && offsetof(XServerInfo, flags) == 804);
