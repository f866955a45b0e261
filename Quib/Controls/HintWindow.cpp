#include "Quib/Controls/HintWindow.h"

#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CHintWindow);

void CHintWindow::Register() {
    REGISTER_CLASS_INTERNAL(CHintWindow, CBaseControl, ECIF_GUI_TOOL);
}

CHintWindow::CHintWindow() {
    size.y = 22;
    draw_flags.Clear(ControlDraw::header);
    draw_flags.Set(ControlDraw::draw_by_desktop);
    border_size = 1;
    window_color = WithAlphaByte(window_color, 0xff);
    text.align.horz = TAlign::center;
}
