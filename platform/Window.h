#pragma once

#include <cstdint>
#include <optional>

namespace platform {

/// Pixels from the top left corner of a window or a picture.
struct Point {
    int32_t x = 0;
    int32_t y = 0;

    constexpr bool operator==(const Point&) const = default;
};

/// A system cursor. The values belong to the window that made it.
enum class CursorHandle : int32_t { None = 0 };

enum class BoxAnswer : int32_t { Yes, No, Cancel };

/// What only the host's process can supply. The host owns the object and hands it over as its window handle. Host and
/// module have different heaps, so nothing that owns memory passes through here. Texts are UTF-8.
class IWindow {
public:
    /// In counts of ClockFrequency (platform/Clock.h).
    virtual int64_t ReadClock() = 0;

    virtual bool IsForeground() = 0;
    /// Relative to the window, and possibly outside it.
    virtual Point GetPointerPosition() = 0;
    virtual void SetPointerPosition(Point position) = 0;

    /// Copies the pixels: 0xAARRGGBB, top row first. None on a failure.
    virtual CursorHandle CreateCursor(const uint32_t* pixels, int32_t width, int32_t height, Point hotSpot) = 0;
    virtual void DestroyCursor(CursorHandle cursor) = 0;
    virtual CursorHandle GetCursor() = 0;
    virtual void SetCursor(CursorHandle cursor) = 0;
    /// None when the system cannot tell.
    virtual std::optional<bool> IsCursorShown() = 0;
    /// Shows or hides the cursor whatever came before. False when the system's count of showings and hidings does not
    /// then stand exactly where showing or hiding has just taken it.
    virtual bool ShowCursor(bool show) = 0;

    /// Valid until the next clipboard call. Empty when the clipboard holds no text; null when there is no clipboard.
    virtual const char* GetClipboardText() = 0;
    virtual void SetClipboardText(const char* text) = 0;

    /// Waits for the answer to a box with the buttons Yes, No and Cancel.
    virtual BoxAnswer AskYesNoCancel(const char* caption, const char* text) = 0;

    /// Ends the process. A test's window may note the code and return instead.
    virtual void Exit(int32_t code) = 0;

protected:
    ~IWindow() = default;
};

/// The attached window, or else a HeadlessWindow.
IWindow& Window();

/// What the system itself gives a process without a host's window: on Windows its desktop, elsewhere a HeadlessWindow.
IWindow& SystemWindow();

/// Null detaches. The module and the host each have a copy of this layer, and each attaches the window to its own.
void AttachWindow(IWindow* window);

/// Asks the window's Yes/No/Cancel box, with ANSI texts.
BoxAnswer AskYesNoCancel(const char* caption, const char* text);

/// Ends the process through the window; see IWindow::Exit.
void Exit(int code);

}  // namespace platform
