#pragma once

#include "Quib/Controls/Button.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/Dialogs/BaseDialog.h"
#include "cl/Quib/QXControls/ControlSearch.h"

/// The dialog in which the developer asks for the controls of the shown form that hold a text: in their text
/// properties, in any property, in their names or in their type keywords. It only collects the request: "Поиск" or
/// Enter sends EV_UI_SEARCH to its parent, the desktop, which searches, selects what it finds and closes the dialog.
/// Closing destroys it.
class CUISearchControlByTextDialog : public CBaseDialog, public IControlSearchDialog {
    OBJ_WITH_PROPS_DECL(CUISearchControlByTextDialog);

    CUISearchControlByTextDialog();
    int InitInstance() override;

    std::string GetQuery() const override;
    std::string GetScope() const override;
    CBaseControl* GetQueryBox() override { return search_text; }

    /// The keys that the controls inside leave to it; those of the two boxes come through the boxes' own handlers.
    int OnAnyKeyPress(CKeyboardEvent* event) override;

    int OnClick(CMouseEvent* event);
    int OnKey(CKeyboardEvent* event);

    WeakRef<CImageButton> search_button;
    WeakRef<CImageButton> cancel_button;
    WeakRef<CComboBox> search_text;
    WeakRef<CBaseControl> scope_label;
    WeakRef<CComboBox> scope_box;

private:
    void RequestSearch();
};
