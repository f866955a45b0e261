#pragma once

#include "Quib/Controls/BaseControl.h"
#include "Quib/Controls/Label.h"

// The tool forms build their layouts in code, one control at a place.

/// A child at a position in the parent's client area, with its own height and, unless 0, this width; null without a
/// parent or when it cannot be made.
template <class T>
T* MakeAt(CBaseControl* parent, TPoint2D pos, int width = 0) {
    T* control = parent ? parent->CreateChild<T>() : nullptr;
    if (!control) return nullptr;
    control->SetPos(pos.x, pos.y);
    if (width > 0) control->SetSize(width, control->size.y);
    return control;
}

inline CLabel* MakeLabel(CBaseControl* parent, TPoint2D pos, const char* title) {
    CLabel* label = MakeAt<CLabel>(parent, pos);
    if (label) label->caption.text = title;
    return label;
}
