#pragma once

#include "Quib/Controls/BaseControl.h"
#include "Quib/Controls/TextMeasure.h"
#include "Quib/RendererWrapper/Image.h"

class CPopUpMenu;

enum class MenuItemFlag : uint32_t {
    show_check = 0x1,
    divader = 0x2,  ///< a separating line
    checked = 0x4,
    auto_modify = 0x8,        ///< a click toggles `checked`
    do_not_show_more = 0x10,  ///< no arrow for its sub-menu
};
KAVLO_FLAGS(MenuItemFlag);
using TMenuItemFlags = Flags<MenuItemFlag>;

/// One entry of a menu: a caption with a command code, perhaps a check mark, and perhaps a sub-menu, which is its
/// child.
class CMenuItem : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CMenuItem);

    CMenuItem();

    /// `AddItem` on the sub-menu.
    CMenuItem* AddSubItem(const char* itemCaption, TEventCode code,
                          TImageListImageID image = TImageListImageID::invalid);
    /// Creates the sub-menu on first use.
    CPopUpMenu* GetSubMenu();
    void ClearSubItems();

    void SetChecked(bool on) { menu_item_flags.Set(MenuItemFlag::checked, on); }
    void SetShowCheck(bool on) { menu_item_flags.Set(MenuItemFlag::show_check, on); }
    bool IsChecked() const { return menu_item_flags.Has(MenuItemFlag::checked); }
    bool ShowsCheck() const { return menu_item_flags.Has(MenuItemFlag::show_check); }
    bool IsSeparator() const { return menu_item_flags.Has(MenuItemFlag::divader); }

    /// The parent, when that is a menu.
    virtual CPopUpMenu* GetOwnerMenu() const;
    /// The items of the owner menu, this one and hidden ones included.
    int GetOwnerItemCount() const;
    virtual int CalcWidth() const;

    int OnMouseClick(CMouseEvent* event) override;
    int OnMouseDown(CMouseEvent* event) override;
    int OnMouseMove(CMouseEvent* event) override;
    int OnMouseEnter(CBaseEvent* event) override;
    int OnMouseLeave(CBaseEvent* event) override;
    int OnMark(CBaseEvent* event) override;
    int OnUnmark(CBaseEvent* event) override;
    void DrawContent(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;

    WeakRef<CPopUpMenu> sub_menu;
    TEventCode event_code = kNoEventCode;
    TMenuItemFlags menu_item_flags;
    TImageListImageID image_id = TImageListImageID::invalid;  ///< only stored

private:
    const CImage* GetArrow(const CPopUpMenu& menu) const;
    void DrawMarks(const CPopUpMenu& menu, const TRect2D& area, CRendererWrapper& renderer) const;

    mutable TextMeasure m_captionMeasure;  ///< every menu lays itself out in every frame, open or not
};
