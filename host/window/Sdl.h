/*
 * Lets unique_ptr own what SDL hands out, with one deleter whose overloads pick the matching SDL
 * release call by pointer type.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace host {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace host
