#pragma once

#include <optional>
#include <vector>

#include "host/window/Painter.h"

namespace host {

/// SDL's video, one window, its OpenGL context and the painter that draws in it.
class GlWindow {
public:
    enum class Kind { Offscreen, Fixed, Resizable };

    /// Throws HostError.
    GlWindow(Kind kind, ScreenSize size, PaintQuality quality);

    SDL_Window* Handle() const { return m_pWindow.get(); }
    /// The largest window that fits, with its frame, into the part of the display that windows may take; none when
    /// the display cannot say.
    std::optional<ScreenSize> GetRoom() const;
    std::vector<ScreenSize> GetDisplayModes() const;

    void Show(const Frame& frame);
    bool Save(const Frame& frame, const std::string& path, PictureFormat format);
    size_t CountPictures() const { return m_Painter->CountPictures(); }

private:
    void Resize(ScreenSize size);
    /// Moves the window as far as it takes to keep it on the display.
    void KeepOnDisplay(ScreenSize size);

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
