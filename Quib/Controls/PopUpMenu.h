#pragma once

#include "Quib/Controls/ControlImage.h"
#include "Quib/Controls/MenuItem.h"
#include "Quib/Controls/PopUpWindow.h"

struct ErrorFormat;

/// A column of items that follows the mouse and opens sub-menus as soon as their items are touched.
///
/// Clicks anywhere in a chain of menus raise `EV_MENU_ITEM_CLICK` of its top menu, with the item as the sender. So does
/// an item that is about to open its sub-menu, which lets a handler fill that menu in time.
class CPopUpMenu : public CPopUpWindow {
    OBJ_WITH_PROPS_DECL(CPopUpMenu);

    CPopUpMenu();
    int InitInstance() override;

    /// The caption "-" makes a separator. Null when the item cannot be created.
    virtual CMenuItem* AddItem(const char* itemCaption, TEventCode code,
                               TImageListImageID image = TImageListImageID::invalid);
    /// Hidden ones included.
    int GetMenuItemCount() const;
    /// Searches `menu`, or else this one, with all its sub-menus.
    virtual CMenuItem* FindItemByEventCode(TEventCode code, const CPopUpMenu* menu = nullptr) const;
    /// The top of the chain of menus that this one hangs from, or the last one below `stop`.
    CPopUpMenu* GetRootMenu(const CPopUpMenu* stop = nullptr);
    virtual CPopUpMenu* CreateSubMenu(CMenuItem* item);

    CMenuItem* GetSelectedItem() const { return m_selectedItem; }
    /// Highlights an item, or none, and opens its sub-menu.
    virtual void SelectItem(CMenuItem* item);
    virtual void HoverItem(CMenuItem* item);
    /// Closes the chain up to the menu bar, unless `item` has a sub-menu.
    virtual void CloseMenuChain(const CMenuItem* item);

    /// Tells the top menu's handler of a click, and then the form whose menu bar the chain hangs from.
    virtual int DispatchItemClick(CMouseEvent* event);
    virtual int OnMenuItemClick(CMouseEvent* event);
    virtual int OnItemMouseEnter(CBaseEvent* /*event*/) { return 0; }
    virtual int OnItemMouseLeave(CBaseEvent* /*event*/) { return 0; }

    /// Where captions start in the items: past the column of check marks.
    TPoint2D GetTextOffset() const { return m_textOffset; }

    void Close() override;
    void UpdateLayout() override;
    bool IsOutside(const CBaseControl* control) const override;
    int OnAnyObjectDestroying(CBaseEvent* event) override;
    int OnMouseClick(CMouseEvent* event) override;
    int OnRecreateImages(CBaseEvent* event) override;

    ImageSlot im_more;
    ImageSlot im_checked;
    ImageSlot im_unchecked;
    ImageSlot im_divader;

protected:
    /// The click that is reported for an item whose sub-menu is about to open.
    static CMouseEvent MakeOpeningClick(CMenuItem* item);

    WeakRef<CMenuItem> m_selectedItem;

private:
    void ReportIfForeign(const CMenuItem& item, ErrorFormat message) const;
    void OpenSubMenu(CMenuItem& item);

    TPoint2D m_textOffset;
    WeakRef<CPopUpMenu> m_openedSubMenu;  // the last one opened, whether or not it still is
};
