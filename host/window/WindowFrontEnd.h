#pragma once

#include <map>

#include "host/driver/IFrontEnd.h"
#include "host/window/GlWindow.h"
#include "platform/HeadlessWindow.h"

namespace host {

/// A real window, with the desktop's pointer, cursors, clipboard and message boxes.
class WindowFrontEnd final : public IFrontEnd, private platform::HeadlessWindow {
public:
    /// Who drives the client. During a script the window only shows the frames, and can be closed.
    enum class Driver { User, Script };

    /// Throws HostError when there is no display.
    WindowFrontEnd(ScreenSize size, Driver driver, PaintQuality quality);

    platform::IWindow* UserWindow() override { return m_Driver == Driver::User ? this : nullptr; }
    void PollInput(IInputSink& sink) override;
    void GrabMouse(bool grab) override;
    std::optional<ScreenSize> GetRoom() override { return m_Window.GetRoom(); }
    std::vector<ScreenSize> GetDisplayModes() override { return m_Window.GetDisplayModes(); }

    void Show(const Frame& frame) override { m_Window.Show(frame); }
    bool Save(const Frame& frame, const std::string& path, PictureFormat format) override {
        return m_Window.Save(frame, path, format);
    }
    size_t CountPictures() override { return m_Window.CountPictures(); }

private:
    bool IsForeground() override;
    platform::Point GetPointerPosition() override;
    void SetPointerPosition(platform::Point position) override;
    platform::CursorHandle CreateCursor(const uint32_t* pixels, int32_t width, int32_t height,
                                        platform::Point hotSpot) override;
    void DestroyCursor(platform::CursorHandle cursor) override;
    void SetCursor(platform::CursorHandle cursor) override;
    bool ShowCursor(bool show) override;
    const char* GetClipboardText() override;
    void SetClipboardText(const char* text) override;
    platform::BoxAnswer AskYesNoCancel(const char* caption, const char* text) override;

    Driver m_Driver;
    GlWindow m_Window;
    std::map<platform::CursorHandle, SdlPtr<SDL_Cursor>> m_Cursors;
    SdlPtr<char> m_pClipboardText;
};

}  // namespace host
