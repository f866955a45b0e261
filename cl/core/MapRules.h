#pragma once

struct XMapInfo;

/// Whether a name is in the map's list of game rules.
bool MapSupportsGameRules(const XMapInfo& map, const char* rules);
