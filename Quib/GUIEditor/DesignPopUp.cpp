/*
 * Builds the designer's context menu once, on initialisation, and keeps a weak reference to each
 * entry for later use.
 */
#include "Quib/GUIEditor/DesignPopUp.h"

#include "Quib/Controls/DesignMenuEntry.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CDesignPopUp);

void CDesignPopUp::Register() {
    REGISTER_CLASS_INTERNAL(CDesignPopUp, CPopUpMenu, ECIF_GUI_TOOL_PART);
}

int CDesignPopUp::InitInstance() {
    if (const int error = CPopUpMenu::InitInstance()) return error;
    mi_cut = AddItem("Cut", kCut);
    mi_copy = AddItem("Copy", kCopy);
    mi_clear = AddItem("Clear", kClear);
    mi_paste = AddItem("Paste", kPaste);
    mi_separator = AddItem("-", kNoEventCode);
    mi_copy_to_desktop = AddItem("Copy To DeskTop", kCopyToDeskTop);
    // Sub-entries are added only when their parent entry was made; otherwise their references stay
    // null.
    if ((mi_selection = AddItem("Selection", kNoEventCode))) {
        mi_select_all = mi_selection->AddSubItem("Select All", kSelectAll);
        mi_deselect = mi_selection->AddSubItem("Deselect", kDeselect);
        mi_selection_invert = mi_selection->AddSubItem("Selection Invert", kSelectionInvert);
    }
    // Carries an event code of its own although it has sub-entries, unlike "Selection" and
    // "Custom".
    if ((mi_z_order = AddItem("Z Order", kZOrder))) {
        mi_bring_to_front = mi_z_order->AddSubItem("Bring To Front", kBringToFront);
        mi_send_to_back = mi_z_order->AddSubItem("Send To Back", kSendToBack);
    }
    if ((mi_custom = AddItem("Custom", kNoEventCode))) mi_custom->GetSubMenu();
    return 0;
}

// Accepts a null menu and may return null, so callers must check the result.
CMenuItem* GetCustomDesignEntry(CDesignPopUp* menu) {
    return menu ? menu->mi_custom.Get() : nullptr;
}
