#include <vector>

#include "platform/Cursor.h"
#include "platform/win32/CursorHandles.h"
#include "platform/win32/Desktop.h"

// The system draws cursors of its own on its desktop; a host's window makes them all of pictures.

namespace platform {
namespace {

constexpr COLORREF kBlack = 0;
constexpr uint32_t kOpaque = 0xff000000;

/// The cursor's colours as a picture, read a pixel at a time. Black is taken for transparent, as the mask is not read.
std::optional<CursorPicture> PictureOf(HCURSOR cursor) {
    ICONINFO icon{};
    if (!GetIconInfo(cursor, &icon)) return std::nullopt;

    const HDC screen = GetDC(nullptr);
    const HDC context = CreateCompatibleDC(screen);
    BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER)}};
    GetDIBits(context, icon.hbmColor, 0, 0, nullptr, &format, DIB_RGB_COLORS);
    const int32_t width = format.bmiHeader.biWidth;
    const int32_t height = format.bmiHeader.biHeight;

    // The lines that arrive say whether the bitmap can be read at all.
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<uint32_t> scratch(static_cast<size_t>(width > 0 && height > 0 ? width * height : 0));
    const int lines =
        height > 1 ? GetDIBits(context, icon.hbmColor, 0, height - 1, scratch.data(), &format, DIB_RGB_COLORS) : 0;

    CursorPicture picture{.width = width,
                          .height = height,
                          .hotSpot = {static_cast<int32_t>(icon.xHotspot), static_cast<int32_t>(icon.yHotspot)}};
    const HGDIOBJ previous = SelectObject(context, icon.hbmColor);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const COLORREF color = GetPixel(context, x, y);
            const uint32_t rgb = GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color);
            picture.pixels.push_back(color == kBlack || color == CLR_INVALID ? 0 : kOpaque | rgb);
        }
    }
    SelectObject(context, previous);
    DeleteObject(icon.hbmColor);
    DeleteObject(icon.hbmMask);
    DeleteDC(context);
    ReleaseDC(nullptr, screen);
    if (lines == 0) return std::nullopt;
    return picture;
}

}  // namespace

std::optional<Cursor> Cursor::LoadFile(const char* name, FileReader read) {
    if (!ShowsOnTheDesktop()) return DecodeFile(name, read);
    const HCURSOR cursor = LoadCursorFromFileA(name);
    if (!cursor) return std::nullopt;
    return Cursor(FromSystemCursor(cursor), PictureOf(cursor), true);
}

std::optional<Cursor> Cursor::StandardArrow() {
    if (!ShowsOnTheDesktop()) return Create(CursorPicture::StandardArrow());
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    if (!arrow) return std::nullopt;
    return Cursor(FromSystemCursor(arrow), PictureOf(arrow), false);
}

std::optional<Cursor> Cursor::BorrowCurrent() {
    const CursorHandle handle = Window().GetCursor();
    if (handle == CursorHandle::None) return std::nullopt;
    return Cursor(handle, ShowsOnTheDesktop() ? PictureOf(ToSystemCursor(handle)) : std::nullopt, false);
}

}  // namespace platform
