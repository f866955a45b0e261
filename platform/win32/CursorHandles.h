#pragma once

#include "platform/Window.h"
#include "platform/win32/Win32.h"

namespace platform {

// The system's handles of windows and cursors hold 32 bits on 64-bit Windows too, so a cursor handle keeps them whole.

inline HCURSOR ToSystemCursor(CursorHandle cursor) {
    return reinterpret_cast<HCURSOR>(static_cast<intptr_t>(cursor));
}

inline CursorHandle FromSystemCursor(HCURSOR cursor) {
    return static_cast<CursorHandle>(static_cast<int32_t>(reinterpret_cast<intptr_t>(cursor)));
}

}  // namespace platform
