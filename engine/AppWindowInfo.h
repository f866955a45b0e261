#pragma once

namespace platform {
class IWindow;
}

/// The host's application window. The host owns the record; the client writes only `typeBuilder`.
struct AppWindowInfo {
    void* instance = nullptr;             ///< Always null here.
    void* typeBuilder = nullptr;          ///< The toolkit's types, an `IToolkitTypes`, published at its start-up.
    platform::IWindow* window = nullptr;  ///< Clock, pointer, clipboard and message boxes. May be null.
    bool active = false;                  ///< The window has the focus.
};
