#include "Quib/Controls/FlatButton.h"

#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CFlatButton);

void CFlatButton::Register() {
    REGISTER_CLASS_INTERNAL(CFlatButton, CImageButton, ECIF_GUI_DEFAULT)
        .Palette("Additional")
        .Property("group_index", &CFlatButton::group_index);
}

CFlatButton::CFlatButton() {
    draw_flags.Clear(ControlDraw::border | ControlDraw::do_fill_alpha);
    size = {32, 32};
    abilities.Set(Ability::can_click);
}

void CFlatButton::SelectInGroup() {
    state_flags.Set(ControlState::selected);
    if (group_index == kAlone || !parent) return;
    for (CFlatButton* other : parent->ChildrenOf<CFlatButton>()) {
        if (other != this && other->IsVisible() && other->group_index == group_index) {
            other->state_flags.Clear(ControlState::selected);
        }
    }
}

int CFlatButton::OnMouseDown(CMouseEvent* event) {
    const int result = CImageButton::OnMouseDown(event);
    if (!IsAlive()) return result;
    if (Can(Ability::up_next_click)) {
        state_flags.Toggle(ControlState::selected);
    } else if (group_index != kPushButton) {
        SelectInGroup();
    }
    return result;
}

int CFlatButton::OnMouseEnter(CBaseEvent* event) {
    CImageButton::OnMouseEnter(event);
    draw_flags.Set(ControlDraw::border);
    return 0;
}

int CFlatButton::OnMouseLeave(CBaseEvent* event) {
    CImageButton::OnMouseLeave(event);
    draw_flags.Clear(ControlDraw::border);
    return 0;
}
