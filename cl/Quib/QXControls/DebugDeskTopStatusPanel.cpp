/*
 * Shows what lies under the pointer in the toolkit's debug mode, as text and as frames.
 * `TraceMouseMove` turns a mouse position and the control found there into the panel's caption,
 * while `DrawDebugOverlay` frames the hot control and can add a clipping test. The caller passes
 * the control to each, and the overlay sets the renderer's origin and clip rectangle itself before
 * it draws.
 */
#include "cl/Quib/QXControls/DebugDeskTopStatusPanel.h"

#include "Quib/DeskTop/DeskTop.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Format.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineInput.h"

OBJ_WITH_PROPS_CPP_DECL(CDebugDeskTopStatusPanel);

namespace {

constexpr size_t kTraceSize = 540;
constexpr TColor32 kGrey = 0x7f7f7f7f;
constexpr int kFrameGap = 2;

constexpr TRect2D kClipTestArea{200, 200, 600, 400};
constexpr TColor32 kClipTestBackground = 0x7f202020;
constexpr TColor32 kClipTestText = 0x7f007fff;
constexpr TColor32 kClipTestFrame = 0xff0000ff;

/// "ERROR" for a control without class information, or of a class without a name.
const char* ClassNameOf(const CBaseControl& control) {
    const CClassInfo* info = control.GetClassInfo();
    const char* name = info ? info->GetName() : nullptr;
    return name && *name ? name : "ERROR";
}

/// Drawing starts from the desktop's corner, and may cover all of it.
void ResetToDesktop(CDeskTop& desktop, CRendererWrapper& renderer) {
    renderer.SetOrigin({});
    renderer.SetClipRect(desktop.GetOuterRect(), false);
}

void FrameAround(CRendererWrapper& renderer, TPoint2D corner, TPoint2D size) {
    renderer.FrameRect(TRect2D::FromSize(corner, size).Inflate(kFrameGap), 1, kGrey, {});
}

/// Shapes and a text that follow the pointer, and must vanish at the edges of the test area.
void DrawClipTest(CDeskTop& desktop, CRendererWrapper& renderer) {
    // This frame lies 100 outside the desktop on every side, while the clip rectangle is still the
    // whole desktop, so none of it shows if clipping works.
    renderer.FrameRect(desktop.GetOuterRect().Inflate(100), 1, kGrey, {});
    renderer.SetClipRect(kClipTestArea, false);
    renderer.FillRect(kClipTestArea, kClipTestBackground);

    // A square of 20 by 20 around the pointer: with the pointer at (300, 250) it runs from (290,
    // 240) to (310, 260).
    TRect2D box = TRect2D::FromSize(desktop.pointer_position, {}).Inflate(10);
    renderer.FillRect(box, kGrey);
    renderer.FrameRect(box.Inflate(10), 4, kGrey, {});

    CQuibFont& font = desktop.caption.font;
    font.color = kClipTestText;
    TPoint2D pen = desktop.pointer_position - TPoint2D(40, 12);
    for (const char letter : std::string_view("Clip Test")) pen.x += renderer.DrawChar(pen, letter, &font).x;

    renderer.FrameRect(box.Inflate({100, 0}), 1, kClipTestFrame, {});
}

}  // namespace

void CDebugDeskTopStatusPanel::Register() {
    REGISTER_CLIENT_CLASS(CDebugDeskTopStatusPanel, CPanel, ECIF_GUI_TOOL);
}

CDebugDeskTopStatusPanel::CDebugDeskTopStatusPanel() {
    caption.text = "DeskTop - Debug Mode";
    abilities.Set(Ability::system_control);
}

void CDebugDeskTopStatusPanel::TraceMouseMove(CDeskTop& desktop, TPoint2D point, const CBaseControl* found) {
    const CBaseControl* control = found ? found : &desktop;
    // The panel can itself be the control found; then the point stays in screen coordinates, no
    // hit test is made and the result is given as `Outside`.
    const bool isOverPanel = control == this;

    TPoint2D local = desktop.ClientToScreen(point);
    if (!isOverPanel) local = control->ScreenToClient(local);
    const HitArea area = isOverPanel ? HitArea::Outside : control->HitTest(local);

    char line[kTraceSize];
    FormatTo(line, "Mouse move (%dx%d) pControl (%p) '%s' (%s) (%dx%d) result (%d)", point.x, point.y, control,
             isOverPanel ? "Status Window" : "", ClassNameOf(*control), local.x, local.y, area);
    caption.text = line;
}

void DrawDebugOverlay(CDeskTop& desktop, const CBaseControl* hotControl, CRendererWrapper& renderer) {
    ResetToDesktop(desktop, renderer);
    if (const CBaseControl* control = hotControl) {
        const TPoint2D corner = control->GetScreenPos();
        // The first frame has the visible size, the second the full size shifted back by
        // `top_left`; they coincide when both sizes are equal and `top_left` is zero.
        FrameAround(renderer, corner, control->visible_rect.GetSize());
        FrameAround(renderer, corner - control->top_left, control->size);
    }
    ResetToDesktop(desktop, renderer);
    // This stays last: `DrawClipTest` leaves the clip rectangle at the test area, which would cut
    // anything framed after it.
    if (gm->pInput->IsKeyDown(Key::MouseMiddle)) DrawClipTest(desktop, renderer);
}
