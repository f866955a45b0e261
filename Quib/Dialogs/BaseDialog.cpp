/*
 * Prepares a form that starts hidden, can be neither minimized nor maximized, and reports its
 * result through an event.
 */
#include "Quib/Dialogs/BaseDialog.h"

#include "Quib/Forms/SystemMenu.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CBaseDialog);

void CBaseDialog::Register() {
    REGISTER_CLASS_INTERNAL(CBaseDialog, CBaseForm, ECIF_GUI_DEFAULT).Palette("Dialogs");
}

CBaseDialog::CBaseDialog() {
    size = {500, 400};
    window_color = WithAlphaByte(window_color, 0xff);
    abilities.Set(kUnscrolled | Ability::system_control);
    state_flags.Set(ControlState::hidden);
    draw_flags.Set(ControlDraw::screen_positioned);
}

int CBaseDialog::InitInstance() {
    // Must come first, since the lines below read `sys_menu`; an error is passed on unchanged.
    if (const int error = CBaseForm::InitInstance()) return error;
    CSystemMenu::HideEntries({sys_menu->mi_normalize, sys_menu->mi_minimize, sys_menu->mi_maximize});
    for (const auto id : {TSystemButtonID::normalize, TSystemButtonID::maximize, TSystemButtonID::minimize}) {
        caption_buttons.ShowButton(id, false);
    }
    return 0;
}

int CBaseDialog::FireDialogResult(int result) {
    // Held until the handler's answer is back, because the handler may destroy this dialog, which
    // is also the event's sender.
    const DispatchScope scope;
    auto event = MakeEvent<CDialogResultEvent>(EV_DIALOG_RESULT, this, this);
    event.result = result;
    return CallExternalHandler(EV_DIALOG_RESULT, this, &event);
}
