#pragma once

#include "Quib/Controls/ScrolledControl.h"
#include "Quib/Forms/SystemButton.h"

class CMenu;
class CMenuItem;
class CSystemMenu;
class CSystemMenuButton;

enum class TBaseFormCloseAction : uint8_t { hide, free };

enum class WindowState { Normal, Minimized, Maximized };

/// A window: a header with an icon, a window menu and caption buttons, a menu bar under it, and a frame by which the
/// user moves and sizes it.
class CBaseForm : public CScrolledControl {
    OBJ_WITH_PROPS_DECL(CBaseForm);

    CBaseForm();
    int InitInstance() override;

    virtual int ToggleSystemMenu(CBaseEvent* event);
    /// Hides or destroys the form, as `close_action` says; -1 when that is neither.
    virtual int Close();
    /// Until the form closes, it blocks `owner` and all that lies in it. A null owner is the desktop.
    void ShowModal(CBaseControl* owner = nullptr);
    void CenterOnDeskTop();

    /// A docked form ignores all three, a modal one the first two. Minimizing leaves the header.
    void Minimize();
    void Maximize();
    void Normalize();
    WindowState GetWindowState() const { return m_windowState; }

    /// Brings the window menu's entries up to date.
    virtual void UpdateSystemButtons();
    virtual void OnSystemMenuItem(CMenuItem* /*item*/) {}
    virtual void OnSystemButton(CSystemButton* button);
    virtual void OnCloseButton() { Close(); }
    /// The sender is the item. An item of the bar itself is reported twice for each click.
    virtual void OnMainMenuClick(CMouseEvent* /*event*/) {}

    TRect2D GetClientRect(ClientRectFlags flags) const override;
    void Update() override;
    void Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;
    void DrawChildren(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;
    int OnMouseDown(CMouseEvent* event) override;

    CSystemButtonList caption_buttons{this};
    WeakRef<CSystemMenuButton> icon_button;
    WeakRef<CSystemMenu> sys_menu;
    WeakRef<CMenu> main_menu;  ///< takes no room while it has no visible item
    TBaseFormCloseAction close_action = TBaseFormCloseAction::free;

protected:
    /// Where a window of this size lies in the middle of `area`.
    TPoint2D GetCenteredPos(TPoint2D area) const;

private:
    bool CreateIconButton();
    bool CreateCaptionButtons();
    bool CreateMenus();
    bool EnterWindowState(WindowState state);

    TPoint2D m_normalSize;
    TPoint2D m_normalPos;
    WindowState m_windowState = WindowState::Normal;
};
