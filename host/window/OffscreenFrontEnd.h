#pragma once

#include <optional>

#include "host/driver/IFrontEnd.h"
#include "host/window/GlWindow.h"

namespace host {

/// The front end of a headless run. It draws only the frames that are saved, and starts OpenGL for the first of them.
class OffscreenFrontEnd final : public IFrontEnd {
public:
    explicit OffscreenFrontEnd(PaintQuality quality) : m_Quality(quality) {}

    platform::IWindow* UserWindow() override { return nullptr; }
    void PollInput(IInputSink&) override {}
    void GrabMouse(bool) override {}

    std::optional<ScreenSize> GetRoom() override { return std::nullopt; }
    std::vector<ScreenSize> GetDisplayModes() override { return {}; }

    void Show(const Frame&) override {}
    bool Save(const Frame& frame, const std::string& path, PictureFormat format) override {
        if (!m_Window) m_Window.emplace(GlWindow::Kind::Offscreen, frame.size, m_Quality);
        return m_Window->Save(frame, path, format);
    }

private:
    PaintQuality m_Quality;
    std::optional<GlWindow> m_Window;
};

}  // namespace host
