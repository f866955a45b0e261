// What the designer draws over and under the designed controls: selection frames, the rubber band and the grid.

#include "Quib/GUIEditor/GUIEditor.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Format.h"

namespace {

constexpr TColor32 kVerticalGridColor = 0x37FFFFFF;
constexpr TColor32 kHorizontalGridColor = 0x3FFFFFFF;

}  // namespace

void CGUIEditorMainForm::Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) {
    CEditorForm::Draw(origin, clip, renderer);
    // The frames come after the form and its designed controls: drawn before them, each control would paint over its
    // own frame and the selection would not show.
    renderer.ResetViewport();
    renderer.SetClipRect(clip, false);
    for (const CBaseControl* control : selection) {
        renderer.DrawAnimatedFrame(control->ClientRectToScreen(control->GetOuterRect()),
                                   CRendererWrapper::kDesignFrameExtra, CRendererWrapper::kBlinkColor);
    }
    if (band_flags & kBandShown) {
        const TRect2D band = ClientRectToScreen(NormalizedBand());
        renderer.DrawAnimatedFrame(band, CRendererWrapper::kDesignFrameExtra, CRendererWrapper::kBlinkColor);
        const TSmartStr label(Format("Rect (%d:%d)-(%d:%d), Size(%dx%d)", band.left, band.top, band.right, band.bottom,
                                     band.Width(), band.Height()));
        renderer.DrawTextLine(band.left, band.top, &text, label.c_str());
    }
}

void CGUIEditorMainForm::DrawChildren(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) {
    const CBaseControl* host = primary_control ? primary_control->parent : nullptr;
    // On the designer itself the designed controls cover the grid; inside a designed container it covers them.
    if (host == this) DrawGrid(renderer);
    CEditorForm::DrawChildren(origin, clip, renderer);
    if (host != this) DrawGrid(renderer);
}

void CGUIEditorMainForm::DrawGrid(CRendererWrapper& renderer) {
    if (!g_GUIModeFlags.Has(GUIMode::snap_to_grid | GUIMode::show_grid) || !primary_control || GridStep < 1) return;
    const CBaseControl* host = primary_control->parent;
    if (!host) return;
    const TPoint2D hostSize = host->size;
    renderer.SetOrigin(host->GetScreenPos());
    renderer.SetClipRect(TRect2D::FromSize({}, hostSize), true);
    for (int k = 0; k < hostSize.x / GridStep; ++k) {
        renderer.MoveTo({k * GridStep, 0});
        renderer.LineTo({k * GridStep, hostSize.y}, kVerticalGridColor);
    }
    for (int k = 0; k < hostSize.y / GridStep; ++k) {
        renderer.MoveTo({0, k * GridStep});
        renderer.LineTo({hostSize.x, k * GridStep}, kHorizontalGridColor);
    }
}
