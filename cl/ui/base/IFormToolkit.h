#pragma once

#include <cstdint>

#include "platform/Window.h"

/// What the forms tell the desktop, by the toolkit's event codes. The sender is a CControl for the first two and a
/// CForm for the others.
enum class DesktopNotice : int32_t { ControlAdded = 69, ControlRemoved = 70, FormCleared = 71, FormRead = 72 };

/// All that the forms see of the toolkit. Positions are in pixels.
class IFormToolkit {
public:
    virtual platform::Point GetMousePos() = 0;
    /// Whether a window other than the desktop itself lies there.
    virtual bool IsWindowAt(platform::Point position) = 0;
    /// Delivers at once: `ControlRemoved` to all the desktop's children, the others to its forms only.
    virtual void Notify(DesktopNotice notice, void* sender) = 0;

protected:
    ~IFormToolkit() = default;
};

/// Set while the toolkit has a desktop.
inline IFormToolkit* g_pFormToolkit = nullptr;

// These work without the toolkit too: then the pointer is the platform's, no window covers it and nobody listens.

platform::Point GetPointerPixels();
/// Whether the editor is shown and one of its windows lies under the pointer.
bool IsPointerOverEditor();
void NotifyDesktop(DesktopNotice notice, void* sender);
