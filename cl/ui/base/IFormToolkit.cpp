/*
 * Routes pointer, editor and notice requests through g_pFormToolkit, testing it on each call
 * because it is null whenever there is no desktop.
 */
#include "cl/ui/base/IFormToolkit.h"

#include "cl/core/Variables.h"

platform::Point GetPointerPixels() {
    return g_pFormToolkit ? g_pFormToolkit->GetMousePos() : platform::Window().GetPointerPosition();
}

bool IsPointerOverEditor() {
    return g_pFormToolkit && cl_show_ui_editor->intValue != 0 && g_pFormToolkit->IsWindowAt(GetPointerPixels());
}

void NotifyDesktop(DesktopNotice notice, void* sender) {
    if (g_pFormToolkit) g_pFormToolkit->Notify(notice, sender);
}
