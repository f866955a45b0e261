#pragma once

#include <malloc.h>

#include <optional>

#include "host/driver/WindowlessFrontEnd.h"
#include "host/window/GlWindow.h"

namespace host {

/// The front end of a headless run. It draws only the frames that are saved, and starts OpenGL for the first of them.
class OffscreenFrontEnd final : public WindowlessFrontEnd {
public:
    explicit OffscreenFrontEnd(PaintQuality quality) : m_Quality(quality) {}

    bool Save(const Frame& frame, const std::string& path, PictureFormat format) override {
        if (!m_Window) m_Window.emplace(GlWindow::Kind::Offscreen, frame.size, m_Quality);
        const bool saved = m_Window->Save(frame, path, format);
        // Painting let go of the pictures that this frame did not show, and the heap would keep their memory between
        // the blocks still in use; a long run would grow by it.
        malloc_trim(0);
        return saved;
    }
    size_t CountPictures() override { return m_Window ? m_Window->CountPictures() : 0; }

private:
    PaintQuality m_Quality;
    std::optional<GlWindow> m_Window;
};

}  // namespace host
