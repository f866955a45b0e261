#pragma once

#include "platform/Window.h"

namespace platform {

/// Whether the process shows on the system's desktop, with the system's cursors and clipboard, rather than in a host's
/// window, which makes its cursors of pictures and has a clipboard of its own.
inline bool ShowsOnTheDesktop() {
    return &Window() == &SystemWindow();
}

}  // namespace platform
