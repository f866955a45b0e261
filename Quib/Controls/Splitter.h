#pragma once

#include "Quib/Controls/BaseControl.h"

/// A thin bar that docks to a side of its parent. Dragging it sizes the control that docked to that side before it.
class CSplitter : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CSplitter);

    CSplitter();

    /// So that the splitter moves by `delta` at the parent's next update.
    void ResizeNeighbour(TPoint2D delta);

    void SetSize(int width, int height) override;
    void Update() override;
    int OnMouseMove(CMouseEvent* event) override;

private:
    /// Once it lies along its side, it becomes thin and takes the matching pointer.
    void TakeShape();
};
