#pragma once

#include <cstdint>

/// A second press within this many milliseconds of the first makes a double click.
inline constinit uint32_t g_doubleClickMs = 250;
