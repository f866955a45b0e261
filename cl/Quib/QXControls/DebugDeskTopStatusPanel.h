#pragma once

#include "Quib/Controls/Panel.h"

class CDeskTop;

/// The toolkit's debug mode: a strip along the bottom of the desktop that tells which control lies under the pointer,
/// and an overlay that frames that control. The desktop keeps the control; both work without the strip.
class CDebugDeskTopStatusPanel : public CPanel {
    OBJ_WITH_PROPS_DECL(CDebugDeskTopStatusPanel);

    CDebugDeskTopStatusPanel();

    /// Describes in the caption the control found at a point of the desktop; null stands for the desktop.
    void TraceMouseMove(CDeskTop& desktop, TPoint2D point, const CBaseControl* found);
};

/// Frames the control under the pointer, if any; while the middle button is held, this includes a test of the
/// renderer's clipping.
void DrawDebugOverlay(CDeskTop& desktop, const CBaseControl* hotControl, CRendererWrapper& renderer);
