#include "platform/Clock.h"

#include <ctime>

#include "platform/Window.h"

namespace platform {

int64_t ReadClock() {
    return Window().ReadClock();
}

uint32_t TickCount() {
    return static_cast<uint32_t>(ReadClock() / (kClockFrequency / 1000));
}

int64_t ReadSystemClock() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * kClockFrequency + now.tv_nsec;
}

}  // namespace platform
