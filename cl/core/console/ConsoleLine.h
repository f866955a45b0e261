#pragma once

#include "base/FixedString.h"

/// A line that the console keeps: printed, typed or queued.
using ConsoleLine = FixedString<256, char16_t>;
