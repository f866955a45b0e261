#pragma once

#include <optional>

#include "Quib/Controls/BaseControl.h"
#include "Quib/Controls/ControlImage.h"

/// The picture from which colours are picked, held once for drawing and once for reading its pixels.
class ColorPalette {
public:
    static constexpr TPoint2D kSize{256, 256};

    /// The picture to draw, untinted; a plain image without a renderer.
    void CreateImage();
    /// The pixels: 0, or the error code of a file that cannot be read.
    int LoadBitmap();

    const CImage* GetImage() const { return m_image.get(); }
    /// Opaque; nothing for a point beside the picture.
    std::optional<TColor32> GetColorAt(TPoint2D point) const;
    /// The first pixel of that colour, whatever its alpha, in reading order over the whole bitmap.
    std::optional<TPoint2D> Find(TColor32 color) const;

private:
    // Members go in reverse order, so the picture is released before the pixels.
    CImageBitmap m_bitmap;
    ImageSlot m_image;
};

/// Two plain controls side by side, which show a colour without its alpha and with it.
struct ColorSwatches {
    bool Create(CBaseControl& parent, TPoint2D pos, TPoint2D size, int gap);
    void Show(TColor32 color) const;

    WeakRef<CBaseControl> opaque;
    WeakRef<CBaseControl> translucent;
};

constexpr TColor32 Opaque(TColor32 color) {
    return WithAlphaByte(color, 0xff);
}

/// "0xAARRGGBB"
TSmartStr ColorText(TColor32 color);

/// For the fixed layouts of the colour windows. A size of 0 keeps that of the class, and so does a null caption.
template <class T>
T* PlaceChild(CBaseControl& parent, TPoint2D pos, TPoint2D size, const char* caption = nullptr) {
    T* child = parent.CreateChild<T>();
    if (!child) return nullptr;
    child->pos = pos;
    child->size = {size.x ? size.x : child->size.x, size.y ? size.y : child->size.y};
    child->caption.text.Assign(caption);
    return child;
}
