#include "Quib/RendererWrapper/GlyphQuads.h"

#include <algorithm>

namespace {

/// Within this, a glyph's centre is a half pixel that a float holds exactly, and so is its sum with a place on the
/// screen that a float holds exactly.
constexpr int32_t kExactCentres = 1 << 22;

bool IsNear(const TRect2D& rect) {
    return rect.left > -kExactCentres && rect.top > -kExactCentres && rect.right < kExactCentres &&
           rect.bottom < kExactCentres;
}

}  // namespace

void GlyphQuads::MakeFrom(std::span<const TPlacedGlyph> glyphs) {
    m_quads.clear();
    if (glyphs.empty()) return;
    m_bounds = glyphs.front().destination;
    for (const TPlacedGlyph& glyph : glyphs) {
        const TRect2D& destination = glyph.destination;
        if (destination.right < destination.left || destination.bottom < destination.top || !IsNear(destination)) {
            m_quads.clear();
            return;
        }
        m_bounds = {std::min(m_bounds.left, destination.left), std::min(m_bounds.top, destination.top),
                    std::max(m_bounds.right, destination.right), std::max(m_bounds.bottom, destination.bottom)};
        const XVec2 size{static_cast<float>(destination.Width()), static_cast<float>(destination.Height())};
        m_quads.push_back({.centre = {static_cast<float>(destination.left) + size.x / 2,
                                      static_cast<float>(destination.top) + size.y / 2},
                           .size = size,
                           .source = *glyph.source});
    }
}
