#pragma once

#include <span>
#include <vector>

#include "Quib/GUIShared/Geometry.h"
#include "Quib/RendererWrapper/PlacedGlyph.h"
#include "base/XVec2.h"

/// A glyph as a renderer of quads places it: its centre and size in floats, in the coordinates of its glyph, and the
/// part of its face's image.
struct TGlyphQuad {
    XVec2 centre;
    XVec2 size;
    TTexRect source;
};

/// Glyphs that are kept, such as a text's layout, made once into quads for a renderer that draws many of them:
/// moving one by a place on the screen is then a float sum, the same to the bit as that of the glyph's whole pixels
/// moved there, since the glyphs are small enough for a float to hold their half pixels exactly. They are made again
/// with the glyphs, which are kept no longer than the face's glyphs that they copy stay the same.
class GlyphQuads {
public:
    /// None where a glyph is too far out or has edges the wrong way round, which only the glyphs themselves can take.
    void MakeFrom(std::span<const TPlacedGlyph> glyphs);

    std::span<const TGlyphQuad> Get() const { return m_quads; }
    /// What the glyphs cover, while there are quads.
    const TRect2D& Bounds() const { return m_bounds; }

private:
    std::vector<TGlyphQuad> m_quads;
    TRect2D m_bounds;
};
