/*
 * Ties a system cursor to the picture it was made of and to the duty of destroying it. DecodeFile
 * turns a file's bytes into a picture and Create turns a picture into a handle; a failure at
 * either step gives none.
 */
#include "platform/Cursor.h"

#include <utility>

namespace platform {

Cursor::Cursor(CursorHandle handle, std::optional<CursorPicture> picture, bool owned)
    : m_hCursor(handle), m_Picture(std::move(picture)), m_bOwned(owned) {}

// The source is left without a handle and not owning, so its destructor destroys nothing.
Cursor::Cursor(Cursor&& other) noexcept
    : Cursor(std::exchange(other.m_hCursor, CursorHandle::None), std::exchange(other.m_Picture, std::nullopt),
             std::exchange(other.m_bOwned, false)) {}

Cursor::~Cursor() {
    if (m_bOwned) Window().DestroyCursor(m_hCursor);
}

std::optional<Cursor> Cursor::Create(CursorPicture picture) {
    const CursorHandle handle = picture.CreateCursor(Window());
    if (handle == CursorHandle::None) return std::nullopt;
    return Cursor(handle, std::move(picture), true);
}

std::optional<Cursor> Cursor::DecodeFile(const char* name, FileReader read) {
    const std::optional<std::string> bytes = read(name);
    std::optional<CursorPicture> picture = bytes ? CursorPicture::Decode(*bytes) : std::nullopt;
    return picture ? Create(std::move(*picture)) : std::nullopt;
}

}  // namespace platform
