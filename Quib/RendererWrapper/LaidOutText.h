#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Quib/GUIShared/Geometry.h"
#include "Quib/RendererWrapper/BaseFont.h"
#include "Quib/RendererWrapper/GlyphQuads.h"
#include "Quib/RendererWrapper/PlacedGlyph.h"
#include "base/Text.h"

/// A text's glyphs as the renderer laid them out in whole pixels of a face at its natural size, from (0, 0), with the
/// characters and the face that they were made from: a text that is drawn as it was in the frame before is only moved
/// into place. The glyphs point into the face's table of characters.
///
/// It holds while the characters are the same and the face is the same object with the same glyphs: a face that is
/// loaded again or destroyed changes `CBaseFont::GetRevision()`, which it compares. Whoever lays a text out checks
/// that the font is at its natural size before asking, and draws it in the font's colour as it is then.
///
/// A copy keeps nothing, and lays its text out anew when it is first drawn. An assignment leaves the target as it was,
/// since what it keeps is still told apart by the values that it was made from.
class LaidOutText {
public:
    LaidOutText() = default;
    LaidOutText(const LaidOutText& /*other*/) {}
    LaidOutText& operator=(const LaidOutText& /*other*/) { return *this; }
    ~LaidOutText() = default;

    bool Holds(std::string_view characters, const CBaseFont& face) const {
        return &face == m_face && m_faceRevision == CBaseFont::GetRevision() && IsSameText(characters, m_characters);
    }
    std::span<const TPlacedGlyph> Glyphs() const { return m_glyphs; }
    /// The same glyphs as quads.
    const GlyphQuads& Quads() const { return m_quads; }
    /// The width of the last line and the height of all.
    TPoint2D Extent() const { return m_extent; }

    /// Room for a glyph of each character, to be laid out in; what was kept no longer holds.
    std::span<TPlacedGlyph> MakeRoom(size_t characters) {
        m_face = nullptr;
        m_glyphs.resize(characters);
        return m_glyphs;
    }
    /// Keeps the first `glyphs` of the room as the layout of these characters in this face.
    void Keep(std::string_view characters, const CBaseFont& face, size_t glyphs, TPoint2D extent) {
        m_glyphs.resize(glyphs);
        m_characters.assign(characters);
        m_extent = extent;
        m_face = &face;
        m_faceRevision = CBaseFont::GetRevision();
        m_quads.MakeFrom(m_glyphs);
    }

private:
    std::vector<TPlacedGlyph> m_glyphs;
    GlyphQuads m_quads;
    std::string m_characters;
    TPoint2D m_extent;
    const CBaseFont* m_face = nullptr;  ///< null while nothing holds
    uint32_t m_faceRevision = 0;
};
