// Picking, the rubber band, moving, sizing and creating controls with the mouse and the arrow keys.

#include "Quib/DeskTop/DeskTop.h"
#include "Quib/GUIEditor/ControlToolBar.h"
#include "Quib/GUIEditor/DesignNames.h"
#include "Quib/GUIEditor/GUIEditor.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/MousePointer.h"
#include "Quib/RendererWrapper/RendererWrapper.h"

namespace {

constexpr FindFlags kPickFlags = FindFlag::Descend | FindFlag::SkipParts;
// Holds the general bits and the left and right variants, so HasNoModifier() fails on any of them.
// The summary mask below keeps only the general bits, which lets callers compare with ==: Shift |
// LeftShift reduces to Shift.
constexpr TButtonMask kModifiers = Button::Shift | Button::Ctrl | Button::Alt | Button::LeftShift | Button::RightShift |
                                   Button::LeftCtrl | Button::RightCtrl | Button::LeftAlt | Button::RightAlt;
constexpr TButtonMask kSummaryModifiers = Button::Shift | Button::Ctrl | Button::Alt;
constexpr TButtonMask kAnyShift = Button::Shift | Button::LeftShift | Button::RightShift;

bool HasNoModifier(TButtonMask mask) {
    return (mask & kModifiers).IsEmpty();
}

TButtonMask SummaryOf(TButtonMask mask) {
    return mask & kSummaryModifiers;
}

void ShowPointer(TMousePointerID id) {
    CMousePointerEx* pointers = g_toolkit.pRenderer ? g_toolkit.pRenderer->GetMousePointer() : nullptr;
    if (pointers) pointers->SetPointer(id, false);
}

// With snapping switched off the point comes back unchanged, so callers need not test the flag
// themselves.
TPoint2D Snapped(TPoint2D point) {
    if (!g_GUIModeFlags.Has(GUIMode::snap_to_grid)) return point;
    return {SnapToGrid(point.x, GridStep), SnapToGrid(point.y, GridStep)};
}

}  // namespace

// Without a tool bar the mode is none, and a press on the canvas then edits nothing.
PaletteMode CGUIEditorMainForm::GetPaletteMode() const {
    return tool_bar ? tool_bar->GetMode() : PaletteMode::none;
}

// The designer itself never counts as one of its own windows. CreateAtPointer() relies on this to
// put a control directly on the bare canvas, while SelectOnPress() has to exclude the designer
// separately.
bool CGUIEditorMainForm::IsOwnWindow(const CBaseControl* control, const CBaseControl* stop) const {
    return control && control != this && control->CheckAncestorFlag(stop);
}

bool CGUIEditorMainForm::IsOwnWindowOfTopForm(const CBaseControl* control) const {
    return control && control->CheckAncestorFlag(g_toolkit.pDeskTop ? g_toolkit.pDeskTop->GetTopForm() : nullptr);
}

// Falls back to the designer when nothing is found inside its outer rectangle. A result equal to
// this therefore means bare canvas, and null means that the point lies outside the form.
CBaseControl* CGUIEditorMainForm::ControlAt(TPoint2D point, FindFlags flags) const {
    auto* self = const_cast<CGUIEditorMainForm*>(this);
    if (CBaseControl* found = self->FindControlAt(point, flags)) return found;
    return GetOuterRect().Contains(point) ? self : nullptr;
}

// A child moves along with its parent, so moving both by 5 would shift a selected child by 10 on
// screen. Moving and reparenting work on this reduced list, sizing on the whole selection.
ControlList CGUIEditorMainForm::TopmostSelected() const {
    ControlList topmost;
    ReduceToTopmost(selection, &topmost);
    return topmost;
}

// The order counts too: {A, B} against {B, A} is a change, since the selection keeps the order in
// which controls were selected.
bool CGUIEditorMainForm::HasSelectionChangedFrom(const ControlList& before) const {
    if (before.Count() != selection.Count()) return true;
    for (int index = 0; index < before.Count(); ++index) {
        if (before[index] != selection[index]) return true;
    }
    return false;
}

// Measures the screen place before and after the change of parent and adds the difference to the
// position. If a control at (30, 30) on screen shows up at (50, 10) under the new parent, its
// position is corrected by (-20, 20). The place must be read before SetParent(), as the old
// parent's origin is out of reach afterwards.
void CGUIEditorMainForm::MoveKeepingScreenPlace(CBaseControl& control, CBaseControl& newParent) {
    const TPoint2D onScreen = control.GetScreenPos();
    control.SetParent(&newParent);
    const TPoint2D moved = control.pos + (onScreen - control.GetScreenPos());
    control.SetPos(moved.x, moved.y);
}

// The mouse events

int CGUIEditorMainForm::OnMouseDown(CMouseEvent* event) {
    const int result = CEditorForm::OnMouseDown(event);
    // The liveness test follows the base call, so nothing below touches the designer's state if
    // that call ended its life.
    if (!event || !IsAlive()) return result;
    band_rect = {-1, -1, 0, 0};
    drag_state = kIdle;
    // Later moves measure their whole offset from this point, so it stays fixed until the next
    // press.
    m_pressPoint = event->coords;
    switch (GetPaletteMode()) {
        case PaletteMode::select:
            SelectOnPress(event);
            break;
        case PaletteMode::create:
            if (IsLeftButtonAlone(event->butons)) CreateAtPointer(event);
            break;
        case PaletteMode::move:
            BeginMove(event);
            break;
        case PaletteMode::size:
            BeginResize(event);
            break;
        case PaletteMode::automatic:
            // The first pass selects an unselected control, the second begins to move or size it.
            AutoPress(event);
            // With a modifier held, AutoPress() only selects, and a second pass would undo the
            // first: Ctrl would add the control and at once remove it again.
            if (HasNoModifier(event->butons)) AutoPress(event);
            break;
        case PaletteMode::none:
            break;
    }
    return result;
}

int CGUIEditorMainForm::OnMouseMove(CMouseEvent* event) {
    const int result = CEditorForm::OnMouseMove(event);
    if (!event || !IsAlive()) return result;
    // Pointer shapes and the rubber band are handled only while nothing is dragged. Once a drag
    // has begun, the drag steps below take over.
    if (drag_state == kIdle) {
        switch (GetPaletteMode()) {
            case PaletteMode::size:
                UpdateSizePointer(event, ControlAt(event->coords, kPickFlags));
                break;
            case PaletteMode::move:
                if (CBaseControl* control = ControlAt(event->coords, kPickFlags); !IsOwnWindowOfTopForm(control)) {
                    ShowPointer(selection.Contains(control) ? TMousePointerID::move : TMousePointerID::def_arrow);
                }
                break;
            case PaletteMode::select:
                UpdateRubberBand(event);
                break;
            case PaletteMode::automatic:
                ShowPointer(TMousePointerID::def_arrow);
                AutoHover(event);
                break;
            default:
                break;
        }
    }
    if (drag_state == kMoving) DragMove(event);
    if (drag_state == kResizing) DragResize(event);
    // Comes last so that the arrow wins over whatever shape was set above when the pointer is over
    // bare canvas.
    if (ControlAt(event->coords, kPickFlags) == this) ShowPointer(TMousePointerID::def_arrow);
    return result;
}

int CGUIEditorMainForm::OnMouseUp(CMouseEvent* event) {
    const int result = CEditorForm::OnMouseUp(event);
    if (!event || !IsAlive()) return result;
    // The band ends where the last mouse move left it. The release itself supplies only the
    // modifiers, which decide how the found controls are combined with the selection.
    if (band_flags & kBandShown) {
        SelectInRubberBand(event);
        band_flags &= ~kBandShown;
    }
    // EndMove() still needs the anchor and the list of lifted controls, so both are cleared only
    // after it.
    if (drag_state == kMoving) EndMove(event);
    drag_state = kIdle;
    reparent_anchor = nullptr;
    m_lifted.clear();
    // Drags add their offset to the stored rectangles. They have to be renewed once the controls
    // have settled, or the next drag would start from the old places.
    StoreSelectionRects();
    if (HasNoModifier(event->butons) && (event->butons & kMouseButtons) == Button::Right) {
        popup_point = event->coords;
        ShowDesignPopUp();
    }
    return result;
}

// Selecting

void CGUIEditorMainForm::SelectOnPress(CMouseEvent* event) {
    const bool isLeftAlone = IsLeftButtonAlone(event->butons);
    const TButtonMask summary = SummaryOf(event->butons);
    // Shift with the left button leaves the selection alone for now; it changes when the band is
    // released.
    if (isLeftAlone && summary == Button::Shift) return BeginRubberBand(event);

    CBaseControl* control = ControlAt(event->coords, kPickFlags);
    // A press on bare canvas or on one of the designer's windows keeps the current selection.
    if (!control || control == this || IsOwnWindow(control, this)) return;
    const ControlList before = selection;
    if (isLeftAlone) {
        if (summary.IsEmpty()) {
            selection.RemoveAll();
            selection.Add(control);
        } else if (summary == Button::Ctrl) {
            if (!selection.Remove(control)) selection.Add(control);
        } else if (summary == Button::Alt) {
            selection.Remove(control);
        }
    }
    // The change is announced only if there was one. A plain press on A when the selection is
    // already {A} rebuilds the same list and stays silent, as does Alt on a control that was not
    // selected.
    if (HasSelectionChangedFrom(before)) OnSelectionChanged();
}

void CGUIEditorMainForm::BeginRubberBand(CMouseEvent* event) {
    band_flags |= kBandShown;
    band_rect = TRect2D::FromCorners(event->coords, event->coords);
    // Remembered so that a band drawn inside a container does not select that container;
    // SelectInRubberBand() takes it out of the result.
    band_start_control = ControlAt(event->coords, FindFlag::Descend);
}

void CGUIEditorMainForm::UpdateRubberBand(CMouseEvent* event) {
    if (!(band_flags & kBandShown)) return;
    band_rect.right = event->coords.x;
    band_rect.bottom = event->coords.y;
}

// The left and top edges stay at the press while right and bottom follow the pointer, so a drag to
// the left or upwards turns the rectangle over. A press at (200, 150) dragged to (120, 180) gives
// (120, 150)-(200, 180) here.
TRect2D CGUIEditorMainForm::NormalizedBand() const {
    return {std::min(band_rect.left, band_rect.right), std::min(band_rect.top, band_rect.bottom),
            std::max(band_rect.left, band_rect.right), std::max(band_rect.top, band_rect.bottom)};
}

void CGUIEditorMainForm::SelectInRubberBand(CMouseEvent* event) {
    ControlList found;
    CollectFlags flags = CollectFlag::Descend;
    if (event->butons.Has(Button::RightShift)) flags |= CollectFlag::ByCorners;
    CollectInRect(this, found, ClientRectToScreen(NormalizedBand()), flags);
    found.Remove(band_start_control);

    const TButtonMask summary = SummaryOf(event->butons);
    // Without Ctrl and Alt the found controls replace the selection, even if Shift was let go
    // before the button. Shift with Ctrl toggles each of them, and Shift with Alt removes them.
    // Any other combination leaves the selection as it was.
    if (!summary.HasAny(Button::Ctrl | Button::Alt)) {
        selection = found;
    } else if (summary == (Button::Shift | Button::Ctrl)) {
        for (CBaseControl* control : found) {
            if (!selection.Remove(control)) selection.Add(control);
        }
    } else if (summary == (Button::Shift | Button::Alt)) {
        for (const CBaseControl* control : found) selection.Remove(control);
    }
    OnSelectionChanged();
}

// Moving and sizing

CBaseControl* CGUIEditorMainForm::FindDragTarget(CMouseEvent* event, PaletteMode ancestorMode) const {
    CBaseControl* control = ControlAt(event->coords, kPickFlags);
    if (!control || selection.Contains(control)) return control && control != this ? control : nullptr;
    // In its own palette mode a press on an unselected child takes hold of the selected ancestor.
    // In automatic mode the modes differ, so only a selected control that is hit directly can be
    // dragged.
    if (GetPaletteMode() != ancestorMode) return nullptr;
    return selection.FindIf([control](const CBaseControl& selected) { return control->IsChildOf(&selected); });
}

void CGUIEditorMainForm::BeginMove(CMouseEvent* event) {
    CBaseControl* target = FindDragTarget(event, PaletteMode::move);
    // Moving is treated as dragging the header, whatever part was hit. A control whose filter does
    // not let the header area through stays where it is.
    if (target && IsLeftButtonAlone(event->butons) && target->FilterDesignArea(HitArea::Header) == HitArea::Header) {
        drag_state = kMoving;
    }
}

void CGUIEditorMainForm::BeginResize(CMouseEvent* event) {
    // The target is selected, or the selected ancestor of the control under the point: a control without one is not
    // resized.
    CBaseControl* target = FindDragTarget(event, PaletteMode::size);
    if (target && IsLeftButtonAlone(event->butons)) {
        drag_state = kResizing;
        // The area is fixed for the whole drag. Testing it again on each move could switch to
        // another edge while the control changes size under the pointer.
        size_area = target->FilterDesignArea(HitTestAt(event, target));
    }
}

// The event's point is in the designer's coordinates, so it goes through the screen to reach those
// of a nested control. A null control stands for whichever one lies under the point.
HitArea CGUIEditorMainForm::HitTestAt(CMouseEvent* event, CBaseControl* control) const {
    if (!control) control = ControlAt(event->coords, kPickFlags);
    if (!control) return HitArea::Outside;
    return control->HitTest(control->ScreenToClient(ClientToScreen(event->coords)));
}

void CGUIEditorMainForm::AutoPress(CMouseEvent* event) {
    if (!HasNoModifier(event->butons) || selection.IsEmpty()) return SelectOnPress(event);
    CBaseControl* control = ControlAt(event->coords, kPickFlags);
    if (!selection.Contains(control)) return SelectOnPress(event);
    const HitArea area = HitTestAt(event, control);
    // The inside of a selected control moves it just as its header does; the remaining areas start
    // sizing.
    if (area == HitArea::Header || area == HitArea::Inside) {
        ShowPointer(TMousePointerID::def_arrow);
        BeginMove(event);
    } else {
        BeginResize(event);
    }
}

void CGUIEditorMainForm::AutoHover(CMouseEvent* event) {
    // Must precede the modifier test: a band is begun with Shift held, and that test would stop it
    // from following the pointer.
    if (band_flags & kBandShown) return UpdateRubberBand(event);
    if (!HasNoModifier(event->butons) || selection.IsEmpty()) return;
    CBaseControl* control = ControlAt(event->coords, kPickFlags);
    if (selection.Contains(control)) SetPointerForArea(HitTestAt(event, control));
}

void CGUIEditorMainForm::UpdateSizePointer(CMouseEvent* event, CBaseControl* control) {
    ShowPointer(TMousePointerID::def_arrow);
    if (control && !IsOwnWindowOfTopForm(control) && selection.Contains(control)) {
        SetPointerForArea(HitTestAt(event, control));
    }
}

void CGUIEditorMainForm::LiftSelection(const ControlList& topmost) {
    reparent_anchor = topmost.First();
    for (CBaseControl* control : topmost) {
        // The container is noted before the control leaves it, as ReturnLiftedControls() needs it
        // if Alt is no longer held at the drop.
        m_lifted.push_back({control, control->parent});
        const TPoint2D oldOrigin = control->GetScreenPos() - control->pos;
        MoveKeepingScreenPlace(*control, *this);
        // The record moves into the designer's coordinates with the control, so that the drag goes on from where it
        // is and the control stays under the pointer. Stored anew, it would hold the place the drag has already
        // reached, and a lift in the middle of a drag would throw the control that far again.
        TDesignRect& record = design_rects.Add(control);
        // Screen position minus position is the origin of the parent. With the old origin at (100,
        // 50) and the designer's at (0, 20), a record at (10, 10) becomes (110, 40), which is
        // still (110, 60) on screen.
        const TPoint2D moved = record.GetPos() + (oldOrigin - (control->GetScreenPos() - control->pos));
        record.x = moved.x;
        record.y = moved.y;
    }
}

void CGUIEditorMainForm::DragMove(CMouseEvent* event) {
    if (selection.IsEmpty()) return;
    // The offset covers the whole drag and is added to the record, not to the current position.
    // With a press at (100, 100) and the pointer at (130, 90), a record at (10, 40) puts the
    // control at (40, 30), however many events came between.
    const TPoint2D offset = event->coords - m_pressPoint;
    const ControlList topmost = TopmostSelected();
    // Alt may be pressed in the middle of a drag. The anchor set by the lift keeps it from
    // happening twice, and the lift must precede the loop because it rewrites the records read
    // there.
    if (event->butons.Has(Button::Alt) && !reparent_anchor && !topmost.IsEmpty()) LiftSelection(topmost);
    for (CBaseControl* control : topmost) {
        if (const TDesignRect* record = design_rects.Find(control)) {
            const TPoint2D moved = record->GetPos() + offset;
            control->SetPos(moved.x, moved.y);
        }
    }
}

void CGUIEditorMainForm::DragResize(CMouseEvent* event) {
    if (size_area == HitArea::Header || selection.IsEmpty()) return;
    // The distance dragged is snapped, not the resulting edge.
    const TPoint2D offset = Snapped(event->coords - m_pressPoint);
    for (CBaseControl* control : selection) {
        if (const TDesignRect* record = design_rects.Find(control)) {
            control->ResizeByHitArea(size_area, offset, record->GetPos(), record->GetSize());
        }
    }
}

void CGUIEditorMainForm::EndMove(CMouseEvent* event) {
    // Without a lift the controls already lie where the last move put them, in their old parents.
    if (!reparent_anchor) return;
    if (!event->butons.Has(Button::Alt)) return ReturnLiftedControls();

    const ControlList topmost = TopmostSelected();
    // Hidden from the search, so that the drop finds what lies below them.
    for (CBaseControl* control : selection) control->state_flags.Set(ControlState::minimized);
    CBaseControl* target = ControlAt(event->coords, kPickFlags);
    if (target && !IsOwnWindowOfTopForm(target)) {
        for (CBaseControl* control : topmost) {
            // A control must not become its own parent or a child of its own descendant, which
            // would close the parent chain into a loop.
            if (control != target && !target->IsChildOf(control)) MoveKeepingScreenPlace(*control, *target);
        }
    }
    for (CBaseControl* control : selection) control->state_flags.Clear(ControlState::minimized);
}

void CGUIEditorMainForm::ReturnLiftedControls() {
    for (const LiftedControl& lifted : m_lifted) {
        // Only the parent is restored; the place reached on screen stays. Either reference may
        // have become empty during the drag, and such a pair is passed over.
        if (lifted.control && lifted.container) MoveKeepingScreenPlace(*lifted.control, *lifted.container);
    }
}

void CGUIEditorMainForm::MoveSelectionBy(TPoint2D offset) {
    for (CBaseControl* control : TopmostSelected()) {
        // The position is snapped before the offset is added, so a control lying off the grid is
        // first brought onto it.
        const TPoint2D moved = Snapped(control->pos) + offset;
        control->SetPos(moved.x, moved.y);
    }
}

void CGUIEditorMainForm::ResizeSelectionBy(TPoint2D offset) {
    for (CBaseControl* control : selection) {
        const TPoint2D sized = Snapped(control->size) + offset;
        control->SetSize(sized.x, sized.y);
    }
}

// Creating

void CGUIEditorMainForm::CreateAtPointer(CMouseEvent* event) {
    const TPoint2D mouse = g_toolkit.pDeskTop ? g_toolkit.pDeskTop->GetMousePos() : ClientToScreen(event->coords);
    const TPoint2D point = ScreenToClient(mouse);
    // The new control becomes a child of whatever lies under the pointer, which is the designer
    // itself on bare canvas.
    CBaseControl* parentControl = ControlAt(point, FindFlag::Descend);
    if (!parentControl || IsOwnWindow(parentControl, this)) return;
    CreateDesignedControl(tool_bar->GetSelectedClassName().c_str(), parentControl, point);
    // Holding Shift keeps the create mode, so that several controls can be placed in a row.
    if (!event->butons.HasAny(kAnyShift) && tool_bar) tool_bar->SetMode(PaletteMode::automatic);
}

int CGUIEditorMainForm::CreateDesignedControl(const char* className, CBaseControl* parentControl, TPoint2D point) {
    if (!className || !*className || !parentControl) return -1;
    CBaseControl* control = CreateControl(className, parentControl);
    if (!control) return -1;
    // Shifts the control by the gap between the pointer and its present screen place, which works
    // at any depth of nesting.
    const TPoint2D moved = control->pos + (ClientToScreen(point) - control->GetScreenPos());
    control->SetPos(moved.x, moved.y);
    NameNewControl(*control);
    // The caption copies the name, so the control has to be named first.
    control->caption.text = control->GetName();
    // Without this flag the control counts as designed and not as one of the designer's own
    // windows.
    control->abilities.Clear(Ability::system_control);
    return -1;
}
