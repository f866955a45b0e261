/*
 * Releases the clipboard, then the path cache, and detaches the window last.
 */
#include "platform/Environment.h"

#include "platform/Clipboard.h"
#include "platform/Path.h"
#include "platform/Window.h"

namespace platform {

void Shutdown() {
    clipboard::Release();
    ReleasePathCache();
    AttachWindow(nullptr);
}

}  // namespace platform
