#include "platform/Clock.h"

#include "platform/Window.h"

namespace platform {

int64_t ReadClock() {
    return Window().ReadClock();
}

uint32_t TickCount() {
    return static_cast<uint32_t>(ReadClock() / (kClockFrequency / 1000));
}

}  // namespace platform
