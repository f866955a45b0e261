#pragma once

#include "Quib/Controls/Header.h"

class CMenuItem;
class CPageControl;
class CPageControlPage;

/// The tab of a page. It follows the page's caption.
class CPageControlHeaderItem : public CHeaderItem {
    OBJ_WITH_PROPS_DECL(CPageControlHeaderItem);

    CPageControlHeaderItem();

    int OnMouseClick(CMouseEvent* event) override;
    void Update() override;

    WeakRef<CPageControlPage> page;
};

/// One page of a page control, `minimized` unless it is the active one. It has a tab while its parent is a page
/// control.
class CPageControlPage : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CPageControlPage);

    CPageControlPage();

    /// A left press activates the page at once, any other button only with its click.
    virtual int OnTabClick(CMouseEvent* event);
    virtual int OnTabMouseDown(CMouseEvent* event);

    void SetParent(CBaseControl* newParent) override;
    /// Joins the page control that has become its parent, which gives it a tab there.
    int OnParentChanged(CBaseEvent* event) override;
    void OnDesignPopUp(CDesignPopUp* menu) override;

    WeakRef<CPageControl> owner;
    WeakRef<CPageControlHeaderItem> tab;  ///< owned, though it is a child of the owner's tab bar

protected:
    void OnDestroy() override;

private:
    void AttachToOwner();
    void LeaveOwner();
};

/// A bar of tabs above pages, of which it shows the active one. Its events carry the page.
class CPageControl : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CPageControl);

    /// One that fills `parent`.
    static CPageControl* CreatePageControl(CBaseControl* parent);

    CPageControl();
    int InitInstance() override;

    /// While no page is active, the new one becomes so whatever `activate` says.
    CPageControlPage* AddPage(const char* pageCaption, bool activate);
    CPageControlPage* GetActivePage() const { return m_activePage; }
    /// With null, the whole control is minimized until a page is activated.
    void SetActivePage(CPageControlPage* page);
    /// Goes by the tabs, which get their captions at the next update.
    void ActivatePageByCaption(const char* pageCaption);
    /// For when `page` leaves: if it is the active one, the page before it takes over, or else the one after it.
    void ActivateNeighbourPage(const CPageControlPage* page);
    CPageControlHeaderItem* FindTabOfPage(const CPageControlPage* page) const;

    virtual void OnActivatePage(CPageControlPage* page);
    virtual void OnDeActivatePage(CPageControlPage* page);

    /// Puts "Active Page" and "New Page" under an entry of the form designer's menu.
    void AddPageMenuItems(CMenuItem& entry);
    void OnDesignPopUp(CDesignPopUp* menu) override;
    virtual int ActivatePageFromMenu(CBaseEvent* event);
    virtual int NewPageFromMenu(CBaseEvent* event);

    WeakRef<CHeader> header;  ///< the tab bar

private:
    WeakRef<CPageControlPage> m_activePage;
};
