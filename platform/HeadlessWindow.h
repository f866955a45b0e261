#pragma once

#include "platform/Window.h"

namespace platform {

/// The window of a process without a display: the system clock runs, pointer and cursor keep what they are given, there
/// is no clipboard, and boxes go to standard error and are answered Yes. Other windows override what they do better.
class HeadlessWindow : public IWindow {
public:
    constexpr HeadlessWindow() = default;
    constexpr virtual ~HeadlessWindow() {}

    int64_t ReadClock() override;

    bool IsForeground() override { return true; }
    Point GetPointerPosition() override { return m_Pointer; }
    void SetPointerPosition(Point position) override { m_Pointer = position; }

    CursorHandle CreateCursor(const uint32_t* pixels, int32_t width, int32_t height, Point hotSpot) override;
    void DestroyCursor(CursorHandle cursor) override;
    CursorHandle GetCursor() override { return m_hCursor; }
    void SetCursor(CursorHandle cursor) override { m_hCursor = cursor; }
    std::optional<bool> IsCursorShown() override { return m_bCursorShown; }
    bool ShowCursor(bool show) override {
        m_bCursorShown = show;
        return true;
    }

    const char* GetClipboardText() override { return nullptr; }
    void SetClipboardText(const char*) override {}

    BoxAnswer AskYesNoCancel(const char* caption, const char* text) override;
    void Exit(int32_t code) override;

private:
    Point m_Pointer;
    CursorHandle m_hCursor = CursorHandle::None;
    int32_t m_nCursorsMade = 0;
    bool m_bCursorShown = true;
};

}  // namespace platform
