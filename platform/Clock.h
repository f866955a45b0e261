#pragma once

#include <cstdint>

namespace platform {

/// Counts per second of both clocks.
inline constexpr int64_t kClockFrequency = 1'000'000'000;

/// The clock to measure time by. It is the window's, so a host or a test can drive it by hand. It never goes back.
int64_t ReadClock();

/// ReadClock in milliseconds; wraps around after 49 days.
uint32_t TickCount();

/// The machine's own monotonic clock, for those who implement IWindow.
int64_t ReadSystemClock();

}  // namespace platform
