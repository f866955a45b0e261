/*
 * Reads the performance counter; a difference of two readings divided by ClockFrequency is in
 * seconds.
 */
#include "platform/Clock.h"
#include "platform/win32/Win32.h"

namespace platform {

int64_t ClockFrequency() {
    // Asked only once, as the frequency stays fixed while the system runs.
    static const int64_t frequency = [] {
        LARGE_INTEGER counts{};
        QueryPerformanceFrequency(&counts);
        return counts.QuadPart;
    }();
    return frequency;
}

int64_t ReadSystemClock() {
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

}  // namespace platform
