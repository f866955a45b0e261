// What design mode draws over the scripted forms: the frames of the hovered and the selected controls, and the rubber
// band with its label.

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Format.h"
#include "cl/Quib/QXControls/DesignEditor.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/core/Variables.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/ControlTypes.h"
#include "platform/AnsiLiteral.h"

namespace {

constexpr uint32_t kHoverColor = 0xffffffff;
constexpr uint32_t kSelectionColor = 0xff0000ff;
constexpr int kSelectionFrameExtra = 1;  // handed on with the pulsing frame of a selected control
constexpr int32_t kLabelLift = 20;       // pixels above and left of the frame, where there is room

TRect2D ToRect(const ControlRect& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// The rectangle's top left corner is also where the text starts, so moving the rectangle moves the
// label.
void DrawLabel(CRendererWrapper& renderer, const TRect2D& rect, const std::string& text) {
    renderer.DrawTextBlock(rect, rect.left, rect.top, nullptr, text.c_str(), 0, CRendererWrapper::kWholeText);
}

}  // namespace

void CDornaDeskTop::Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) {
    // The base draws the windows first, so the design frames come out on top of them.
    CDeskTop::Draw(origin, clip, renderer);

    // Hovering counts only over the bare desktop; a toolkit window under the pointer hides the
    // form's controls from it.
    if (ui_editor && FindControlAt(pointer_position, FindFlag::ShownOnly) == this) {
        // Holding the right Shift key lets hidden controls be found as well.
        const Flags<AlsoFind> also = GetMouseButtons().Has(Button::RightShift) ? AlsoFind::Hidden : Flags<AlsoFind>{};
        CControl* hovered = FindCurrentFormControlAt(pointer_position, also);
        if (hovered && cl_disable_vkr_ui_highlight->intValue != 0) {
            DrawSelectionInfo(hovered, &renderer, kHoverColor);
            renderer.ResetViewport();
            renderer.DrawAnimatedFrame(ToRect(ControlRect::Of(*hovered).ToPixels()),
                                       CRendererWrapper::kDesignFrameExtra, CRendererWrapper::kBlinkColor);
        }
        // Null is stored too, when no control lies under the pointer. Over a toolkit window this
        // is not reached and the last value stays.
        hovered_form_control = hovered;
    }
    // No selection frames while a modal window is open; the rubber band below does not depend on
    // this.
    if (GetModalWindows().IsEmpty()) {
        renderer.ResetViewport();
        // A closed form keeps its selection for when it shows again, but its frames would stand over the game.
        const CForm* shown = g_pFormManager ? g_pFormManager->GetCurrentForm() : nullptr;
        for (const CControl* control : selection) {
            if (shown && control->form == shown) DrawSelectionInfo(control, &renderer, kSelectionColor);
        }
    }
    if (HasRubberBand()) DrawDesignSelection();
}

void CDornaDeskTop::DrawSelectionInfo(const CControl* control, CRendererWrapper* renderer, uint32_t color) {
    if (!control || !renderer) return;
    const TRect2D frame = ToRect(ControlRect::Of(*control).ToPixels());
    renderer->DrawAnimatedFrame(frame, kSelectionFrameExtra, PulseColor(color, GetToolkitTime()));

    // The frame above is drawn in any case; the label needs an editor that asks for it.
    const IDesignEditor* editor = GetDesignEditor();
    if (!editor || !editor->ShowsPositionAndSize()) return;
    TRect2D label = frame;
    // Each side moves on its own and only if it stays above zero: a frame at left 10, top 50 gets
    // its label at left 10, top 30. At exactly 20 a side stays put, at 21 it becomes 1.
    if (label.top > kLabelLift) label.top -= kLabelLift;
    if (label.left > kLabelLift) label.left -= kLabelLift;
    // These numbers are pixels, unlike the corners in the rubber band's label.
    DrawLabel(*renderer, label,
              Format("Pos (%d:%d),Size (%d:%d)", frame.left, frame.top, frame.Width(), frame.Height()));
}

void CDornaDeskTop::DrawDesignSelection() {
    DesignControlList covered;
    CollectBandControls(covered);
    CRendererWrapper* wrapper = GetRendererWrapper();
    if (!wrapper) return;
    CRendererWrapper& renderer = *wrapper;
    renderer.ResetViewport();
    const ControlRect band = GetOrderedBand();
    // The band is already in pixels, so it is drawn without the conversion that a control's
    // rectangle needs.
    renderer.DrawAnimatedFrame(ToRect(band), CRendererWrapper::kDesignFrameExtra, CRendererWrapper::kBlinkColor);

    // The corners are shown in form units, the measure in which the controls are laid out.
    const ControlRect corners = band.ToFormUnits();
    std::string text = Format("(%d:%d)-(%d:%d)\n", corners.left, corners.top, corners.right, corners.bottom);
    if (covered.IsEmpty()) {
        text += "нет элементов"_ansi;
    } else {
        // Two covered controls give four lines: the corners, the total, and a type keyword with a
        // name for each control.
        text += Format("Всего %d элементов\n"_ansi, covered.Count());
        for (const CControl* control : covered) {
            text += Format("%s %s\n", ControlTypeKeyword(control->type), control->name);
        }
    }
    DrawLabel(renderer, ToRect(band), text);
}
