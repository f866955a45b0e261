#pragma once

#include <memory>

#include "Quib/RendererWrapper/Image.h"

/// A picture that a control owns.
using ImageSlot = std::unique_ptr<CImage>;

inline constexpr TStdAlign kStretched{TAlign::client, TAlign::client};
inline constexpr TStdAlign kCentered{TAlign::center, TAlign::center};

/// Never null: without a renderer it is a plain image with no picture.
ImageSlot MakeControlImage(const char* path, TPoint2D size, TColor32 color);
/// Replaces the image by one of the current renderer with the same settings; an empty slot gets a blank one.
void RecreateImage(ImageSlot& slot);

inline bool HasPicture(const ImageSlot& slot) {
    return slot && slot->IsLoaded();
}
