/*
 * Stands in for a display with plain members and the C runtime: a cursor is only a number, and a
 * question is printed and answered without waiting.
 */
#include "platform/HeadlessWindow.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Clock.h"

namespace platform {

int64_t HeadlessWindow::ReadClock() {
    return ReadSystemClock();
}

CursorHandle HeadlessWindow::CreateCursor(const uint32_t*, int32_t, int32_t, Point) {
    return CursorHandle{++m_nCursorsMade};
}

void HeadlessWindow::DestroyCursor(CursorHandle cursor) {
    // Forgets a destroyed cursor that is still set, so that GetCursor does not return it.
    if (m_hCursor == cursor) m_hCursor = CursorHandle::None;
}

BoxAnswer HeadlessWindow::AskYesNoCancel(const char* caption, const char* text) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
    return BoxAnswer::Yes;
}

void HeadlessWindow::Exit(int32_t code) {
    std::exit(code);
}

}  // namespace platform
