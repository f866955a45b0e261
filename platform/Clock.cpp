#include "platform/Clock.h"

#include "platform/Window.h"

namespace platform {

int64_t ReadClock() {
    return Window().ReadClock();
}

uint32_t TickCount() {
    constexpr int64_t kMsPerSecond = 1000;
    const int64_t frequency = ClockFrequency();
    const int64_t counts = ReadClock();
    // In two steps, since the counts times 1000 may not fit.
    const int64_t seconds = counts / frequency;
    return static_cast<uint32_t>(seconds * kMsPerSecond + (counts - seconds * frequency) * kMsPerSecond / frequency);
}

}  // namespace platform
