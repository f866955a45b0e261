#include "platform/HeadlessWindow.h"

namespace platform {

IWindow& SystemWindow() {
    // A process here reaches the desktop only through its host.
    static constinit HeadlessWindow window;
    return window;
}

}  // namespace platform
