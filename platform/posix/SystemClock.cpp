/*
 * Reads the monotonic clock in nanoseconds, which setting the system's time does not move: 2 s and
 * 5 ns give 2000000005.
 */
#include <ctime>

#include "platform/Clock.h"

namespace platform {
namespace {

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;

}  // namespace

int64_t ClockFrequency() {
    return kNanosecondsPerSecond;
}

int64_t ReadSystemClock() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * kNanosecondsPerSecond + now.tv_nsec;
}

}  // namespace platform
