#pragma once

#include "Quib/Controls/PopUpMenu.h"

/// The form designer's context menu, which it opens at a right release over a designed control. Under "Custom" the
/// control adds entries of its own each time the menu opens on it (`CBaseControl::OnDesignPopUp`).
class CDesignPopUp : public CPopUpMenu {
    OBJ_WITH_PROPS_DECL(CDesignPopUp);

    /// The event codes of the entries.
    enum Command : TEventCode {
        kCut = 1,
        kCopy,
        kClear,
        kPaste,
        kCopyToDeskTop,
        kSelectAll = 7,
        kDeselect,
        kSelectionInvert,
        kZOrder,
        kBringToFront,
        kSendToBack,
    };

    int InitInstance() override;

    WeakRef<CMenuItem> mi_cut;
    WeakRef<CMenuItem> mi_copy;
    WeakRef<CMenuItem> mi_clear;
    WeakRef<CMenuItem> mi_paste;
    WeakRef<CMenuItem> mi_separator;
    WeakRef<CMenuItem> mi_copy_to_desktop;
    WeakRef<CMenuItem> mi_selection;
    WeakRef<CMenuItem> mi_select_all;
    WeakRef<CMenuItem> mi_deselect;
    WeakRef<CMenuItem> mi_selection_invert;
    WeakRef<CMenuItem> mi_z_order;
    WeakRef<CMenuItem> mi_bring_to_front;
    WeakRef<CMenuItem> mi_send_to_back;
    WeakRef<CMenuItem> mi_custom;
};
