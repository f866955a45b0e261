#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Quib/DeskTop/DeskTop.h"
#include "Quib/EventSystem/KeyCodes.h"
#include "tests/support/ToolkitControls.h"

/// The toolkit's own desktop, with a test for its input driver.
class DrivenDeskTop : public CDeskTop {
    OBJ_WITH_PROPS_DECL(DrivenDeskTop);

    TButtonMask GetMouseButtons() override { return held; }
    void HideHint() override {
        ++hint_hidings;
        CDeskTop::HideHint();
    }

    TButtonMask held;  ///< buttons and modifier keys; a test may set the latter
    int hint_hidings = 0;
};

/// The fixture for using controls as a person does: an 800 x 600 desktop, whose menu bar takes the top 22 pixels, a
/// pointer and a keyboard. Every action is followed by a frame of 10 ms. Points are on the screen.
class DeskTopTest : public ControlTest {
protected:
    static constexpr int kFrameMs = 10;
    static constexpr TPoint2D kBareSpot{790, 590};

    DeskTopTest();

    /// Makes a control on the desktop, or in `parent`, and runs the frames in which it settles.
    template <class T = CBaseControl>
    T* Add(TPoint2D pos, TPoint2D size, CBaseControl* parent = nullptr) {
        T* control = Make<T>(parent ? parent : desktop, pos, size);
        Settle();
        return control;
    }
    /// Layouts that depend on one another need a few frames.
    void Settle();
    /// Runs frames until that much time has passed.
    void Wait(int ms);

    static TRect2D ScreenRectOf(const CBaseControl* control);
    static TPoint2D CenterOf(const CBaseControl* control);
    CBaseControl* ControlAt(TPoint2D point) const { return desktop->FindControlAt(point, FindFlag::Descend); }

    void MoveTo(TPoint2D point);
    void MoveTo(const CBaseControl* control) { MoveTo(CenterOf(control)); }
    /// Returns the answer of `MouseDown`.
    int Press(Button button = Button::Left);
    /// Lets go of all buttons.
    void Release();
    /// Each waits until a click that was held back has been sent, so two calls never make a double click.
    void Click(TPoint2D point, Button button = Button::Left);
    void Click(const CBaseControl* control, Button button = Button::Left) { Click(CenterOf(control), button); }
    void DoubleClick(TPoint2D point);
    void DoubleClick(const CBaseControl* control) { DoubleClick(CenterOf(control)); }
    void Drag(TPoint2D from, TPoint2D by);
    /// A notch away from the user is 120.
    void TurnWheel(int amount);

    void PressKey(uint32_t key, TButtonMask modifiers = {});
    void Type(std::string_view text);

    /// What the last frame wrote, run by run.
    std::vector<std::string> DrawnTexts() const;

    DrivenDeskTop* desktop;
};
