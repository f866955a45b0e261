/*
 * Turns an SDL surface into a Bitmap and takes over ownership of the surface.
 */
#include "tools/bake/Surface.h"

#include <SDL.h>

#include <stdexcept>

namespace bake {

Bitmap TakeSurface(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    Bitmap bitmap(surface->w, surface->h);
    // RGBA32 means red, green, blue, alpha in memory order, just as Pixel lays them out.
    const int result =
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * sizeof(Pixel));
    // Freed before the check, so that a failed conversion does not leak it.
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error(SDL_GetError());
    return bitmap;
}

}  // namespace bake
