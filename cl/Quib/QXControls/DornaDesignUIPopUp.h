#pragma once

#include "Quib/Controls/PopUpMenu.h"

class CDornaDeskTop;

/// The context menu of design mode, which the game desktop owns and opens with a right click over a scripted form. It
/// creates, selects and destroys the form's controls, copies and pastes them, and shows or hides the menu bar. The
/// desktop fills "Select" and "Destroy" each time the menu opens.
class CDornaDesignUIPopUp : public CPopUpMenu {
    OBJ_WITH_PROPS_DECL(CDornaDesignUIPopUp);

    CDornaDesignUIPopUp();
    int InitInstance() override;
    /// Brings the marks and the enabled entries up to date first.
    void PopUp(int x, int y, CBaseControl* owner = nullptr) override;
    /// Keeps two captions telling what a click does with Ctrl held or not.
    void Update() override;
    /// Every click in the chain comes here once: 0 for an item outside this menu, 1 otherwise.
    int OnMenuItemClick(CMouseEvent* event) override;

    void UpdateItems();
    void ToggleMainMenu();
    /// Clears the selection, or with Ctrl inverts it within the current form.
    void SelectionCommand();

    // The clipboard of design mode: control sections of the form script, kept in the desktop's `paste_buffer`.

    /// The selected controls, the last selected first.
    void CopySelection();
    void CutSelection();
    /// Removes every selected control from the current form.
    void ClearSelection();
    /// Reads the copied sections into the current form and renames what they made. A text that fails goes to the
    /// system clipboard, and a box lists the faults.
    void PasteControls();

    WeakRef<CMenuItem> mi_create_control;
    WeakRef<CMenuItem> mi_select;
    WeakRef<CMenuItem> mi_destroy;
    WeakRef<CMenuItem> mi_divider2;
    WeakRef<CMenuItem> mi_show_main_menu;
    WeakRef<CMenuItem> mi_divider1;
    WeakRef<CMenuItem> mi_selection;
    WeakRef<CMenuItem> mi_cut;
    WeakRef<CMenuItem> mi_copy;
    WeakRef<CMenuItem> mi_clear;
    WeakRef<CMenuItem> mi_paste;

private:
    CMenuItem* AddDivider();
    /// Whether the item lies in the sub-menu of `parent`.
    static bool IsIn(const CMenuItem& item, const CMenuItem* parent);
};
