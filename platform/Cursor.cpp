#include "platform/Cursor.h"

#include <utility>

namespace platform {

Cursor::Cursor(CursorHandle handle, std::optional<CursorPicture> picture)
    : m_hCursor(handle), m_Picture(std::move(picture)) {}

Cursor::Cursor(Cursor&& other) noexcept
    : Cursor(std::exchange(other.m_hCursor, CursorHandle::None), std::exchange(other.m_Picture, std::nullopt)) {}

Cursor::~Cursor() {
    if (m_Picture) Window().DestroyCursor(m_hCursor);
}

std::optional<Cursor> Cursor::Create(CursorPicture picture) {
    const CursorHandle handle = picture.CreateCursor(Window());
    if (handle == CursorHandle::None) return std::nullopt;
    return Cursor(handle, std::move(picture));
}

std::optional<Cursor> Cursor::BorrowCurrent() {
    const CursorHandle handle = Window().GetCursor();
    if (handle == CursorHandle::None) return std::nullopt;
    return Cursor(handle, std::nullopt);
}

}  // namespace platform
