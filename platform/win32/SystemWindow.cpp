#include <algorithm>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Encoding.h"
#include "platform/win32/CursorHandles.h"

namespace platform {
namespace {

/// How often showing or hiding is repeated until the system's display count says it took.
constexpr int kMaxShowRepeats = 1000;
/// The display counts at which the cursor has just been shown, and just been hidden.
constexpr int kShownCount = 0;
constexpr int kHiddenCount = -1;

/// The process's own window: the one that is active on this thread, if any.
HWND OwnWindow() {
    return GetActiveWindow();
}

/// Draws the picture into a 32-bit bitmap with its alpha, and a mask that leaves the transparent pixels out.
HCURSOR MakeCursor(const uint32_t* pixels, int32_t width, int32_t height, Point hotSpot) {
    const BITMAPV5HEADER header{.bV5Size = sizeof(BITMAPV5HEADER),
                                .bV5Width = width,
                                .bV5Height = -height,  // top row first
                                .bV5Planes = 1,
                                .bV5BitCount = 32,
                                .bV5Compression = BI_BITFIELDS,
                                .bV5RedMask = 0x00ff0000,
                                .bV5GreenMask = 0x0000ff00,
                                .bV5BlueMask = 0x000000ff,
                                .bV5AlphaMask = 0xff000000};
    void* bits = nullptr;
    const HDC screen = GetDC(nullptr);
    const HBITMAP color =
        CreateDIBSection(screen, reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!color) return nullptr;
    std::copy_n(pixels, static_cast<size_t>(width) * static_cast<size_t>(height), static_cast<uint32_t*>(bits));

    // Rows of the mask are padded to 16 bits; a set bit lets the screen through.
    const size_t rowBytes = (static_cast<size_t>(width) + 15) / 16 * 2;
    std::vector<uint8_t> mask(rowBytes * static_cast<size_t>(height), 0);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            if ((pixels[y * width + x] >> 24) == 0) mask[y * rowBytes + x / 8] |= 0x80 >> (x % 8);
        }
    }
    const HBITMAP maskBitmap = CreateBitmap(width, height, 1, 1, mask.data());
    ICONINFO icon{.fIcon = FALSE,
                  .xHotspot = static_cast<DWORD>(hotSpot.x),
                  .yHotspot = static_cast<DWORD>(hotSpot.y),
                  .hbmMask = maskBitmap,
                  .hbmColor = color};
    const HCURSOR cursor = CreateIconIndirect(&icon);
    DeleteObject(maskBitmap);
    DeleteObject(color);
    return cursor;
}

/// The desktop of the process: the performance counter, the system's cursor and clipboard, and message boxes over the
/// active window. Texts cross as UTF-8 and are ANSI on the system's side.
class Desktop final : public IWindow {
public:
    int64_t ReadClock() override { return ReadSystemClock(); }

    bool IsForeground() override {
        const HWND own = OwnWindow();
        return own && GetForegroundWindow() == own;
    }

    Point GetPointerPosition() override {
        POINT position{};
        GetCursorPos(&position);
        if (const HWND own = OwnWindow()) ScreenToClient(own, &position);
        return {position.x, position.y};
    }

    void SetPointerPosition(Point position) override {
        POINT onScreen{position.x, position.y};
        if (const HWND own = OwnWindow()) ClientToScreen(own, &onScreen);
        SetCursorPos(onScreen.x, onScreen.y);
    }

    CursorHandle CreateCursor(const uint32_t* pixels, int32_t width, int32_t height, Point hotSpot) override {
        if (width <= 0 || height <= 0) return CursorHandle::None;
        return FromSystemCursor(MakeCursor(pixels, width, height, hotSpot));
    }

    void DestroyCursor(CursorHandle cursor) override { DestroyIcon(ToSystemCursor(cursor)); }
    CursorHandle GetCursor() override { return FromSystemCursor(::GetCursor()); }
    void SetCursor(CursorHandle cursor) override { ::SetCursor(ToSystemCursor(cursor)); }

    std::optional<bool> IsCursorShown() override {
        CURSORINFO info{.cbSize = sizeof info};
        if (!GetCursorInfo(&info)) return std::nullopt;
        return (info.flags & CURSOR_SHOWING) != 0;
    }

    // The system counts showings and hidings, and shows the cursor from 0 up.
    bool ShowCursor(bool show) override {
        ::ShowCursor(!show);
        int count = ::ShowCursor(show);
        for (int repeat = 0; repeat < kMaxShowRepeats && (show ? count < 0 : count >= 0); ++repeat) {
            count = ::ShowCursor(show);
        }
        return count == (show ? kShownCount : kHiddenCount);
    }

    const char* GetClipboardText() override {
        if (!OpenClipboard(nullptr)) return nullptr;
        m_ClipboardText.clear();
        if (const HANDLE block = GetClipboardData(CF_TEXT)) {
            if (const auto* text = static_cast<const char*>(GlobalLock(block))) {
                m_ClipboardText = AnsiToUtf8(text);
                GlobalUnlock(block);
            }
        }
        CloseClipboard();
        return m_ClipboardText.c_str();
    }

    void SetClipboardText(const char* text) override {
        if (!OpenClipboard(nullptr)) return;
        EmptyClipboard();
        const std::string ansi = Utf8ToAnsi(text);
        if (!ansi.empty()) {
            // The clipboard owns the block once it has it.
            if (const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, ansi.size() + 1)) {
                std::copy_n(ansi.c_str(), ansi.size() + 1, static_cast<char*>(GlobalLock(block)));
                GlobalUnlock(block);
                if (!SetClipboardData(CF_TEXT, block)) GlobalFree(block);
            }
        }
        CloseClipboard();
    }

    BoxAnswer AskYesNoCancel(const char* caption, const char* text) override {
        const int answer =
            MessageBoxA(OwnWindow(), Utf8ToAnsi(text).c_str(), Utf8ToAnsi(caption).c_str(), MB_YESNOCANCEL);
        return answer == IDYES ? BoxAnswer::Yes : answer == IDNO ? BoxAnswer::No : BoxAnswer::Cancel;
    }

    void Exit(int32_t code) override { ExitProcess(static_cast<UINT>(code)); }

private:
    std::string m_ClipboardText;
};

}  // namespace

IWindow& SystemWindow() {
    static Desktop desktop;
    return desktop;
}

}  // namespace platform
