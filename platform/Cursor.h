#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Window.h"

namespace platform {

struct CursorPicture {
    int32_t width = 0;
    int32_t height = 0;
    Point hotSpot;
    std::vector<uint32_t> pixels;  ///< 0xAARRGGBB, top row first; 0 where the screen shows through.
};

/// The first picture of a ".cur" file of 1, 4, 8, 24 or 32 bits a pixel; none for anything else.
std::optional<CursorPicture> DecodeCursorFile(std::string_view bytes);

/// The cursor for when there is no file.
CursorPicture StandardArrow();

/// A cursor of the attached window with the picture that it was made of. Destroys the system's cursor with itself.
class Cursor {
public:
    /// None when the window refuses the picture.
    static std::optional<Cursor> Create(CursorPicture picture);
    /// Whatever cursor the window shows now, if any. It has no picture, and stays the window's.
    static std::optional<Cursor> BorrowCurrent();

    Cursor(Cursor&& other) noexcept;
    ~Cursor();

    CursorHandle Handle() const { return m_hCursor; }
    /// Null for a borrowed cursor.
    const CursorPicture* Picture() const { return m_Picture ? &*m_Picture : nullptr; }

private:
    Cursor(CursorHandle handle, std::optional<CursorPicture> picture);

    CursorHandle m_hCursor;
    std::optional<CursorPicture> m_Picture;
};

}  // namespace platform
