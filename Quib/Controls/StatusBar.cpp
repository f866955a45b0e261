#include "Quib/Controls/StatusBar.h"

#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CStatusBar);

void CStatusBar::Register() {
    REGISTER_CLASS_INTERNAL(CStatusBar, CBaseControl, ECIF_GUI_DEFAULT).Palette("Additional");
}

CStatusBar::CStatusBar() {
    draw_flags.Clear(ControlDraw::header);
    size = {0, 20};
    align = TAlign::bottom;
}
