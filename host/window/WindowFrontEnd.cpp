/*
 * Connects an SDL window to the client: PollInput turns SDL's events into calls on the input sink,
 * and the window methods pass pointer, cursor, clipboard and message box requests to SDL. Cursor
 * calls also go to the headless base class, which hands out the handles, while a map here ties
 * each handle to its SDL cursor. With a script as the driver, input is dropped and the mouse is
 * not grabbed.
 */
#include "host/window/WindowFrontEnd.h"

#include "host/window/KeyMap.h"
#include "platform/Encoding.h"

namespace host {
namespace {

using platform::BoxAnswer;
using platform::CursorHandle;
using platform::Point;

void Deliver(const SDL_Event& event, IInputSink& sink) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return sink.OnKey(KeyOfScancode(event.key.keysym.scancode), event.key.state == SDL_PRESSED);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return sink.OnKey(KeyOfMouseButton(event.button.button), event.button.state == SDL_PRESSED);
        case SDL_MOUSEMOTION:
            return sink.OnMouseMove({event.motion.xrel, event.motion.yrel});
        case SDL_MOUSEWHEEL:
            return sink.OnWheel(event.wheel.y);
        case SDL_TEXTINPUT:
            // SDL sends UTF-8 and may put several characters in one event, so the text is
            // converted as a whole and then handed over byte by byte.
            for (const char character : platform::Utf8ToAnsi(event.text.text)) sink.OnCharacter(character);
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_RESIZED) sink.OnResize({event.window.data1, event.window.data2});
            return;
    }
}

}  // namespace

WindowFrontEnd::WindowFrontEnd(ScreenSize size, Driver driver, PaintQuality quality)
    : m_Driver(driver),
      m_Window(driver == Driver::User ? GlWindow::Kind::Resizable : GlWindow::Kind::Fixed, size, quality) {}

/// Everything that came since the last frame: the input keeps a key's release that follows its press for the next.
void WindowFrontEnd::PollInput(IInputSink& sink) {
    // The queue is emptied during a script too, so that a request to close still gets through and
    // old input does not pile up.
    for (SDL_Event event; SDL_PollEvent(&event) == 1;) {
        if (event.type == SDL_QUIT) sink.OnClose();
        if (m_Driver == Driver::User) Deliver(event, sink);
    }
}

void WindowFrontEnd::GrabMouse(bool grab) {
    if (m_Driver == Driver::User) SDL_SetRelativeMouseMode(grab ? SDL_TRUE : SDL_FALSE);
}

bool WindowFrontEnd::IsForeground() {
    return SDL_GetKeyboardFocus() == m_Window.Handle();
}

Point WindowFrontEnd::GetPointerPosition() {
    Point position;
    SDL_GetMouseState(&position.x, &position.y);
    return position;
}

void WindowFrontEnd::SetPointerPosition(Point position) {
    SDL_WarpMouseInWindow(m_Window.Handle(), position.x, position.y);
}

CursorHandle WindowFrontEnd::CreateCursor(const uint32_t* pixels, int32_t width, int32_t height, Point hotSpot) {
    // The surface only borrows the caller's pixels, which SDL copies into the cursor, so they need
    // not outlive this call. The cast is there because SDL takes a pointer to non-const.
    const SdlPtr<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height,
                                                                         32, width * 4, SDL_PIXELFORMAT_ARGB8888));
    SdlPtr<SDL_Cursor> cursor(SDL_CreateColorCursor(picture.get(), hotSpot.x, hotSpot.y));
    // The SDL cursor is made first, so a failure leaves no handle behind in the base class.
    if (!cursor) return CursorHandle::None;
    const CursorHandle handle = HeadlessWindow::CreateCursor(pixels, width, height, hotSpot);
    m_Cursors[handle] = std::move(cursor);
    return handle;
}

void WindowFrontEnd::DestroyCursor(CursorHandle cursor) {
    HeadlessWindow::DestroyCursor(cursor);
    m_Cursors.erase(cursor);
}

void WindowFrontEnd::SetCursor(CursorHandle cursor) {
    HeadlessWindow::SetCursor(cursor);
    const auto found = m_Cursors.find(cursor);
    // A handle without an entry, such as None, gets the default cursor. A null would not do, since
    // SDL then merely redraws the current one.
    SDL_SetCursor(found != m_Cursors.end() ? found->second.get() : SDL_GetDefaultCursor());
}

bool WindowFrontEnd::ShowCursor(bool show) {
    HeadlessWindow::ShowCursor(show);
    return SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE) == (show ? SDL_ENABLE : SDL_DISABLE);
}

const char* WindowFrontEnd::GetClipboardText() {
    // SDL's string belongs to the caller, so the member keeps it alive. The returned pointer holds
    // until the next call, which frees it.
    m_pClipboardText.reset(SDL_GetClipboardText());
    return m_pClipboardText.get();
}

void WindowFrontEnd::SetClipboardText(const char* text) {
    SDL_SetClipboardText(text);
}

BoxAnswer WindowFrontEnd::AskYesNoCancel(const char* caption, const char* text) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(BoxAnswer::Yes), "Yes"},
        {0, static_cast<int>(BoxAnswer::No), "No"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(BoxAnswer::Cancel), "Cancel"},
    };
    const SDL_MessageBoxData box = {.flags = SDL_MESSAGEBOX_ERROR | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                    .window = m_Window.Handle(),
                                    .title = caption,
                                    .message = text,
                                    .numbuttons = std::size(buttons),
                                    .buttons = buttons};
    // The button ids are the BoxAnswer values themselves, so the result can be cast back. Closing
    // the box without a button gives -1, which counts as Cancel.
    int answer = -1;
    if (SDL_ShowMessageBox(&box, &answer) != 0) return HeadlessWindow::AskYesNoCancel(caption, text);
    return answer < 0 ? BoxAnswer::Cancel : static_cast<BoxAnswer>(answer);
}

}  // namespace host
