#pragma once

#include <optional>

#include "host/window/Painter.h"

namespace host {

/// SDL's video, one window, its OpenGL context and the painter that draws in it.
class GlWindow {
public:
    enum class Kind { Offscreen, Fixed, Resizable };

    /// Throws HostError.
    GlWindow(Kind kind, ScreenSize size);

    SDL_Window* Handle() const { return m_pWindow.get(); }

    void Show(const Frame& frame);
    bool Save(const Frame& frame, const std::string& path, PictureFormat format);

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Video m_Video;
    SdlPtr<SDL_Window> m_pWindow;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> m_pContext{nullptr, SDL_GL_DeleteContext};
    std::optional<Painter> m_Painter;
    ScreenSize m_ShownSize;
};

}  // namespace host
