#pragma once

#include <cstdint>

/// 0xAARRGGBB; base/Color.h takes it apart.
using TColor32 = uint32_t;
