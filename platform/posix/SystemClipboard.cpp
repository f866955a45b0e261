#include "platform/SystemClipboard.h"

namespace platform::clipboard {

// The system keeps no clipboard of its own: the host's window has what there is.
ISystemClipboard* SystemClipboard() {
    return nullptr;
}

}  // namespace platform::clipboard
