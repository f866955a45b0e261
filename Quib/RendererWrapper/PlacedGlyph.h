#pragma once

#include "Quib/GUIShared/Geometry.h"
#include "Quib/RendererWrapper/TexRect.h"

/// A glyph on its way to the screen: where, in the current coordinates, and which part of its face's image.
struct TPlacedGlyph {
    TRect2D destination;
    const TTexRect* source;
};
