#pragma once

#include <cstdint>
#include <vector>

#include "Quib/GUIShared/Geometry.h"
#include "Quib/RendererWrapper/GlyphQuads.h"
#include "Quib/RendererWrapper/PlacedGlyph.h"
#include "Quib/RendererWrapper/TextInfo.h"

/// The glyphs that an edit's text without a selection drew last, kept with the very values that they were laid out
/// from: the characters, the font's face with its image and its scale, the faces' revision and the view. Where all of
/// these hold, the edit draws the kept glyphs again, in the font's colour, without laying its text out. Each edit keeps
/// its own.
class KeptEditText {
public:
    bool Holds(const TTextInfo& info, const TRect2D& view) const;
    /// Keeps the values that the glyphs and the measures have been made from.
    void MadeFrom(const TTextInfo& info, const TRect2D& view);

    std::vector<TPlacedGlyph> glyphs;  ///< from the view's corner, in their order
    GlyphQuads quads;                  ///< made of `glyphs`
    // What the drawing found.
    TPoint2D extent;
    int pageLines = 0;

private:
    bool m_made = false;
    TSmartStr m_text;
    const CBaseFont* m_face = nullptr;
    const CImage* m_image = nullptr;
    TScale2D m_scale;
    uint32_t m_fontRevision = 0;
    TRect2D m_view;
};
