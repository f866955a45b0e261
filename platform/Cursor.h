#pragma once

#include <optional>

#include "platform/CursorPicture.h"

namespace platform {

/// A cursor of the attached window with the picture that it was made of. Destroys the system's cursor with itself when
/// it made it.
class Cursor {
public:
    /// None when the window refuses the picture.
    static std::optional<Cursor> Create(CursorPicture picture);
    /// The system's arrow, shared with every program, or where the system has none the built-in one.
    static std::optional<Cursor> StandardArrow();
    /// Whatever cursor the window shows now, if any. It has no picture, and stays the window's.
    static std::optional<Cursor> BorrowCurrent();

    Cursor(Cursor&& other) noexcept;
    ~Cursor();

    CursorHandle Handle() const { return m_hCursor; }
    /// Null for a borrowed cursor.
    const CursorPicture* Picture() const { return m_Picture ? &*m_Picture : nullptr; }

private:
    Cursor(CursorHandle handle, std::optional<CursorPicture> picture, bool owned);

    CursorHandle m_hCursor;
    std::optional<CursorPicture> m_Picture;
    bool m_bOwned;
};

}  // namespace platform
