#include "platform/Clock.h"
#include "platform/win32/Win32.h"

namespace platform {

int64_t ReadSystemClock() {
    static const int64_t frequency = [] {
        LARGE_INTEGER counts{};
        QueryPerformanceFrequency(&counts);
        return counts.QuadPart;
    }();
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    // In two steps, since the counter times the frequency overflows after some hours.
    const int64_t seconds = now.QuadPart / frequency;
    return seconds * kClockFrequency + (now.QuadPart - seconds * frequency) * kClockFrequency / frequency;
}

}  // namespace platform
