#pragma once

#include "Quib/Controls/FlatButton.h"

/// A flat button that reports each press to the tool bar it lies on, before its own selection changes.
class CToolBarToolButton : public CFlatButton {
    OBJ_WITH_PROPS_DECL(CToolBarToolButton);

    int OnMouseDown(CMouseEvent* event) override;
};

/// Lays its children out in rows from left to right. With `auto_size` it is as high as they need.
class CToolBar : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CToolBar);

    CToolBar();

    /// Caption and image are optional. The button is a "CControlToolBarButton", which the form designer registers.
    CToolBarToolButton* AddToolButton(TEventCode code, const char* buttonCaption, const char* imageFile);
    /// Adds a button that is named and captioned after its class.
    virtual int AddNewButton(CBaseEvent* event);
    /// Offers `AddNewButton` under the "Custom" entry of the form designer's context menu.
    void AddCustomDesignItems(CDesignPopUp* menu);
    void OnDesignPopUp(CDesignPopUp* menu) override;

    virtual void ArrangeButtons();
    /// Raises `EV_TOOL_BAR_TOOL_BUTTON_CLICK`; 0 when nobody listens.
    virtual int OnToolButtonClick(CToolBarToolButton* button, CMouseEvent* event);

    void Update() override;

private:
    void CenterRow(int first, int end, int top, int height);
    void FitHeightToChildren();
};
