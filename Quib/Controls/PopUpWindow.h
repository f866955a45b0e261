#pragma once

#include "Quib/Controls/ScrolledControl.h"

class CDeskTop;

/// A floating window. It is an ordinary child of whatever made it, but it is placed in screen coordinates, and while it
/// is open the desktop draws it above everything and closes it when the mouse is pressed outside.
class CPopUpWindow : public CScrolledControl {
    OBJ_WITH_PROPS_DECL(CPopUpWindow);

    CPopUpWindow();

    /// Opens it at a screen point, or as near to that as it fits. Both do nothing unless it lies on a desktop.
    virtual void PopUp(int x, int y, CBaseControl* owner = nullptr);
    virtual void Close();
    /// Sizes it and arranges its content: when it opens, and every frame.
    virtual void UpdateLayout() {}
    /// The children other than the scroll bars and their like.
    virtual int GetItemCount() const;
    /// Whether a press on `control` is a reason to close.
    virtual bool IsOutside(const CBaseControl* control) const;

    void NotifyOpenPopUp() { CallExternalHandler(EV_OPEN_POP_UP, this); }
    void NotifyClosePopUp() { CallExternalHandler(EV_CLOSE_POP_UP, this); }

    void Update() override;

protected:
    /// The desktop that it lies on, or null.
    CDeskTop* FindDeskTop() const;
};
