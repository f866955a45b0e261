// Design mode's mouse: clicks select scripted controls, Shift drags out a rubber band, the middle button cycles through
// stacked controls, and a left drag moves or resizes the selection.

#include "cl/Quib/QXControls/DesignMouse.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/MousePointer.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "cl/Quib/QXControls/DesignEditor.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/core/Variables.h"
#include "cl/ui/CFormManager.h"

namespace {

constexpr TButtonMask kShiftKeys = Button::Shift | Button::LeftShift | Button::RightShift;

CForm* CurrentForm() {
    return g_pFormManager ? g_pFormManager->GetCurrentForm() : nullptr;
}

// Keys held together with the button do not count, since only the mouse-button bits are compared.
bool IsMiddleButtonAlone(TButtonMask buttons) {
    return (buttons & kMouseButtons) == Button::Middle;
}

bool IsSelectionLocked() {
    return cl_lock_vkr_ui_element_selection->intValue != 0;
}

int32_t SizeMoveSetting() {
    return cl_ui_editor_sizemovemode->intValue;
}

platform::Point ToFormUnits(TPoint2D pixel) {
    return FormUnits::FromPixels({pixel.x, pixel.y});
}

bool Hits(const CControl& control, platform::Point formPoint) {
    return control.HitTest(FormUnits::ToUI(formPoint));
}

}  // namespace

// Belongs before `Down`: it disarms the previous drag, and `DragSelection` measures every offset
// from the position stored here. Called after `Down`, it would cancel the drag just armed.
void DesignMouse::Press(TPoint2D point) {
    drag_flags.Clear(DragFlag::Armed);
    mouse_down_pos = point;
}

// Must run before `Release`, which clears `Armed` and would make this return early. Existing
// records keep their numbers when they follow the selection, so they are emptied first.
void DesignMouse::FinishDrag() {
    if (!drag_flags.Has(DragFlag::Armed)) return;
    // The records take the geometry that the drag left.
    m_desktop.selection_rects.Clear();
    m_desktop.UpdateSelectionRects();
}

void DesignMouse::Release() {
    drag_flags.Clear(DragFlag::Armed);
    mouse_down_pos = {};
    if (HasRubberBand()) EndBand();
}

void DesignMouse::Down(TPoint2D point, TButtonMask buttons) {
    if (cl_disable_vkr_ui_execution->intValue == 0) return;
    if (!IsOverDesktop(point)) return;  // a toolkit window lies over the form
    if (buttons.HasAny(kShiftKeys)) {
        // The band starts with no extent; if no `Move` stretches it, `EndBand` treats it as a
        // click.
        if (!IsSelectionLocked()) rubber_band = {point.x, point.y, point.x, point.y};
        return;
    }

    CControl* control = FindCurrentFormControlAt(point);
    const platform::Point formPoint = ToFormUnits(point);
    // This may replace `control` with the next one in the stack, which the selection at the end of
    // this method then uses.
    if (IsMiddleButtonAlone(buttons)) StepControlStack(control, point, formPoint);

    const DesignSelection& selection = m_desktop.selection;
    if (IsLeftButtonAlone(buttons) && !selection.IsEmpty() && !m_desktop.IsCtrlHeld()) {
        // `ArmDrag` can refuse while the selection is locked, hence the check in the loop. If the
        // press hits no selected control, the drag stays armed and the press goes on to select
        // like a click.
        ArmDrag(control, formPoint);
        // A press on a selected control keeps the selection, and the drag takes all of it along.
        for (CControl* selected : selection) {
            if (drag_flags.Has(DragFlag::Armed) && Hits(*selected, formPoint)) {
                m_desktop.UpdateSelectionRects();
                return;
            }
        }
    }
    if ((IsLeftButtonAlone(buttons) || IsMiddleButtonAlone(buttons)) && !IsSelectionLocked()) {
        m_desktop.ClickSelect(control);
    }
}

// The first click at a point keeps `control` and collects the form's controls there; repeated
// clicks at exactly that point step towards the front of the list and wrap. With three controls
// and the current one at index 2, the next clicks give 1, 0 and 2. If the current one is not in
// the list, the list is built anew.
void DesignMouse::StepControlStack(CControl*& control, TPoint2D point, platform::Point formPoint) {
    int index = -1;
    for (int at = control_stack.Count() - 1; at >= 0 && index < 0; --at) {
        if (control_stack[at] == control_stack_current) index = at;
    }
    if (point == control_stack_pos && index != -1) {
        if (control_stack.IsEmpty() || !control) return;
        index = index == 0 ? control_stack.Count() - 1 : index - 1;
        control = control_stack_current = control_stack[index];
        return;
    }
    control_stack_pos = point;
    control_stack_current = control;
    control_stack.RemoveAll();
    if (const CForm* form = CurrentForm()) {
        for (CControl* candidate : form->GetControls()) {
            if (Hits(*candidate, formPoint)) control_stack.Add(candidate);
        }
    }
}

void DesignMouse::ArmDrag(CControl* control, platform::Point formPoint) {
    if (IsSelectionLocked()) {
        // Then a drag may only start on a selected control.
        const CForm* form = CurrentForm();
        const DesignSelection& selection = m_desktop.selection;
        const bool onSelected = form && form->GetControls().FindIf([&](const CControl& candidate) {
            return selection.Contains(&candidate) && ControlRect::Of(candidate).Contains(formPoint);
        });
        if (!onSelected) return;
    }
    drag_flags.Set(DragFlag::Armed);
    // `hover_mode` comes from the last `Move`, so the drag starts with the edges found there. A
    // pressed control that may only move overrides it for the whole selection, because all
    // selected controls share one `drag_mode`.
    drag_mode = hover_mode;
    const bool onlyMoves = SizeMoveSetting() == static_cast<int32_t>(SizeMoveMode::MoveOnly);
    if (onlyMoves || (control && OnlyMoves(ControlRect::Of(*control), SizeMoveSetting()))) drag_mode = Edge::Whole;
}

// A rubber band takes precedence over everything else here. Otherwise the selected controls are
// asked from the last selected to the first, and the first that is hit and gives edges decides.
// While a drag runs, only `hover_mode` follows the pointer; `drag_mode` and the pointer shape stay
// fixed, so crossing another edge does not change the drag.
void DesignMouse::Move(TPoint2D point, TButtonMask buttons) {
    if (HasRubberBand()) {
        rubber_band.right = point.x;
        rubber_band.bottom = point.y;
        return;
    }

    const bool overDesktop = IsOverDesktop(point);
    const platform::Point formPoint = ToFormUnits(point);
    const bool dragging = drag_flags.Has(DragFlag::Armed) && IsLeftButtonAlone(buttons);

    EdgeMask mode;
    const CControl* found = nullptr;
    for (const CControl* control : m_desktop.selection.Controls().Reversed()) {
        if (!Hits(*control, formPoint)) continue;
        const std::optional<EdgeMask> edges = EdgesAt(ControlRect::Of(*control), formPoint, SizeMoveSetting());
        if (!edges) continue;
        mode = *edges;
        found = control;
        break;
    }
    if (!found && !drag_mode.IsEmpty() && overDesktop && !dragging)
        mode = EdgesOffControls(drag_mode, SizeMoveSetting());

    if (!dragging) {
        if (const std::optional<TMousePointerID> pointer = PointerForEdges(mode)) m_desktop.SetMousePointer(*pointer);
        drag_mode = mode;
    }
    hover_mode = mode;
    if (dragging) DragSelection(point);

    const CRendererWrapper* renderer = GetRendererWrapper();
    if (renderer && renderer->GetMousePointer() && !dragging && (!found || !overDesktop)) {
        m_desktop.SetMousePointer(TMousePointerID::def_arrow);
    }
}

void DesignMouse::DragSelection(TPoint2D point) {
    // Every step starts from the records and the press, so that rounding does not add up.
    const platform::Point offset{point.x - mouse_down_pos.x, point.y - mouse_down_pos.y};
    const DesignSelection& selection = m_desktop.selection;
    for (CControl* control : selection) {
        // A control without a record has no start geometry and stays where it is. With a press at
        // x 100, moves to 103 and 107 apply 3 and then 7 to the recorded rectangle, not 3 and 4 in
        // turn.
        if (const TSelectionRect* record = m_desktop.selection_rects.Get(control)) {
            DragRect(record->Rect(), drag_mode, offset).WriteTo(*control);
        }
    }
    if (IDesignEditor* editor = m_desktop.GetDesignEditor()) editor->RefreshValueEditors();
}

void DesignMouse::EndBand() {
    if (rubber_band.GetTopLeft() == rubber_band.GetBottomRight()) {
        if (CControl* hovered = m_desktop.hovered_form_control) m_desktop.ClickSelect(hovered);
    } else {
        DesignControlList covered;
        CollectBandControls(covered);
        const bool ctrl = m_desktop.IsCtrlHeld();
        // With Ctrl, a band that covers nothing changes nothing; without it, such a band clears
        // the selection, since `Assign` takes the empty list.
        if (!ctrl || !covered.IsEmpty()) {
            DesignSelection& selection = m_desktop.selection;
            if (ctrl) {
                for (CControl* control : covered.Reversed()) {
                    if (!control->dependent) selection.Toggle(*control);
                }
            } else {
                selection.Assign(covered);
            }
            m_desktop.SelectionChanged();
        }
    }
    rubber_band = {-1, -1, -1, -1};
}

void DesignMouse::CollectBandControls(DesignControlList& list) const {
    list.RemoveAll();
    // The edges are ordered first, because a band dragged up or to the left has its right edge
    // before its left.
    const ControlRect band = GetOrderedBand().ToFormUnits();
    // Without a renderer the band still collects; it only frames nothing.
    CRendererWrapper* renderer = GetRendererWrapper();
    if (renderer) renderer->ResetViewport();
    const CForm* form = CurrentForm();
    if (!form) return;

    // Hidden controls count only while the right Shift is held.
    const bool withHidden = m_desktop.GetMouseButtons().Has(Button::RightShift);
    for (CControl* control : form->GetControls().Reversed()) {
        if (!control->visible.Get() && !withHidden) continue;
        const ControlRect rect = ControlRect::Of(*control);
        if (!rect.Overlaps(band)) continue;
        list.Add(control);
        if (!renderer) continue;
        const ControlRect pixels = rect.ToPixels();
        renderer->DrawAnimatedFrame({pixels.left, pixels.top, pixels.right, pixels.bottom},
                                    CRendererWrapper::kDesignFrameExtra, CRendererWrapper::kBlinkColor);
    }
}

void DesignMouse::Forget(const CControl* control) {
    // The list allows duplicates, so one removal may not be enough.
    while (control_stack.Remove(control)) {
    }
    // A null current matches nothing in the list, so the next middle click builds it anew instead
    // of stepping on from a control that has left.
    if (control_stack_current == control) control_stack_current = nullptr;
}

void DesignMouse::ForgetAll() {
    control_stack.RemoveAll();
    control_stack_current = nullptr;
}

bool DesignMouse::IsOverDesktop(TPoint2D point) const {
    return m_desktop.FindControlAt(point, FindFlag::ShownOnly) == &m_desktop;
}
