/*
 * Registers the two top-level window classes and sets up the editor form as a frameless window
 * that fills its parent.
 */
#include "Quib/Forms/MainForm.h"

#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CMainForm);
OBJ_WITH_PROPS_CPP_DECL(CEditorForm);

void CMainForm::Register() {
    REGISTER_CLASS_INTERNAL(CMainForm, CBaseForm, ECIF_GUI_DEFAULT).Palette("Forms");
}

void CEditorForm::Register() {
    REGISTER_CLASS_INTERNAL(CEditorForm, CMainForm, ECIF_GUI_DEFAULT).Palette("Forms");
}

int CEditorForm::InitInstance() {
    if (const int error = CMainForm::InitInstance()) return error;
    // EnterWindowState refuses any form with an alignment, so Minimize, Maximize and Normalize do
    // nothing on this one.
    align = TAlign::client;
    close_action = TBaseFormCloseAction::hide;
    abilities.Set(Ability::system_control);
    draw_flags.Clear(ControlDraw::border | ControlDraw::header | ControlDraw::do_fill_alpha);
    return 0;
}
