#pragma once

#include <cstdint>

namespace platform {

/// Counts per second of the system's clock, which the window's clock counts in too: on Windows the frequency of the
/// performance counter, elsewhere 1e9. It stays the same while the process runs.
int64_t ClockFrequency();

/// The clock to measure time by, in counts of ClockFrequency. It is the window's, so a host or a test can drive it by
/// hand. It never goes back.
int64_t ReadClock();

/// ReadClock in milliseconds; wraps around after 49 days.
uint32_t TickCount();

/// The machine's own monotonic clock, for those who implement IWindow: on Windows the performance counter itself.
int64_t ReadSystemClock();

}  // namespace platform
