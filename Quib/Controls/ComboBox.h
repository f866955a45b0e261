#pragma once

#include "Quib/Controls/ComboBoxPopUpWindow.h"
#include "Quib/Controls/Edit.h"

class CImageButton;

enum class ComboBoxFlag : uint32_t {
    drop_down = 0x1,   ///< nothing can be typed; a click anywhere opens the list, and the wheel steps through it
    alpha_sort = 0x2,  ///< new entries are sorted in by caption at the next update
};
KAVLO_FLAGS(ComboBoxFlag);
using TComboBoxFlags = Flags<ComboBoxFlag>;

/// An edit with a button that opens a list. Choosing an entry copies its caption into the text and raises
/// `EV_THIS_CONTROL_ITEM_SELECTED` with the entry.
class CComboBox : public CEdit {
    OBJ_WITH_PROPS_DECL(CComboBox);

    int InitInstance() override;

    // The entries

    /// Selects nothing. A null caption is an empty one.
    CComboBoxPopUpWindowItem* AddItem(const char* itemCaption);
    /// Also empties the text, but raises no event.
    virtual void ClearItems();
    int GetItemCount() const;
    /// Null when there is no such entry.
    CComboBoxPopUpWindowItem* GetItem(int index) const;
    /// -1 for anything but one of its entries.
    int GetItemIndex(const CBaseControl* item) const;

    // The selection

    CBaseControl* GetSelectedItem() const { return m_selectedItem; }
    void SelectItem(CBaseControl* item) { SetSelectedItem(item); }
    /// Null empties the text. A control that is no entry is only reported.
    virtual void SetSelectedItem(CBaseControl* item);
    /// Stops at both ends; without a selection it takes the first entry.
    virtual void StepSelection(bool previous);
    virtual int SelectByWheel(CMouseEvent* event);
    virtual void OnItemSelected(CBaseControl* item);

    // The list

    virtual CComboBoxPopUpWindow* CreatePopUpWindow();
    /// An empty list does not open.
    virtual void OpenPopUp();
    virtual void ClosePopUp();
    void TogglePopUp();
    bool IsPopUpShown() const;
    virtual int OnPopUpButtonClick(CMouseEvent* event);
    /// Passes the list's `EV_OPEN_POP_UP` on as the box's own.
    virtual void OnOpenPopUp(CBaseControl* list);

    void Update() override;
    int OnKeyPress(CKeyboardEvent* event) override;
    int OnMouseClick(CMouseEvent* event) override;
    int OnMouseWheel(CMouseEvent* event) override;

    WeakRef<CImageButton> bt_popup;
    WeakRef<CComboBoxPopUpWindow> popup;
    TComboBoxFlags combo_box_flags;

private:
    bool IsChooser() const { return combo_box_flags.Has(ComboBoxFlag::drop_down); }
    CImageButton* CreatePopUpButton();

    WeakRef<CBaseControl> m_selectedItem;
};
