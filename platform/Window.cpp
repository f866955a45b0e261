/*
 * Keeps one current window pointer, constant-initialized to a headless window and reset to it on
 * null, so Window() has an object to return even during static initialization.
 */
#include "platform/Window.h"

#include "platform/Encoding.h"
#include "platform/HeadlessWindow.h"

namespace platform {
namespace {

constinit HeadlessWindow g_headless;
constinit IWindow* g_window = &g_headless;

}  // namespace

IWindow& Window() {
    return *g_window;
}

void AttachWindow(IWindow* window) {
    g_window = window ? window : &g_headless;
}

BoxAnswer AskYesNoCancel(const char* caption, const char* text) {
    return Window().AskYesNoCancel(AnsiToUtf8(caption).c_str(), AnsiToUtf8(text).c_str());
}

void Exit(int code) {
    Window().Exit(code);
}

}  // namespace platform
