#include <ctime>

#include "platform/Clock.h"

namespace platform {

int64_t ReadSystemClock() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * kClockFrequency + now.tv_nsec;
}

}  // namespace platform
