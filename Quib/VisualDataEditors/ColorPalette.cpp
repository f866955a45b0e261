/*
 * Loads one texture as an image to draw and as a bitmap to read, and converts between points and
 * colours in both directions. GetColorAt and Find use only the bitmap, so LoadBitmap has to come
 * before them. The swatches and ColorText present a colour that the caller already has.
 */
#include "Quib/VisualDataEditors/ColorPalette.h"

#include "base/Format.h"

namespace {

constexpr char kPaletteFile[] = "textures/gui/colortable.tga";

}  // namespace

void ColorPalette::CreateImage() {
    m_image = MakeControlImage(kPaletteFile, kSize, kColorWhite);
}

int ColorPalette::LoadBitmap() {
    return m_bitmap.LoadFromFile(kPaletteFile);
}

std::optional<TColor32> ColorPalette::GetColorAt(TPoint2D point) const {
    // The bounds come from kSize, whereas Find walks the size of the loaded bitmap.
    if (!TRect2D::FromSize({}, kSize - 1).Contains(point)) return std::nullopt;
    return Opaque(m_bitmap.GetPixel(point));
}

std::optional<TPoint2D> ColorPalette::Find(TColor32 color) const {
    for (int y = 0; y < m_bitmap.GetSize().y; ++y) {
        for (int x = 0; x < m_bitmap.GetSize().x; ++x) {
            // Both sides are made opaque, so 0x00FF0000 matches a pixel of 0xFFFF0000.
            if (Opaque(m_bitmap.GetPixel({x, y})) == Opaque(color)) return TPoint2D(x, y);
        }
    }
    return std::nullopt;
}

bool ColorSwatches::Create(CBaseControl& parent, TPoint2D pos, TPoint2D size, int gap) {
    for (WeakRef<CBaseControl>* swatch : {&opaque, &translucent}) {
        if (!(*swatch = PlaceChild<CBaseControl>(parent, pos, size))) return false;
        (*swatch)->draw_flags.Clear(ControlDraw::header);
        pos.x += size.x + gap;
    }
    return true;
}

void ColorSwatches::Show(TColor32 color) const {
    if (opaque) opaque->window_color = Opaque(color);
    if (translucent) translucent->window_color = color;
}

TSmartStr ColorText(TColor32 color) {
    return va("0x%08X", color);
}
