#pragma once

#include <cstring>

#include "platform/win32/Win32.h"

namespace thread_window {

struct Search {
    const char* title;
    HWND found = nullptr;
};

inline BOOL CALLBACK Visit(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<Search*>(context);
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    if (std::strcmp(text, search.title) != 0) return TRUE;
    search.found = window;
    return FALSE;
}

}  // namespace thread_window

/// The calling thread's top-level window of this title, or null. Other programs on the same desktop may show windows
/// of the same title at the same time, which a search of the whole desktop would find.
inline HWND FindThreadWindow(const char* title) {
    thread_window::Search search{title};
    EnumThreadWindows(GetCurrentThreadId(), &thread_window::Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
