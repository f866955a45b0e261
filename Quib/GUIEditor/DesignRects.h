#pragma once

#include <memory>

#include "Quib/Controls/BaseControl.h"

/// The geometry of a selected control when the selection was last stored, from which moves and resizes start. Pixels,
/// the position in the parent's client coordinates.
struct TDesignRect {
    WeakRef<CBaseControl> control;
    int32_t width = 0;
    int32_t height = 0;
    int32_t x = 0;
    int32_t y = 0;

    TPoint2D GetPos() const { return {x, y}; }
    TPoint2D GetSize() const { return {width, height}; }
};

/// The stored geometry of the designer's selection, one record a control.
class CDesignRectList {
public:
    /// Searched from the last record; null when the control has none.
    TDesignRect* Find(const CBaseControl* control) const;
    /// The existing record unchanged, or a new one of the control's current place and size.
    TDesignRect& Add(CBaseControl* control);
    void Remove(const CBaseControl* control);
    void RemoveAll() { m_records.RemoveAll(); }
    int Count() const { return m_records.Count(); }

private:
    CAdvList<std::unique_ptr<TDesignRect>> m_records;
};

/// The designer's grid step in pixels, which the options form sets; never below 1.
inline constinit int GridStep = 5;

/// Rounds toward zero to a multiple of the grid step.
constexpr int SnapToGrid(int value, int step) {
    return step < 1 ? value : value / step * step;
}
