/*
 * Registers the menu entry's class and copies the form's caption on each update while the form
 * lives.
 */
#include "Quib/DeskTop/FormInfoMenuItem.h"

#include "Quib/Forms/BaseForm.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CFormInfoMenuItem);

void CFormInfoMenuItem::Register() {
    REGISTER_CLASS_INTERNAL(CFormInfoMenuItem, CMenuItem, ECIF_GUI_TOOL);
}

void CFormInfoMenuItem::Update() {
    CMenuItem::Update();
    if (form) caption.text = form->caption.text;
}
