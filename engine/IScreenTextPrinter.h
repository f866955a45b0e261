#pragma once

#include <cstdint>

/// Prints debug text of at most 255 characters on the screen. The host calls by slot, so the order is fixed.
class IScreenTextPrinter {
public:
    /// Sets the ARGB colour of all text and returns the one it replaces.
    virtual uint32_t SetColor(uint32_t color) = 0;
    virtual uint32_t GetColor() const = 0;
    /// Prints at a pixel position; returns 1.
    [[gnu::format(printf, 4, 5)]] virtual int Printf(int x, int y, const char* format, ...) = 0;
    /// As Printf, but with quad flag 2 of the font cleared meanwhile; returns 1.
    [[gnu::format(printf, 4, 5)]] virtual int PrintfProp(int x, int y, const char* format, ...) = 0;
    /// Prints at a point of the world, smaller with distance; returns 0.
    [[gnu::format(printf, 5, 6)]] virtual int PrintfWorld(float x, float y, float z, const char* format, ...) = 0;

protected:
    ~IScreenTextPrinter() = default;
};
