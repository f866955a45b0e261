#pragma once

#include <cstdint>

#include "base/FixedString.h"
#include "base/Flags.h"

enum class MapFlag : uint32_t {
    NoBriefing = 0x2,  ///< A scene more than a level: the briefing closes by itself and the HUD stays away.
};
KAVLO_FLAGS(MapFlag);
using MapFlags = Flags<MapFlag>;

/// The margins and the colour of a panel behind a text of the loading screen.
struct BriefingPanel {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    uint32_t color = 0;
};

/// The description of a map or of a saved game. The engine leaves alone the fields that it has no value for.
struct XMapInfo {
    XPathString name;      ///< As lists show it.
    XPathString loadName;  ///< As commands take it.
    XPathString picture;   ///< A texture.
    XString title;         ///< A key of the book.
    XString description;   ///< A key of the book, in UTF-8: the briefing's message.

    BriefingPanel contentBack;
    BriefingPanel helpBack;
    float briefTextX = 0.0f;
    float briefTextY = 0.0f;
    float helpTextX = 0.0f;
    float helpTextY = 0.0f;
    MapFlags flags{};

    XString gameRules;      ///< The names of the rules that the map supports, separated by blanks.
    XString hintArguments;  ///< How the loading screen picks its hint.
};

static_assert(sizeof(XMapInfo) == 1380);
