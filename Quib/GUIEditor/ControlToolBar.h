#pragma once

#include "Quib/Controls/ToolBar.h"

class CFlatButton;
class CPageControl;

/// A class button of the form designer's palette: its `text` and `hint` name the class, and its image is the class's
/// icon when there is one. On any other tool bar it behaves as a plain tool button.
class CControlToolBarButton : public CToolBarToolButton {
    OBJ_WITH_PROPS_DECL(CControlToolBarButton);

    int OnMouseDown(CMouseEvent* event) override;
};

/// What a press on the designer's canvas does, as the palette's mode buttons choose it.
enum class PaletteMode : int { none = 0, select = 1, create = 2, move = 3, size = 4, automatic = 5 };

/// The form designer's palette: a strip with five mode buttons on the left and a page for each palette category, with a
/// button for each registered class of that category. It is built once from the class registry, so classes registered
/// later do not appear. The children belong to the control tree.
class CControlToolBar : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CControlToolBar);

    CControlToolBar();
    int InitInstance() override;

    /// The first mode, in the order create, select, move, size, auto, whose button is down; `none` when none is.
    PaletteMode GetMode() const;
    /// Anything but the five modes changes nothing.
    void SetMode(PaletteMode mode);
    /// The class to create: empty until a class button has been chosen.
    const TSmartStr& GetSelectedClassName() const;

    void CreateClassButtons();
    /// Makes the button's class the one to create and enters create mode, then calls the external handler of
    /// `EV_THIS_CONTROL_GOT_FOCUS` with the palette.
    void SelectClassButton(CControlToolBarButton* button);

    WeakRef<CToolBar> tool_bar;
    WeakRef<CFlatButton> create_button;
    WeakRef<CFlatButton> select_button;
    WeakRef<CFlatButton> move_button;
    WeakRef<CFlatButton> size_button;
    WeakRef<CFlatButton> auto_button;
    WeakRef<CPageControl> class_pages;

private:
    CFlatButton* AddModeButton(const char* imageFile);
    CBaseControl* FindOrAddPage(const char* category);
    CFlatButton* ButtonOf(PaletteMode mode) const;
};
