#pragma once

#include <initializer_list>

#include "Quib/Controls/Button.h"
#include "Quib/Controls/PopUpMenu.h"

class CBaseForm;

/// The window menu of a form. Its entries only tell the form's `OnSystemMenuItem` that they were clicked.
class CSystemMenu : public CPopUpMenu {
    OBJ_WITH_PROPS_DECL(CSystemMenu);

    CSystemMenu();
    int InitInstance() override;

    /// Null entries are passed over.
    static void HideEntries(std::initializer_list<CMenuItem*> entries);

    int DispatchItemClick(CMouseEvent* event) override;
    bool IsOutside(const CBaseControl* control) const override;

    WeakRef<CBaseForm> owner_form;
    WeakRef<CMenuItem> mi_normalize;
    WeakRef<CMenuItem> mi_move;
    WeakRef<CMenuItem> mi_resize;
    WeakRef<CMenuItem> mi_minimize;
    WeakRef<CMenuItem> mi_maximize;
    WeakRef<CMenuItem> mi_divider;
    WeakRef<CMenuItem> mi_close;
};

/// The icon at the left of a form's header, which opens and closes the window menu.
class CSystemMenuButton : public CImageButton {
    OBJ_WITH_PROPS_DECL(CSystemMenuButton);

    int OnMouseClick(CMouseEvent* event) override;
};
