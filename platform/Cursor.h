#pragma once

#include <optional>
#include <string>

#include "platform/CursorPicture.h"

namespace platform {

/// A cursor of the attached window with the picture that it was made of. Destroys the system's cursor with itself when
/// it made it.
class Cursor {
public:
    using FileReader = std::optional<std::string> (*)(const char* name);

    /// None when the window refuses the picture.
    static std::optional<Cursor> Create(CursorPicture picture);
    /// The cursor of a ".cur" file. The system's desktop loads the file itself, and the picture is read back from its
    /// cursor; any other window is handed the file's first picture, of the bytes that `read` finds.
    static std::optional<Cursor> LoadFile(const char* name, FileReader read);
    /// The system's arrow, shared with every program, on the system's desktop; elsewhere the built-in one.
    static std::optional<Cursor> StandardArrow();
    /// Whatever cursor the window shows now, if any. It stays the window's, and has a picture where the system's
    /// desktop shows it.
    static std::optional<Cursor> BorrowCurrent();

    Cursor(Cursor&& other) noexcept;
    ~Cursor();

    CursorHandle Handle() const { return m_hCursor; }
    /// Null for a borrowed cursor.
    const CursorPicture* Picture() const { return m_Picture ? &*m_Picture : nullptr; }

private:
    Cursor(CursorHandle handle, std::optional<CursorPicture> picture, bool owned);

    static std::optional<Cursor> DecodeFile(const char* name, FileReader read);

    CursorHandle m_hCursor;
    std::optional<CursorPicture> m_Picture;
    bool m_bOwned;
};

}  // namespace platform
