#pragma once

class CTypeBuilderFactory;

namespace platform {
class IWindow;
}

/// The host's application window. The host owns the record; the client writes only `typeBuilder`.
struct AppWindowInfo {
    void* instance = nullptr;                    ///< Always null here.
    CTypeBuilderFactory* typeBuilder = nullptr;  ///< The toolkit's, from its start-up to the client's shutdown.
    platform::IWindow* window = nullptr;         ///< Clock, pointer, clipboard and message boxes. May be null.
    bool active = false;                         ///< The window has the focus.
};
