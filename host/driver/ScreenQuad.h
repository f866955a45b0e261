#pragma once

#include <string>

#include "host/services/DrawList.h"

namespace host {

/// In pixels.
struct ScreenSize {
    int width = 0;
    int height = 0;

    bool operator==(const ScreenSize&) const = default;
    bool IsUsable() const { return width >= 64 && width <= 8192 && height >= 64 && height <= 8192; }
};

/// How a quad combines with the picture behind it.
enum class Blend {
    Alpha,
    Add,
    Tint,  ///< The picture is multiplied by the quad's colour; texture and alpha play no part.
    Veil,  ///< The picture is multiplied by the quad's alpha, and its colour is added; the texture plays no part.
};

/// A quad as it lands on the screen, in pixels from the top left corner.
struct ScreenQuad {
    std::string file;  ///< The texture's file as a module path with `/`; empty for a texture that has none.
    XVec2 centre;
    XVec2 size;
    float rotation = 0.0f;
    TextureWindow window;
    uint32_t leftColor = kColorWhite;
    uint32_t rightColor = kColorWhite;
    Blend blend = Blend::Alpha;
    bool filtered = true;
    bool round = false;  ///< Only the ellipse inside it shows.
};

/// Moves a quad from the virtual screen, or from the toolkit's pixel grid, to the screen. `file` is its texture's.
ScreenQuad PlaceQuad(const DrawnQuad& quad, const std::string& file, ScreenSize screen);

/// Whether a file is one of the plain pictures that windows, panels and covers are made of.
bool IsPlainFill(std::string_view file);

}  // namespace host
