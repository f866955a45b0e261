/*
 * Sets up a plain container: 200 by 40, without a header, with caption and text swapped, and
 * refusing the focus.
 */
#include "Quib/Controls/Panel.h"

#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CPanel);

void CPanel::Register() {
    REGISTER_CLASS_INTERNAL(CPanel, CScrolledControl, ECIF_GUI_DEFAULT).Palette("Standart");
}

CPanel::CPanel() {
    size = {200, 40};
    draw_flags.Clear(ControlDraw::header);
    draw_flags.Set(ControlDraw::swap_caption_and_text);
    abilities.Set(Ability::no_accept_focus);
}
