/*
 * Sets a pop-up's defaults and passes its opening and closing on to the desktop, which is looked
 * up afresh on each call instead of being stored.
 */
#include "Quib/Controls/PopUpWindow.h"

#include "Quib/DeskTop/DeskTop.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CPopUpWindow);

void CPopUpWindow::Register() {
    REGISTER_CLASS_INTERNAL(CPopUpWindow, CScrolledControl, ECIF_GUI_DEFAULT)
        .Event(EVENT_INFO(EV_OPEN_POP_UP, "OnOpenPopUp", PFN_CONTROL_NOTIFICATION))
        .Event(EVENT_INFO(EV_CLOSE_POP_UP, "OnClosePopUp", PFN_CONTROL_NOTIFICATION));
}

CPopUpWindow::CPopUpWindow() {
    size = {200, 200};
    draw_flags.Clear(ControlDraw::header);
    draw_flags.Set(ControlDraw::screen_positioned | ControlDraw::draw_by_desktop);
    abilities.Set(Ability::popup);
    window_color = WithAlphaByte(window_color, 0xff);
}

CDeskTop* CPopUpWindow::FindDeskTop() const {
    // The cast yields null when the root is some other kind of control, so callers test the
    // result.
    return IsAlive() ? dynamic_cast<CDeskTop*>(GetRoot(true)) : nullptr;
}

void CPopUpWindow::PopUp(int x, int y, CBaseControl* owner) {
    if (CDeskTop* desktop = FindDeskTop()) desktop->ShowPopUp(this, x, y, owner);
}

void CPopUpWindow::Close() {
    if (CDeskTop* desktop = FindDeskTop()) desktop->ClosePopUp(this);
}

int CPopUpWindow::GetItemCount() const {
    int count = 0;
    for (const CBaseControl* child : children) count += !IsInternalChild(child);
    return count;
}

bool CPopUpWindow::IsOutside(const CBaseControl* control) const {
    // Null counts as inside, as do the window itself and its descendants.
    return control && control != this && !control->IsChildOf(this);
}

void CPopUpWindow::Update() {
    CScrolledControl::Update();
    // Comes after the base update, so the layout has the last word on size in each frame.
    UpdateLayout();
}
