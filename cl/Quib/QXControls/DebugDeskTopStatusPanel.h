#pragma once

#include "Quib/Controls/Panel.h"

class CDeskTop;

/// The toolkit's debug mode: a strip along the bottom of the desktop that tells which control lies under the pointer,
/// and an overlay that frames that control.
class CDebugDeskTopStatusPanel : public CPanel {
    OBJ_WITH_PROPS_DECL(CDebugDeskTopStatusPanel);

    CDebugDeskTopStatusPanel();

    /// Finds the control at a point of the desktop, and describes it in the caption.
    void TraceMouseMove(CDeskTop& desktop, TPoint2D point);
    /// While the middle button is held, this includes a test of the renderer's clipping.
    void DrawDebugOverlay(CDeskTop& desktop, CRendererWrapper& renderer) const;

private:
    WeakRef<CBaseControl> debug_hot_control;
};
