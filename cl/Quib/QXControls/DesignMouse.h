#pragma once

#include "Quib/EventSystem/Events.h"
#include "Quib/GUIShared/Geometry.h"
#include "base/AdvList.h"
#include "cl/Quib/QXControls/DesignGeometry.h"
#include "cl/Quib/QXControls/DesignSelection.h"

class CDornaDeskTop;

/// The desktop's part that turns the mouse into design-mode edits of the current form: a click selects a scripted
/// control, Shift drags out a rubber band, the middle button cycles through stacked controls, and a left drag moves or
/// resizes the selection. Points are pixels of the desktop, geometry is in form units.
///
/// It points at controls of the current form without owning them; the desktop tells it of every control that leaves
/// (`Forget`) and of a form that is emptied (`ForgetAll`).
class DesignMouse {
public:
    explicit DesignMouse(CDornaDeskTop& desktop) : m_desktop(desktop) {}
    DesignMouse(const DesignMouse&) = delete;
    DesignMouse& operator=(const DesignMouse&) = delete;

    /// Where a press of any button is, before design mode hears of it.
    void Press(TPoint2D point);
    /// Selects, arms a drag of the selection or starts a rubber band.
    void Down(TPoint2D point, TButtonMask buttons);
    /// Stretches the band, shows what a drag would do, or drags.
    void Move(TPoint2D point, TButtonMask buttons);
    /// After a drag, the records take the geometry that it left.
    void FinishDrag();
    /// The buttons are up: nothing is armed any more, and a rubber band ends.
    void Release();
    /// Selects what the rubber band covers, and ends it.
    void EndBand();

    bool HasRubberBand() const { return rubber_band.left != -1 && rubber_band.top != -1; }
    /// The band with its edges in order, in pixels.
    ControlRect GetOrderedBand() const {
        return ControlRect::Between({rubber_band.left, rubber_band.top}, {rubber_band.right, rubber_band.bottom});
    }
    /// The controls of the current form that the band touches, topmost first; each is framed on the screen.
    void CollectBandControls(DesignControlList& list) const;

    /// Lets go of a control that leaves its form.
    void Forget(const CControl* control);
    /// Lets go of every control, when the form is emptied.
    void ForgetAll();

    /// What the last middle clicks at `control_stack_pos` cycle through, and where the cycle stands.
    CAdvList<CControl*, Duplicates::Allowed> control_stack;
    TPoint2D control_stack_pos;
    CControl* control_stack_current = nullptr;
    /// In pixels, while the left and top edges are not -1.
    TRect2D rubber_band{-1, -1, -1, -1};
    /// Where the buttons last went down; (0, 0) once they are up.
    TPoint2D mouse_down_pos;
    /// Set by a press that may drag the selection, until the release.
    Flags<DragFlag> drag_flags;
    /// What the drag takes along, and what it would over the control under the pointer.
    EdgeMask drag_mode;
    EdgeMask hover_mode;

private:
    void StepControlStack(CControl*& control, TPoint2D point, platform::Point formPoint);
    void ArmDrag(CControl* control, platform::Point formPoint);
    void DragSelection(TPoint2D point);
    /// Whether no toolkit window lies over the form there.
    bool IsOverDesktop(TPoint2D point) const;

    CDornaDeskTop& m_desktop;
};
