#include "platform/Cursor.h"

// The system draws no cursors of its own: the window makes them all of pictures.

namespace platform {

std::optional<Cursor> Cursor::LoadFile(const char* name, FileReader read) {
    return DecodeFile(name, read);
}

std::optional<Cursor> Cursor::StandardArrow() {
    return Create(CursorPicture::StandardArrow());
}

std::optional<Cursor> Cursor::BorrowCurrent() {
    const CursorHandle handle = Window().GetCursor();
    if (handle == CursorHandle::None) return std::nullopt;
    return Cursor(handle, std::nullopt, false);
}

}  // namespace platform
