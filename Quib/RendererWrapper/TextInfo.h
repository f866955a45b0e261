#pragma once

#include "Quib/GUIShared/Align.h"
#include "Quib/RendererWrapper/LaidOutText.h"
#include "Quib/RendererWrapper/QuibFont.h"
#include "base/SmartStr.h"

/// A text with its font and its placement in a rectangle.
struct TTextInfo {
    TStdAlign align{TAlign::none, TAlign::center};
    TSmartStr text;
    CQuibFont font;
    /// The renderer's layout of `text` when it was last drawn, kept beside the values that it compares.
    mutable LaidOutText laidOut;
};
