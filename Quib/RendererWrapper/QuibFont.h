#pragma once

#include <cstdint>

#include "Quib/GUIShared/Color32.h"
#include "Quib/GUIShared/Geometry.h"
#include "Quib/RendererWrapper/BaseFont.h"
#include "base/Color.h"
#include "base/Math.h"
#include "base/SmartStr.h"

/// The font of a text: a face of the font list, found by name, and how to draw it.
class CQuibFont {
public:
    static void RegisterType();

    /// Finds the face now; an unknown name gives the default face. Without a font list the face stays as it is.
    CBaseFont* SetName(const char* faceName);
    void SetDefaultName();
    CBaseFont* GetFace() const { return m_face; }

    /// A character's size in pixels, scaled; (0, 0) without a face.
    TCharSize GetCharSize(char c) const {
        if (!m_face) return {};
        const TCharSize size = m_face->GetCharSize(GlyphCode(c));
        return {size.width * font_scale.x, size.height * font_scale.y};
    }
    /// The same cut to whole pixels, which is where glyphs are drawn.
    TPoint2D GetCharPixels(char c) const {
        if (!m_face) return {};
        if (IsAtNaturalSize()) return m_face->GetCharGlyph(c).pixels;  // as nearly every font is
        const TCharSize size = GetCharSize(c);
        return {Truncate(size.width), Truncate(size.height)};
    }
    /// Whether `font_scale` is 1 both ways. A 1 has one encoding, so comparing the bits is comparing the values.
    bool IsAtNaturalSize() const { return AreSameBits(font_scale, TScale2D()); }

    int32_t font_height = 12;  ///< for the application's renderer; the toolkit's layout goes by `font_scale`
    TScale2D font_scale;
    TColor32 color = kColorWhite;
    TSmartStr name;

private:
    void SetNameText(const char* faceName) { SetName(faceName); }

    CBaseFont* m_face = nullptr;
};
