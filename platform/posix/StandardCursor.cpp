/*
 * Makes the standard arrow by passing CursorPicture's arrow to Create.
 */
#include "platform/Cursor.h"

namespace platform {

std::optional<Cursor> Cursor::StandardArrow() {
    return Create(CursorPicture::StandardArrow());
}

}  // namespace platform
