#include "host/window/GlWindow.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "base/Text.h"
#include "host/driver/HostError.h"
#include "host/driver/LeakCheck.h"
#include "platform/FileSystem.h"

namespace host {
namespace {

/// Asked before SDL starts, because its search for a display prints complaints of its own.
bool IsDisplayNamed() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

/// With no display to be had, SDL falls back on a driver that shows nothing.
bool HasDisplay() {
    const std::string_view driver = ViewOf(SDL_GetCurrentVideoDriver());
    return !driver.empty() && driver != "offscreen" && driver != "dummy";
}

/// Mesa's renderers that run on the processor.
bool IsSoftware(std::string_view renderer) {
    return std::ranges::any_of(std::array<std::string_view, 3>{"llvmpipe", "softpipe", "swrast"},
                               [&](std::string_view name) { return renderer.find(name) != std::string_view::npos; });
}

/// A window paints every frame and keeps what it has not shown for some ten seconds. Off screen a frame is painted
/// only to be saved, and what it did not show goes at once, so that a long run holds only the pictures of its last.
int KeptFrames(GlWindow::Kind kind) {
    constexpr int kWindowKeptFrames = 600;
    return kind == GlWindow::Kind::Offscreen ? 1 : kWindowKeptFrames;
}

/// What a stream of EncodePng holds so far.
std::string& WrittenTo(SDL_RWops* context) {
    return *static_cast<std::string*>(context->hidden.unknown.data1);
}

/// A PNG file in memory, which then replaces the old one as a whole. SDL_image's own writer to a file reports success
/// even when the disk took only a part of it.
std::optional<std::string> EncodePng(SDL_Surface& picture) {
    std::string bytes;
    SDL_RWops* out = SDL_AllocRW();
    if (!out) return std::nullopt;
    out->hidden.unknown.data1 = &bytes;
    out->size = [](SDL_RWops* context) -> Sint64 { return static_cast<Sint64>(WrittenTo(context).size()); };
    // The encoder only ever appends; it may ask where it stands.
    out->seek = [](SDL_RWops* context, Sint64 offset, int whence) -> Sint64 {
        const auto end = static_cast<Sint64>(WrittenTo(context).size());
        const bool staysAtEnd = (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? offset == 0 : offset == end;
        return staysAtEnd ? end : -1;
    };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    out->write = [](SDL_RWops* context, const void* data, size_t size, size_t count) -> size_t {
        WrittenTo(context).append(static_cast<const char*>(data), size * count);
        return count;
    };
    out->close = [](SDL_RWops* context) {
        SDL_FreeRW(context);
        return 0;
    };
    if (IMG_SavePNG_RW(&picture, out, /*freedst=*/1) != 0) return std::nullopt;
    return bytes;
}

std::string EncodeTga(const SDL_Surface& rgb) {
    const auto byte = [](int value) { return static_cast<char>(value); };
    constexpr char kTrueColor = 2;
    std::string file = {0, 0, kTrueColor};
    file.resize(12);
    file += {byte(rgb.w), byte(rgb.w >> 8), byte(rgb.h), byte(rgb.h >> 8), 24, 0};
    for (int y = rgb.h - 1; y >= 0; --y) {
        const char* pixel = static_cast<const char*>(rgb.pixels) + y * rgb.pitch;
        for (int x = 0; x < rgb.w; ++x, pixel += 3) file += {pixel[2], pixel[1], pixel[0]};
    }
    return file;
}

/// The part of its display that a window may take, and the frame that the window manager puts around it.
struct Place {
    SDL_Rect usable;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

std::optional<Place> PlaceOf(SDL_Window* window) {
    Place place;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &place.usable) != 0) return std::nullopt;
    // Without a window manager there is no frame, and SDL says so by failing.
    SDL_GetWindowBordersSize(window, &place.top, &place.left, &place.bottom, &place.right);
    return place;
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    const ForeignAllocations drivers;
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads events here, so an interrupt must keep its usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw HostError(std::string("cannot draw off screen: ") + SDL_GetError());
    } else if (!IsDisplayNamed() || SDL_Init(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
        SDL_Quit();
        throw HostError("there is no display to open a window on; --headless runs without one");
    }
}

GlWindow::GlWindow(Kind kind, ScreenSize size, PaintQuality quality) : m_Video(kind), m_ShownSize(size) {
    const ForeignAllocations drivers;
    const Uint32 flags = SDL_WINDOW_OPENGL | (kind == Kind::Resizable ? SDL_WINDOW_RESIZABLE : 0);
    m_pWindow.reset(
        SDL_CreateWindow("Kavlo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
    if (m_pWindow) m_pContext.reset(SDL_GL_CreateContext(Handle()));
    if (!m_pContext) throw HostError(std::string("cannot start OpenGL: ") + SDL_GetError());
    if (kind != Kind::Offscreen) KeepOnDisplay(size);
    SDL_GL_SetSwapInterval(1);
    // Whoever reads a frame rate needs to know what drew the frames.
    const auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    const std::string_view renderer = text(GL_RENDERER);
    if (quality == PaintQuality::Automatic) quality = IsSoftware(renderer) ? PaintQuality::Fast : PaintQuality::Full;
    std::printf("OpenGL %s on %s, %s quality\n", text(GL_VERSION), renderer.data(),
                quality == PaintQuality::Fast ? "fast" : "full");
    std::fflush(stdout);
    m_Painter.emplace(quality, KeptFrames(kind));
}

void GlWindow::Show(const Frame& frame) {
    const ForeignAllocations drivers;
    ScreenSize window;
    SDL_GL_GetDrawableSize(Handle(), &window.width, &window.height);
    if (frame.size != m_ShownSize && frame.size != window) Resize(frame.size);
    m_ShownSize = frame.size;

    m_Painter->Paint(frame);
    m_Painter->CopyToWindow(window);
    SDL_GL_SwapWindow(Handle());
}

std::optional<ScreenSize> GlWindow::GetRoom() const {
    const std::optional<Place> place = PlaceOf(Handle());
    if (!place) return std::nullopt;
    return ScreenSize{place->usable.w - place->left - place->right, place->usable.h - place->top - place->bottom};
}

std::vector<ScreenSize> GlWindow::GetDisplayModes() const {
    const int display = SDL_GetWindowDisplayIndex(Handle());
    std::vector<ScreenSize> sizes;
    for (int index = 0; index < SDL_GetNumDisplayModes(display); ++index) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, index, &mode) == 0) sizes.push_back({mode.w, mode.h});
    }
    return sizes;
}

void GlWindow::Resize(ScreenSize size) {
    SDL_SetWindowSize(Handle(), size.width, size.height);
    KeepOnDisplay(size);
}

void GlWindow::KeepOnDisplay(ScreenSize size) {
    const std::optional<Place> place = PlaceOf(Handle());
    if (!place) return;
    // The frame's top and left edges stay on the display even where the window is too large for it.
    const auto keepOn = [](int position, int length, int start, int room, int before, int after) {
        return std::max(std::min(position, start + room - after - length), start + before);
    };
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(Handle(), &x, &y);
    const SDL_Rect& usable = place->usable;
    SDL_SetWindowPosition(Handle(), keepOn(x, size.width, usable.x, usable.w, place->left, place->right),
                          keepOn(y, size.height, usable.y, usable.h, place->top, place->bottom));
}

bool GlWindow::Save(const Frame& frame, const std::string& path, PictureFormat format) {
    const ForeignAllocations drivers;
    m_Painter->Paint(frame);
    const SdlPtr<SDL_Surface> picture = m_Painter->Read();
    if (!picture || !platform::CreateParentFolders(path)) return false;
    if (format == PictureFormat::Tga) return platform::ReplaceFile(path, EncodeTga(*picture));
    const std::optional<std::string> png = EncodePng(*picture);
    return png && platform::ReplaceFile(path, *png);
}

}  // namespace host
