/*
 * Fills a form's window menu and connects it with the form and its icon. A click on the icon goes
 * to the parent form's ToggleSystemMenu, and a click on an entry goes through DispatchItemClick to
 * the form's OnSystemMenuItem.
 */
#include "Quib/Forms/SystemMenu.h"

#include "Quib/Forms/BaseForm.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CSystemMenu);
OBJ_WITH_PROPS_CPP_DECL(CSystemMenuButton);

void CSystemMenu::Register() {
    REGISTER_CLASS_INTERNAL(CSystemMenu, CPopUpMenu, ECIF_GUI_PART);
}

CSystemMenu::CSystemMenu() {
    size.x = 100;
}

int CSystemMenu::InitInstance() {
    if (const int error = CPopUpMenu::InitInstance()) return error;
    mi_normalize = AddItem("Normalize", kCommandNormalize);
    mi_move = AddItem("Move", kCommandMove);
    mi_resize = AddItem("Resize", kCommandResize);
    mi_minimize = AddItem("Minimize", kCommandMinimize);
    mi_maximize = AddItem("Maximize", kCommandMaximize);
    mi_divider = AddItem("-", kNoEventCode);
    mi_close = AddItem("Close", kCommandClose);
    // Both entries exist but stay out of sight; their references remain usable for showing them
    // later.
    HideEntries({mi_move, mi_resize});
    return 0;
}

void CSystemMenu::HideEntries(std::initializer_list<CMenuItem*> entries) {
    for (CMenuItem* entry : entries) {
        if (entry) entry->Show(false);
    }
}

int CSystemMenu::DispatchItemClick(CMouseEvent* event) {
    const DispatchScope scope;
    const int result = CPopUpMenu::DispatchItemClick(event);
    // Tested after the base class has dispatched the click, as a handler may have destroyed the
    // form by then. The item is checked for the same reason below.
    if (!owner_form) return result;
    if (!event->cn_mouse_clicked_at) return kNotHandled;
    auto* item = dynamic_cast<CMenuItem*>(event->cn_mouse_clicked_at);
    if (item && item->IsAlive()) owner_form->OnSystemMenuItem(item);
    return result;
}

bool CSystemMenu::IsOutside(const CBaseControl* control) const {
    // If the press on the icon closed the menu, the click that follows would open it again.
    if (owner_form && control == owner_form->icon_button) return false;
    return CPopUpMenu::IsOutside(control);
}

void CSystemMenuButton::Register() {
    REGISTER_CLASS_INTERNAL(CSystemMenuButton, CImageButton, ECIF_GUI_PART);
}

int CSystemMenuButton::OnMouseClick(CMouseEvent* event) {
    auto* form = dynamic_cast<CBaseForm*>(parent);
    // A button whose parent is not a form ignores the click.
    return form ? form->ToggleSystemMenu(event) : 0;
}
